// Naming the narrators of first-person scenes that have no POV: one narrator
// for them all, or several with a guess per scene the writer confirms.

import { useState } from "react";
import { guessNarrator, type DialogueCell } from "../model";
import { count } from "./plural";

export interface NarratorChooserProps {
  firstScenes: readonly DialogueCell[];
  unnamed: readonly DialogueCell[];
  /** Speakers first, then the rest of the cast. */
  people: readonly string[];
  setPovs(povs: Readonly<Record<number, string>>): void;
  sceneLabel(slot: number): string;
}

export function NarratorChooser({ firstScenes, unnamed, people, setPovs, sceneLabel }: NarratorChooserProps) {
  const [chosen, setChosen] = useState<string[]>(() => [...new Set(firstScenes.flatMap((c) => (c.pov ? [c.pov] : [])))]);
  const [picks, setPicks] = useState<Record<number, string>>({});
  const offered = [...new Set(people)].filter((p) => !chosen.includes(p));
  const povs: Record<number, string> = {};
  for (const c of unnamed) {
    const v = picks[c.slot] ?? guessNarrator(c, chosen);
    if (v) povs[c.slot] = v;
  }
  const guessed = unnamed.filter((c) => guessNarrator(c, chosen) !== null).length;
  const ready = Object.keys(povs).length;
  return (
    <div className="qm-dl-chooser">
      <p className="qm-rp-muted">
        Choose one narrator, or two or more for a book whose narrator changes. Nothing is set until you confirm.
      </p>
      <div className="qm-dl-scenes">
        {chosen.map((n) => (
          <span key={n} className="qm-rp-chip">
            {n}{" "}
            <button
              type="button"
              className="qm-rp-link"
              aria-label={`Remove ${n}`}
              onClick={() => setChosen(chosen.filter((x) => x !== n))}
            >
              ×
            </button>
          </span>
        ))}
        <select aria-label="Narrator" value="" onChange={(e) => e.target.value && setChosen([...chosen, e.target.value])}>
          <option value="">{chosen.length === 0 ? "Choose the narrator…" : "Add another narrator…"}</option>
          {offered.map((p) => (
            <option key={p} value={p}>
              {p}
            </option>
          ))}
        </select>
      </div>
      {chosen.length === 1 ? (
        <button type="button" className="qm-rp-button is-primary" onClick={() => setPovs(povs)}>
          {`Set ${chosen[0]} as the narrator of ${count(unnamed.length, "scene")}`}
        </button>
      ) : null}
      {chosen.length > 1 ? (
        <>
          <p>{`${guessed} of ${unnamed.length} worked out from the text (who is tagged, and who the narration never names). ${unnamed.length - guessed} for you to choose.`}</p>
          <ul className="qm-dl-sharpen">
            {unnamed.map((c) => (
              <li key={c.slot}>
                <span>{sceneLabel(c.slot)}</span>
                <select
                  aria-label={`Narrator of ${sceneLabel(c.slot)}`}
                  value={povs[c.slot] ?? ""}
                  onChange={(e) => setPicks({ ...picks, [c.slot]: e.target.value })}
                >
                  <option value="">Choose…</option>
                  {chosen.map((n) => (
                    <option key={n} value={n}>
                      {n}
                    </option>
                  ))}
                </select>
              </li>
            ))}
          </ul>
          <button type="button" className="qm-rp-button is-primary" disabled={ready === 0} onClick={() => setPovs(povs)}>
            {`Confirm ${ready}`}
          </button>
        </>
      ) : null}
    </div>
  );
}
