// What would make the figures more complete: speakers not in the cast, with
// where they speak, and speakers whose bios give no pronouns.

import type { CastEntry, DialogueSummary } from "../model";
import { Section } from "../../window/view/parts";
import { count } from "./plural";

export interface OptimiseProps {
  summary: DialogueSummary;
  cast: readonly CastEntry[];
  onScene(slot: number): void;
}

export function Optimise({ summary, cast, onScene }: OptimiseProps) {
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
