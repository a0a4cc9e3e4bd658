// Story Chronology: the dated scenes on the story's calendar, stacked per
// day, with the longest gap shaded.

import { useMemo } from "react";
import { dateText } from "../../../arcs/storydays/model";
import { EmptyState, InsightList, Section, Tile, Tiles } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { TOO_FEW_DATES, storyChronology } from "../model";

const W = 900;

/** The Story Chronology report. */
export function ChronologyReport({ data, onScene }: ReportProps) {
  const c = useMemo(() => storyChronology(data.board, data.rows), [data]);
  if (!c) return <EmptyState>{TOO_FEW_DATES}</EmptyState>;
  const byDate = [...c.points].sort((a, b) => a.offset - b.offset);
  const first = byDate[0];
  const last = byDate[byDate.length - 1];
  const x = (offset: number) => 20 + ((W - 40) * offset) / c.span;
  const stack = new Map<number, number>();
  const tallest = Math.max(c.busiest.count, 1);
  const H = 30 + tallest * 14;
  return (
    <div className="qm-rp-report">
      <Tiles>
        <Tile
          label="Story spans"
          value={`${c.span} days`}
          note={`${dateText(first.date) || first.date} – ${dateText(last.date) || last.date}`}
        />
        <Tile label="Longest gap" value={`${c.gap?.days ?? 0} days`} note={c.gap ? `${c.gap.from.title} → ${c.gap.to.title}` : ""} />
        <Tile
          label="Reading order"
          value={c.linear ? "Linear" : "Non-linear"}
          note={c.linear ? "narrative = chronological" : "flashbacks / jumps present"}
        />
        <Tile label="Busiest day" value={`${c.busiest.count} sc`} note="on one story date" />
      </Tiles>
      <Section title="Timeline" note="in-story calendar">
        <svg className="qm-rp-chart" viewBox={`0 0 ${W} ${H}`} role="img" aria-label="Scenes on the story calendar">
          {c.gap && c.gap.days > 1 ? (
            <g>
              <rect
                className="qm-rp-quiet"
                x={x(c.gap.from.offset)}
                width={x(c.gap.to.offset) - x(c.gap.from.offset)}
                y={0}
                height={H - 16}
              />
              <text className="qm-rp-axis-label" x={(x(c.gap.from.offset) + x(c.gap.to.offset)) / 2} y={12} textAnchor="middle">
                {`${c.gap.days}-day gap`}
              </text>
            </g>
          ) : null}
          <line className="qm-rp-axis" x1={20} x2={W - 20} y1={H - 16} y2={H - 16} />
          {c.points.map((p, k) => {
            const level = stack.get(p.offset) ?? 0;
            stack.set(p.offset, level + 1);
            return (
              <circle
                key={k}
                className="qm-rp-mark is-plant"
                cx={x(p.offset)}
                cy={H - 24 - level * 14}
                r={5}
                onClick={() => onScene(p.slot)}
              >
                <title>{`${p.title} · ${dateText(p.date) || p.date}`}</title>
              </circle>
            );
          })}
          <text className="qm-rp-axis-label" x={20} y={H - 2}>
            {dateText(first.date) || first.date}
          </text>
          <text className="qm-rp-axis-label" x={W - 20} y={H - 2} textAnchor="end">
            {dateText(last.date) || last.date}
          </text>
        </svg>
      </Section>
      <InsightList insights={c.insights} onScene={onScene} />
    </div>
  );
}
