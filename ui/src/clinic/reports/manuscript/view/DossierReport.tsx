// Development Dossier: the story bible in one document, ready for "Save
// bible as PDF".

import { useMemo } from "react";
import { readingTime } from "../../window/model";
import { EmptyState, Section, Tile, Tiles, grouped } from "../../window/view/parts";
import type { ReportProps } from "../../window/registry";
import { developmentDossier, purposeLine, type DossierItem } from "../model";

function Items({ items }: { items: readonly DossierItem[] }) {
  if (items.length === 0) return <EmptyState>None yet.</EmptyState>;
  return (
    <ul className="qm-rp-list">
      {items.map((it, k) => (
        <li key={k}>
          <span className={`qm-rp-dot is-${it.tone}`} aria-hidden="true" />
          <b>{it.name}</b>
          <span className="qm-rp-muted">{[it.type, it.status].filter(Boolean).join(" · ")}</span>
        </li>
      ))}
    </ul>
  );
}

/** The Development Dossier report. */
export function DossierReport({ data, onScene }: ReportProps) {
  const d = useMemo(() => developmentDossier(data), [data]);
  return (
    <div className="qm-rp-report qm-rp-dossier">
      <Section title="Overview">
        <Tiles>
          <Tile label="Total words" value={grouped(d.words)} note={d.target ? `of ${grouped(d.target)} target` : readingTime(d.words)} />
          <Tile label="Scenes" value={`${d.scenes}/${Math.max(d.scenes, d.drafted)}`} note={`${d.drafted} drafted`} />
          <Tile label="Cast" value={d.cast} note="characters" />
          <Tile label="Threads" value={d.threads} note={`${d.resolved} resolved`} />
        </Tiles>
        <div className="qm-rp-pills qm-rp-dossier-acts">
          {d.acts.map((a) => (
            <span key={a.a} className="qm-rp-chip">{`${a.label} · ${a.scenes} scenes · ${grouped(a.words)}w`}</span>
          ))}
        </div>
      </Section>
      <Section title="Characters" note={`${d.characters.length} in the cast`}>
        {d.characters.length === 0 ? (
          <EmptyState>
            No characters yet. Add characters and fill in their motivations to build the character section of the bible.
          </EmptyState>
        ) : (
          <ul className="qm-rp-dossier-cast">
            {d.characters.map((c) => (
              <li key={c.name}>
                <div>
                  <b>{c.name}</b>{" "}
                  <span className="qm-rp-muted">
                    {`${c.scenes} scene${c.scenes === 1 ? "" : "s"}`}
                    {c.pov > 0 ? ` · POV ×${c.pov}` : ""}
                  </span>
                </div>
                {c.motivations.map((m, k) => (
                  <div key={k} className="qm-rp-dossier-line">
                    <span className="qm-rp-muted">{`${m.label}: `}</span>
                    {m.text}
                  </div>
                ))}
              </li>
            ))}
          </ul>
        )}
      </Section>
      <div className="qm-rp-columns">
        <Section title="Plants & Payoffs">
          <Items items={d.plants} />
        </Section>
        <Section title="Story Questions">
          <Items items={d.questions} />
        </Section>
      </div>
      {d.locations.length > 0 ? (
        <Section title="Locations">
          <ul className="qm-rp-list">
            {d.locations.map((l) => (
              <li key={l.name}>
                <b>{l.name}</b> <span className="qm-rp-muted">{`${l.scenes} scene${l.scenes === 1 ? "" : "s"}`}</span>
              </li>
            ))}
          </ul>
        </Section>
      ) : null}
      <Section title="Scene outline" note="reading order">
        {d.outline.length === 0 ? (
          <EmptyState>No scenes yet.</EmptyState>
        ) : (
          <ol className="qm-rp-dossier-outline">
            {d.outline.map((r) => (
              <li key={r.i}>
                <button type="button" className="qm-rp-scene" onClick={() => onScene(r.i)}>
                  <b>{r.title}</b>
                </button>
                <span className="qm-rp-muted">{[r.loc, r.chars.join(", ")].filter(Boolean).join(" · ")}</span>
                {purposeLine(r) ? <div className="qm-rp-dossier-line">{purposeLine(r)}</div> : null}
              </li>
            ))}
          </ol>
        )}
      </Section>
    </div>
  );
}
