// The scene drawer: a side panel with one scene's facts and the way into
// its Beat Writer.

import { dateText } from "../../../arcs/storydays/model";
import { readingTime, roman, statusLabel, type SceneRow, type TechniqueInfo } from "../model";
import { grouped } from "./parts";

export interface SceneDrawerProps {
  row: SceneRow;
  technique: TechniqueInfo | null;
  onClose(): void;
  onOpenBeat(slot: number): void;
}

/** The drawer of one scene. */
export function SceneDrawer({ row, technique, onClose, onOpenBeat }: SceneDrawerProps) {
  const head = row.label.charAt(0).toUpperCase() + row.label.slice(1);
  const p = row.purpose;
  return (
    <>
      <div className="qm-rp-backdrop" onClick={onClose} aria-hidden="true" />
      <aside className="qm-rp-drawer" role="dialog" aria-label={row.title}>
        <header className="qm-rp-drawer-head">
          <span className="qm-rp-muted">{`${head} · Act ${roman(row.act)}`}</span>
          <button type="button" className="qm-rp-close" aria-label="Close" onClick={onClose}>
            ✕
          </button>
        </header>
        <h3>{row.title}</h3>
        <div className="qm-rp-drawer-chips">
          <span className="qm-rp-chip">{statusLabel(row.status)}</span>
          {row.intensity !== null ? (
            <span className={`qm-rp-chip${row.intensity >= 85 ? " is-hot" : ""}`}>{`Intensity ${row.intensity}`}</span>
          ) : null}
          {row.loc ? <span className="qm-rp-chip">{row.loc}</span> : null}
        </div>
        {technique ? (
          <div className="qm-rp-drawer-block">
            <h4>Technique in play</h4>
            <p>
              <b>{technique.name}</b> <span className="qm-rp-muted">{technique.category}</span>
            </p>
          </div>
        ) : null}
        {row.chars.length > 0 ? (
          <div className="qm-rp-drawer-block">
            <h4>On the page</h4>
            <div className="qm-rp-pills">
              {row.chars.map((c) => (
                <span key={c} className={`qm-rp-pill${c === row.pov ? " is-pov" : ""}`}>
                  {c}
                </span>
              ))}
            </div>
          </div>
        ) : null}
        {row.date ? (
          <div className="qm-rp-drawer-block">
            <h4>In-story date</h4>
            <p>{dateText(row.date) || row.date}</p>
          </div>
        ) : null}
        {row.words > 0 ? (
          <div className="qm-rp-drawer-block">
            <h4>Length</h4>
            <p>{`${grouped(row.words)} words · ${readingTime(row.words)}`}</p>
          </div>
        ) : null}
        {p && (p.goal || p.conflict || p.outcome) ? (
          <div className="qm-rp-drawer-block">
            <h4>Scene purpose</h4>
            <dl>
              {(
                [
                  ["Goal", p.goal],
                  ["Conflict", p.conflict],
                  ["Outcome", p.outcome],
                ] as const
              ).map(([k, v]) =>
                v ? (
                  <div key={k}>
                    <dt>{k}</dt>
                    <dd>{v}</dd>
                  </div>
                ) : null,
              )}
            </dl>
          </div>
        ) : null}
        <button type="button" className="qm-rp-button is-primary" onClick={() => onOpenBeat(row.i)}>
          Open in Beat Writer
        </button>
      </aside>
    </>
  );
}
