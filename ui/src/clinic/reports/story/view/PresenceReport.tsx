// Character Presence & POV: the fourteen most-tagged characters as rows of
// cells over the scenes, the POV scenes ringed.

import { useMemo } from "react";
import { EmptyState, InsightList, Section } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { characterWeights, presenceInsights } from "../model";

/** The Character Presence report. */
export function PresenceReport({ data, onScene }: ReportProps) {
  const cast = useMemo(() => characterWeights(data.rows).slice(0, 14), [data]);
  if (cast.length === 0) return <EmptyState>No characters tagged to scenes yet.</EmptyState>;
  const { rows } = data;
  return (
    <div className="qm-rp-report">
      <Section title="On the page" note="An amber ring marks the point-of-view character. Click any cell to open that scene.">
        <div className="qm-rp-grid" style={{ gridTemplateColumns: `10em repeat(${rows.length}, minmax(6px, 1fr))` }}>
          {cast.map((c) => (
            <div key={c.name} className="qm-rp-grid-row" style={{ display: "contents" }}>
              <span className="qm-rp-grid-name">{c.name}</span>
              {rows.map((r) => {
                const on = r.chars.includes(c.name);
                return (
                  <button
                    key={r.i}
                    type="button"
                    className={`qm-rp-cell${on ? " is-on" : ""}${on && r.pov === c.name ? " is-pov" : ""}`}
                    style={on ? { background: data.charColors[c.name] } : undefined}
                    title={`${c.name} · ${r.label}`}
                    aria-label={`${c.name} in ${r.label}`}
                    onClick={() => onScene(r.i)}
                  />
                );
              })}
            </div>
          ))}
        </div>
      </Section>
      <InsightList insights={presenceInsights(rows, cast)} onScene={onScene} />
    </div>
  );
}
