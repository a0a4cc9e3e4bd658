import { useState } from "react";
import { draftConflictNotice, type MergePreference } from "../model/mergeBeatVersions";
import type { DraftConflict } from "../beatVersionStore";
import "./versions.css";

/** What the notice shows and how it asks for the other choice. */
export interface DraftConflictNoticeProps {
  conflicts: readonly DraftConflict[];
  /** "NAME's copy" for a collaborator's copy, else null. */
  collaboratorSource: string | null;
  /** Merges the listed beats again with the chosen preference. */
  onChoose(prefer: MergePreference): void | Promise<void>;
  onClose(): void;
}

/** The notice after opening a file whose drafts differ from this computer's; this computer's drafts are already applied. */
export function DraftConflictNoticeView(props: DraftConflictNoticeProps) {
  const [chosen, setChosen] = useState<MergePreference>("mac");
  if (props.conflicts.length === 0) return null;
  const text = draftConflictNotice(
    props.collaboratorSource,
    props.conflicts.map((c) => c.title),
  );
  const choose = (prefer: MergePreference) => {
    if (prefer === chosen) return;
    setChosen(prefer);
    void props.onChoose(prefer);
  };
  return (
    <div className="qm-draft-conflicts" role="dialog" aria-label={text.heading}>
      <p>{text.lead}</p>
      <h3>{text.heading}</h3>
      <p>{text.detail}</p>
      <div className="qm-draft-conflicts-choices">
        <button type="button" aria-pressed={chosen === "mac"} onClick={() => choose("mac")}>
          {text.keepMine}
        </button>
        <button type="button" aria-pressed={chosen === "file"} onClick={() => choose("file")}>
          {text.useFile}
        </button>
      </div>
      <p className="qm-versions-hint">{text.footnote}</p>
      <button type="button" onClick={props.onClose}>
        OK
      </button>
    </div>
  );
}
