// Who talks to whom: lines exchanged between the leading speakers, "never"
// where two share scenes and never answer each other.

import { useState } from "react";
import { pairKey, type DialogueSummary } from "../model";
import { SceneButton, Section, percent } from "../../window/view/parts";
import { count } from "./plural";

export interface TalkGridProps {
  summary: DialogueSummary;
  /** True when choosing the narrator would credit more lines. */
  narratorWouldHelp: boolean;
  onScene(slot: number): void;
  sceneLabel(slot: number): string;
}

const SIDE = 8;

export function TalkGrid({ summary, narratorWouldHelp, onScene, sceneLabel }: TalkGridProps) {
  const [picked, setPicked] = useState<[string, string] | null>(null);
  if (summary.speakers.length < 2) return null;
  const names = summary.speakers.slice(0, SIDE).map((s) => s.name);
  const pairs = new Map(summary.exchanges.map((p) => [pairKey(p.a, p.b), p]));
  const attributed = percent(summary.dialogue - summary.unattributed, summary.dialogue);
  const detail = picked ? pairDetail(picked, pairs, summary.together) : null;
  return (
    <Section
      title="Who talks to whom"
      note="Lines exchanged: one speaker straight after another. “Never” means they share scenes but never answer each other."
    >
      {attributed < 80 ? (
        <p className="qm-rp-muted">
          {`Counts only include attributed lines: ${attributed}% of the dialogue so far.` +
            (narratorWouldHelp
              ? " Choosing the narrator above credits their “I said” and fills this in."
              : " Pronouns and Also Called names in character bios fill in more.")}
        </p>
      ) : null}
      <div className="qm-dl-scroll">
        <table className="qm-dl-grid">
          <thead>
            <tr>
              <td />
              {names.map((n) => (
                <th key={n} scope="col">
                  {n}
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {names.map((a) => (
              <tr key={a}>
                <th scope="row">{a}</th>
                {names.map((b) => {
                  if (a === b) return <td key={b} className="is-self" />;
                  const key = pairKey(a, b);
                  const n = pairs.get(key)?.count ?? 0;
                  const shared = summary.together.has(key);
                  const text = n > 0 ? String(n) : shared ? "never" : "–";
                  return (
                    <td key={b}>
                      <button
                        type="button"
                        className={`qm-dl-cell${n > 0 ? " is-on" : ""}`}
                        aria-pressed={picked?.[0] === a && picked[1] === b}
                        onMouseEnter={() => setPicked([a, b])}
                        onFocus={() => setPicked([a, b])}
                        onClick={() => setPicked([a, b])}
                      >
                        {text}
                      </button>
                    </td>
                  );
                })}
              </tr>
            ))}
          </tbody>
        </table>
      </div>
      {picked && detail ? (
        <div className="qm-dl-detail" aria-live="polite">
          <p>
            <b>{`${picked[0]} and ${picked[1]}`}</b> {detail.line}
          </p>
          <div className="qm-dl-scenes">
            {detail.scenes.map(([slot, n]) => (
              <SceneButton key={slot} slot={slot} onScene={onScene}>
                {`${sceneLabel(slot)} · ${n > 0 ? count(n, "exchange") : "no exchange"}`}
              </SceneButton>
            ))}
          </div>
        </div>
      ) : null}
    </Section>
  );
}

function pairDetail(
  [a, b]: [string, string],
  pairs: ReadonlyMap<string, DialogueSummary["exchanges"][number]>,
  together: ReadonlyMap<string, number[]>,
): { line: string; scenes: [number, number][] } | null {
  const key = pairKey(a, b);
  const p = pairs.get(key);
  if (p) {
    const scenes = Object.entries(p.bySlot).map(([s, n]) => [Number(s), n] as [number, number]);
    return { line: `Exchange lines in ${count(scenes.length, "scene")}. Click one to go to it.`, scenes };
  }
  const shared = together.get(key);
  if (!shared) return null;
  return { line: `Share ${count(shared.length, "scene")} but never answer each other.`, scenes: shared.map((s) => [s, 0]) };
}
