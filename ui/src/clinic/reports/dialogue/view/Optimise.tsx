// What would make the figures more complete: speakers not in the cast, with
// where they speak, and speakers whose bios give no pronouns.

import { useState } from "react";
import type { CastActions } from "../../window/model";
import type { CastEntry, DialogueSummary, StrangerTotal } from "../model";
import { Section } from "../../window/view/parts";
import { count } from "./plural";

export interface OptimiseProps {
  summary: DialogueSummary;
  cast: readonly CastEntry[];
  onScene(slot: number): void;
  /** Absent where the characters cannot be changed from here. */
  actions?: CastActions;
}

/** "Is this…?": the stranger taken as another name of a cast member, or as a new character. */
function StrangerChoice({ stranger, cast, actions }: { stranger: StrangerTotal; cast: readonly CastEntry[]; actions: CastActions }) {
  const [pick, setPick] = useState("");
  return (
    <span className="qm-dl-choice">
      <select aria-label={`Is ${stranger.label} one of your cast?`} value={pick} onChange={(e) => setPick(e.target.value)}>
        <option value="">Is this…?</option>
        {cast.map((c) => (
          <option key={c.name} value={c.name}>
            {c.name}
          </option>
        ))}
      </select>
      {pick !== "" ? (
        <button type="button" className="qm-rp-button is-primary" onClick={() => actions.assignAlias(pick, stranger.label)}>
          {`Add to ${pick}`}
        </button>
      ) : null}
      <button type="button" className="qm-rp-button" onClick={() => actions.addCharacter(stranger.label)}>
        Add as new character
      </button>
    </span>
  );
}

export function Optimise({ summary, cast, onScene, actions }: OptimiseProps) {
  const pronouns = new Map(cast.map((c) => [c.name, c.pronoun]));
  const unknown = summary.hasProse ? summary.speakers.filter((s) => !pronouns.get(s.name)).map((s) => s.name) : [];
  const n = summary.strangers.length + (unknown.length > 0 ? 1 : 0);
  if (n === 0) return null;
  return (
    <Section title="Optimise" note={`${n} to sharpen`}>
      <p className="qm-rp-muted">Each of these makes the numbers above more complete. Nothing changes until you choose.</p>
      <ul className="qm-dl-sharpen">
        {summary.strangers.map((s) => (
          <li key={s.label}>
            <span>{`${s.label} speaks ${count(Math.round(s.words), "word")} in ${count(s.slots.length, "scene")} but isn’t in your cast.`}</span>
            <span className="qm-dl-examples">
              {s.samples.map((x, k) => (
                <button
                  key={k}
                  type="button"
                  className="qm-rp-chip"
                  title={`Where ${s.label} speaks. Click to open it in the writer.\n${x.text}`}
                  onClick={() => onScene(x.slot)}
                >
                  {`Example ${k + 1}`}
                </button>
              ))}
            </span>
            {actions ? <StrangerChoice stranger={s} cast={cast} actions={actions} /> : null}
          </li>
        ))}
        {unknown.length > 0 ? (
          <li>
            {`${count(unknown.length, "speaker")} ${unknown.length === 1 ? "has" : "have"} no pronouns in their bio, so “she said” can only be settled from context: ${unknown.slice(0, 8).join(", ")}${unknown.length > 8 ? "…" : ""}`}
          </li>
        ) : null}
      </ul>
    </Section>
  );
}
