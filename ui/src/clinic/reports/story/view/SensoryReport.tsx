// Sensory Signature: each sense's share of the sensory writing, the
// dominant and quietest senses, and the written scenes that engage none.

import { useMemo } from "react";
import { BarRow, EmptyState, InsightList, SceneButton, Section, Tile, Tiles } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { NO_SENSORY_LANGUAGE, sensorySignature } from "../model";

const pct = (share: number) => `${Math.round(share * 100)}% of sensory words`;

/** The Sensory Signature report. */
export function SensoryReport({ data, onScene }: ReportProps) {
  const s = useMemo(() => sensorySignature(data.rows, data.senses), [data]);
  if (!s) return <EmptyState>{NO_SENSORY_LANGUAGE}</EmptyState>;
  const top = Math.max(...s.totals.map((t) => t.total));
  return (
    <div className="qm-rp-report">
      <Tiles>
        <Tile label="Dominant sense" value={s.dominant.label} note={pct(s.dominant.share)} />
        <Tile label="Quietest sense" value={s.weakest.label} note={pct(s.weakest.share)} />
        <Tile label="Sensory words" value={s.grand.toFixed(1)} note="across the book" />
        <Tile
          label="Sensory-dry scenes"
          value={s.dry.length}
          note={s.dry.length === 0 ? "all written scenes engage a sense" : "written, but no sense"}
          tone={s.dry.length > 0 ? "warning" : "good"}
        />
      </Tiles>
      <Section title="By sense">
        <ul className="qm-rp-bars">
          {s.totals.map((t) => (
            <BarRow key={t.id} label={t.label} value={(100 * t.total) / top} colour={t.colour} note={`${Math.round(t.share * 100)}%`} />
          ))}
        </ul>
      </Section>
      {s.dry.length > 0 ? (
        <Section title="Sensory-dry scenes">
          <div className="qm-rp-pills">
            {s.dry.map((r) => (
              <SceneButton key={r.i} slot={r.i} onScene={onScene}>
                {r.title}
              </SceneButton>
            ))}
          </div>
        </Section>
      ) : null}
      <InsightList insights={s.insights} onScene={onScene} />
    </div>
  );
}
