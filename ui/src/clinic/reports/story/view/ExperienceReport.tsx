// Reader Experience: five tracks down one scene axis — dramatic intensity,
// Speed, Demand, Tension and sensory texture — and the readings.

import { useMemo, type ReactNode } from "react";
import { SPEED_GLYPH } from "../../../../library/sdt";
import { EmptyState, InsightList, SceneAxis, Section } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { NOTHING_TO_READ, SENSE_ORDER, readerExperience } from "../model";

const LEVEL = ["", "Low", "Medium", "High"];

/** The Reader Experience report. */
export function ExperienceReport({ data, onScene }: ReportProps) {
  const insights = useMemo(() => readerExperience(data), [data]);
  const { rows, acts, techniques: techs, senses } = data;
  const hasSpeed = techs.some((t) => t?.speed);
  const hasDemand = techs.some((t) => t !== null && t.demand > 0);
  const hasTension = techs.some((t) => t !== null && t.tension > 0);
  const hasSense = senses !== null && SENSE_ORDER.some((s) => rows.some((r) => (senses[s.id][r.i] ?? 0) > 0));
  const track = (title: string, shown: boolean, empty: string, draw: () => ReactNode) => (
    <Section title={title}>{shown ? draw() : <EmptyState>{empty}</EmptyState>}</Section>
  );
  return (
    <div className="qm-rp-report">
      {track("Dramatic intensity", data.hasCurve, "No guide curve set yet", () => (
        <SceneAxis rows={rows} acts={acts} height={80} label="Dramatic intensity" actLabels={false}>
          {(x) => (
            <polyline
              className="qm-rp-line"
              points={rows
                .map((r, k) => (r.intensity === null ? null : `${x(k)},${80 - r.intensity * 0.75}`))
                .filter(Boolean)
                .join(" ")}
            />
          )}
        </SceneAxis>
      ))}
      {track("Speed", hasSpeed, "Speed comes from the technique on each card", () => (
        <div className="qm-rp-glyphs" style={{ gridTemplateColumns: `repeat(${rows.length}, 1fr)` }}>
          {techs.map((t, k) => (
            <button key={k} type="button" className="qm-rp-scene" title={rows[k].title} onClick={() => onScene(rows[k].i)}>
              {t?.speed ? SPEED_GLYPH[t.speed] : ""}
            </button>
          ))}
        </div>
      ))}
      {(
        [
          ["Demand", hasDemand, "Demand comes from the technique on each card", "demand"],
          ["Tension", hasTension, "Tension comes from the technique on each card", "tension"],
        ] as const
      ).map(([title, shown, empty, key]) =>
        track(title, shown, empty, () => (
          <SceneAxis rows={rows} acts={acts} height={40} label={title} actLabels={false}>
            {(x, column) =>
              techs.map((t, k) =>
                t && t[key] > 0 ? (
                  <rect
                    key={k}
                    className="qm-rp-col"
                    x={x(k) - column * 0.35}
                    width={column * 0.7}
                    y={40 - t[key] * 13}
                    height={t[key] * 13}
                    onClick={() => onScene(rows[k].i)}
                  >
                    <title>{`${rows[k].title}: ${LEVEL[t[key]]}`}</title>
                  </rect>
                ) : null,
              )
            }
          </SceneAxis>
        )),
      )}
      {track("Sensory texture", hasSense, "Write scenes with sensory detail to populate this", () => (
        <SceneAxis rows={rows} acts={acts} height={50} label="Sensory texture">
          {(x, column) =>
            rows.map((r, k) =>
              SENSE_ORDER.map((s, j) => {
                const v = senses?.[s.id][r.i] ?? 0;
                const w = (column * 0.8) / 5;
                return v > 0 ? (
                  <rect key={`${k}-${j}`} x={x(k) - column * 0.4 + j * w} width={w} y={50 - v * 46} height={v * 46} fill={s.colour} />
                ) : null;
              }),
            )
          }
        </SceneAxis>
      ))}
      {insights.length > 0 ? <InsightList insights={insights} onScene={onScene} /> : <EmptyState>{NOTHING_TO_READ}</EmptyState>}
    </div>
  );
}
