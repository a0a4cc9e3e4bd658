// Structure vs Template: the chosen shape's beats over the book, each with
// the scene that covers it or the place where one is missing.

import { useMemo } from "react";
import { EmptyState, SceneButton, Section, Tile, Tiles } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { STORY_SHAPES, structureFit, type ShapeId } from "../model";

/** The Structure vs Template report. */
export function StructureReport({ data, onScene, memory, remember }: ReportProps) {
  const shape = (memory.shape as ShapeId | undefined) ?? "stc";
  const fit = useMemo(() => structureFit(data.rows, shape), [data, shape]);
  if (!fit)
    return (
      <EmptyState>
        No scenes on the board yet. Add scenes and act markers, then give them titles or purposes so beats can be matched.
      </EmptyState>
    );
  const missing = fit.beats.length - fit.covered;
  const { rows } = data;
  return (
    <div className="qm-rp-report">
      <div className="qm-rp-choices" role="radiogroup" aria-label="Story shape">
        {STORY_SHAPES.map((s) => (
          <button
            key={s.id}
            type="button"
            role="radio"
            aria-checked={s.id === shape}
            className={s.id === shape ? "is-on" : ""}
            onClick={() => remember("shape", s.id)}
          >
            {s.button}
          </button>
        ))}
      </div>
      <Tiles>
        <Tile label="Structural fit" value={`${fit.fit}%`} note={fit.shape.name} />
        <Tile label="Beats developed" value={`${fit.covered}/${fit.beats.length}`} note="have a real scene" />
        <Tile
          label="Missing beats"
          value={missing}
          note={missing === 0 ? "full coverage" : "no scene yet"}
          tone={missing > 0 ? "warning" : "good"}
        />
      </Tiles>
      <Section title="Beats" note="expected position across the book">
        <ul className="qm-rp-list">
          {fit.beats.map((b) => (
            <li key={b.name} className={b.covered === null ? "is-missing" : ""}>
              <span className="qm-rp-beat-pos">{Math.round(b.fraction * 100)}%</span>
              <b>{b.name}</b>{" "}
              {b.covered !== null ? (
                <SceneButton slot={rows[b.covered].i} onScene={onScene}>
                  ≈ {rows[b.covered].title}
                </SceneButton>
              ) : (
                <SceneButton slot={rows[b.target].i} onScene={onScene}>
                  no scene ≈ {rows[b.target].label}
                </SceneButton>
              )}
            </li>
          ))}
        </ul>
      </Section>
    </div>
  );
}
