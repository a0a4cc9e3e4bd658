// How much of each chapter is speech, and the leading speakers' shares of it.

import type { DialogueSummary } from "../model";
import { SceneButton, Section, percent } from "../../window/view/parts";

export interface ChapterTableProps {
  summary: DialogueSummary;
  onScene(slot: number): void;
}

const LEADING = 8;

export function ChapterTable({ summary, onScene }: ChapterTableProps) {
  if (summary.chapters.length < 2) return null;
  const leading = summary.speakers.slice(0, LEADING).map((s) => s.name);
  return (
    <Section title="By chapter" note="How much of each chapter is speech, and each speaker's share of it. Click a chapter to go to it.">
      <div className="qm-dl-scroll">
        <table className="qm-rp-table">
          <thead>
            <tr>
              <th scope="col">Chapter</th>
              <th scope="col">Dialogue</th>
              {leading.map((n) => (
                <th key={n} scope="col">
                  {n}
                </th>
              ))}
              <th scope="col">Unattrib.</th>
            </tr>
          </thead>
          <tbody>
            {summary.chapters.map((g, k) => (
              <tr key={k}>
                <th scope="row">
                  <SceneButton slot={g.slots[0]} onScene={onScene}>
                    {g.label}
                  </SceneButton>
                </th>
                <td>{`${percent(g.dialogue, g.words)}%`}</td>
                {leading.map((n) => (
                  <td key={n}>{g.bySpeaker[n] ? `${percent(g.bySpeaker[n], g.dialogue)}%` : ""}</td>
                ))}
                <td>{g.unattributed > 0 ? `${percent(g.unattributed, g.dialogue)}%` : ""}</td>
              </tr>
            ))}
          </tbody>
        </table>
      </div>
    </Section>
  );
}
