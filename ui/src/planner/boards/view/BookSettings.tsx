// The pencil's form of a book: its name and the style it is written in.

import { useState, type KeyboardEvent } from "react";
import type { ComponentType } from "react";
import type { WritingStylePickerProps } from "../../../clinic/starters/view";
import type { WritingStyle } from "../../../writer/model";

/** Props of `BookSettings`. */
export interface BookSettingsProps {
  name: string;
  style: WritingStyle;
  /** True for a board other than the active one (it opens first when the change must ask). */
  other: boolean;
  /** The narration line of the active novel, or null where it does not apply. */
  narration: string | null;
  onDone: (name: string, style: WritingStyle) => void;
  onCancel: () => void;
  /** The style choices, drawn by the page's New Board chooser's own picker. */
  stylePicker: ComponentType<WritingStylePickerProps>;
}

/** "NAME" and "WRITTEN AS", with "Cancel" and "Done". */
export function BookSettings({ name, style, other, narration, onDone, onCancel, stylePicker: WritingStylePicker }: BookSettingsProps) {
  const [draft, setDraft] = useState(name);
  const [chosen, setChosen] = useState<WritingStyle>(style);
  const onKey = (e: KeyboardEvent<HTMLDivElement>) => {
    if (e.key === "Escape") {
      e.preventDefault();
      e.stopPropagation();
      onCancel();
    } else if (e.key === "Enter" && e.target instanceof HTMLInputElement) {
      e.preventDefault();
      onDone(draft, chosen);
    }
  };
  return (
    <div className="qm-new-board qm-boards-settings" role="group" aria-label="Book settings" onKeyDown={onKey}>
      <label className="qm-new-board-label" htmlFor="qm-boards-settings-name">
        NAME
      </label>
      <input id="qm-boards-settings-name" type="text" autoFocus value={draft} onChange={(e) => setDraft(e.target.value)} />
      <span className="qm-new-board-label">WRITTEN AS</span>
      <WritingStylePicker value={chosen} onChange={setChosen} />
      <p className="qm-starter-hint">
        Changes how this book is written and what it exports. If scenes are already written in the other format, you are asked before
        anything changes. Tracks with a format of their own keep it.
        {other && chosen !== style ? " This book opens first if it needs to ask." : ""}
      </p>
      {narration !== null ? <p className="qm-boards-narration">NARRATION · {narration}</p> : null}
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={onCancel}>
          Cancel
        </button>
        <button type="button" className="qm-button qm-button-primary" onClick={() => onDone(draft, chosen)}>
          Done
        </button>
      </div>
    </div>
  );
}
