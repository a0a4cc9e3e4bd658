// Chapters & Word Count: the totals, the table by chapter (or by scene),
// words by act and the readings.

import { useMemo } from "react";
import { readingTime, roman, statusLabel } from "../../window/model";
import { BarRow, EmptyState, InsightList, Section, Tile, Tiles, grouped, percent } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { chaptersWords } from "../model";

/** The Chapters & Word Count report. */
export function ChaptersReport({ data, onScene }: ReportProps) {
  const c = useMemo(() => chaptersWords(data), [data]);
  if (c.total === 0) return <EmptyState>No word counts recorded yet. Word counts populate as you write in the Beat Writer.</EmptyState>;
  const widest = Math.max(1, ...c.chapters.map((r) => r.words));
  const actTop = Math.max(1, ...c.acts.map((a) => a.words));
  return (
    <div className="qm-rp-report">
      <Tiles>
        <Tile label="Total words" value={grouped(c.total)} note={c.target ? `of ${grouped(c.target)} target` : "no target set"} />
        <Tile label="Reading time" value={readingTime(c.total)} note="at 250 wpm" />
        <Tile label="Drafted" value={`${c.drafted}/${c.scenes}`} note={`${c.scenes - c.drafted} to write`} />
        <Tile label="Avg written scene" value={c.average === null ? "–" : grouped(c.average)} />
      </Tiles>
      <Section title="By chapter" note="reading order">
        <table className="qm-rp-table">
          <thead>
            <tr>
              <th>#</th>
              <th>Chapter</th>
              <th>Act</th>
              <th className="is-num">Words</th>
              <th aria-label="Share" />
              <th className="is-num">Book</th>
              <th className="is-num">Read</th>
              <th>Status</th>
            </tr>
          </thead>
          <tbody>
            {c.chapters.map((r, k) => (
              <tr key={`${r.first}-${k}`} onClick={() => onScene(r.first)} className="is-clickable">
                <td>{k + 1}</td>
                <td>{r.name}</td>
                <td>{roman(r.act)}</td>
                <td className="is-num">{grouped(r.words)}</td>
                <td className="qm-rp-table-bar">
                  <span style={{ width: `${(100 * r.words) / widest}%` }} />
                </td>
                <td className="is-num">{percent(r.words, c.total)}%</td>
                <td className="is-num">{readingTime(r.words)}</td>
                <td>{statusLabel(r.status)}</td>
              </tr>
            ))}
          </tbody>
          <tfoot>
            <tr>
              <td />
              <td>{`${c.chapters.length} chapters`}</td>
              <td />
              <td className="is-num">{grouped(c.total)}</td>
              <td />
              <td className="is-num">100%</td>
              <td className="is-num">{readingTime(c.total)}</td>
              <td />
            </tr>
          </tfoot>
        </table>
      </Section>
      <Section title="Words by act">
        <ul className="qm-rp-bars">
          {c.acts.map((a) => (
            <BarRow
              key={a.a}
              label={a.label}
              value={(100 * a.words) / actTop}
              note={a.words === 0 ? "to write" : `${grouped(a.words)} w`}
            />
          ))}
        </ul>
        <InsightList insights={c.insights} onScene={onScene} />
      </Section>
    </div>
  );
}
