// The Story Dazed's home ("/quillmere"): the land of writing techniques by
// stage and the sea of psychology by depth, each place a card to enter by.

import type { CSSProperties } from "react";
import { DazedHeader, LibraryLink, SYS_COLOR, SYS_LABEL_COLOR, useLibraryAnswer, type LibraryPageProps } from "../../library/view";
import { isPlainObject } from "../../kit/json";
import { AREA_CARDS, STAGE_CARDS, STAGE_DESCRIPTIONS } from "../model";
import "./clinic.css";

function readCounts(json: unknown): Map<string, number> | null {
  const data = isPlainObject(json) ? json.data : null;
  if (!Array.isArray(data)) return null;
  const counts = new Map<string, number>();
  for (const row of data)
    if (isPlainObject(row) && typeof row.stage === "string" && typeof row.count === "number") counts.set(row.stage, row.count);
  return counts;
}

const accent = (color: string) => ({ "--accent": color }) as CSSProperties;

/** The home of the Story Dazed. */
export function DazedHomePage(_: LibraryPageProps) {
  // A failed count request leaves the stage cards without counts.
  const counts = useLibraryAnswer("/api/quillmere", readCounts);
  return (
    <div className="qm-lib-page qm-dazed-home">
      <DazedHeader title="Story Dazed" tagline="Advanced Writing and Psychology Craft Cards" />
      <main className="qm-lib-main qm-dazed-regions-main">
        <section className="qm-dazed-half" style={accent(SYS_COLOR.land)} aria-label="Writing Craft & Techniques">
          <span className="qm-dazed-half-label" style={{ color: SYS_LABEL_COLOR.land }}>
            Land
          </span>
          <h2>Writing Craft &amp; Techniques</h2>
          <p className="qm-muted">Navigate your story stage by stage. From first impulse to final polish.</p>
          <div className="qm-dazed-cards">
            {STAGE_CARDS.map((c) => {
              const count = counts.status === "ready" ? (counts.data.get(c.stage) ?? 0) : 0;
              return (
                <LibraryLink key={c.stage} to={`/quillmere/${c.stage.toLowerCase()}`} className="qm-dazed-card" style={accent(c.accent)}>
                  <span className="qm-dazed-card-kicker">
                    {c.number} · {c.label}
                  </span>
                  <span className="qm-dazed-card-title">{c.stage}</span>
                  <span className="qm-dazed-card-text">{STAGE_DESCRIPTIONS[c.stage]}</span>
                  {count > 0 ? <span className="qm-dazed-card-count">{count} techniques</span> : null}
                </LibraryLink>
              );
            })}
          </div>
        </section>
        <section className="qm-dazed-half" style={accent(SYS_COLOR.sea)} aria-label="Psychology & Emotion">
          <span className="qm-dazed-half-label" style={{ color: SYS_LABEL_COLOR.sea }}>
            Sea
          </span>
          <h2>Psychology &amp; Emotion</h2>
          <p className="qm-muted">The invisible forces beneath every story. What your characters carry, conceal, and cannot escape.</p>
          <div className="qm-dazed-cards">
            {AREA_CARDS.map((a) => (
              <LibraryLink key={a.slug} to={`/sea/${a.slug}`} className="qm-dazed-card" style={accent(a.accent)}>
                <span className="qm-dazed-card-kicker">
                  {a.number} · {a.label}
                </span>
                <span className="qm-dazed-card-title">{a.title}</span>
                <span className="qm-dazed-card-text">{a.description}</span>
              </LibraryLink>
            ))}
          </div>
        </section>
      </main>
    </div>
  );
}
