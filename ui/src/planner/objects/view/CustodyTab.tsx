// Custody: per object, who holds it along the board's scenes, as bars of
// one holder each from the scene they take it to the scene it leaves them.

import { custodySpans, objectName, placesOf, type StoryObject } from "..";
import { characterColor } from "../../../kit/palettes";
import type { WindowData } from "./windowData";

export const CUSTODY_CAPTION =
  "Who holds each object, scene by scene, up to its last scene. Set the holder on each scene in the Matrix view. A gap means nobody has it.";

export function CustodyTab({ data, objects }: { data: WindowData; objects: readonly StoryObject[] }) {
  const columns = Math.max(1, data.frame.slots.length);
  const rows = objects.map((o) => ({
    o,
    places: placesOf(o, data.frame),
    spans: custodySpans(
      placesOf(o, data.frame).map((p) => ({ column: p.column, event: p.step?.event ?? null, holder: p.step?.holder ?? null })),
    ),
  }));
  const pct = (n: number) => `${(100 * n) / columns}%`;
  return (
    <div className="qm-objects-custody">
      <p className="qm-objects-caption">{CUSTODY_CAPTION}</p>
      {rows.every((r) => r.spans.length === 0) ? <p className="qm-objects-empty">Nobody holds anything yet.</p> : null}
      <div className="qm-objects-custody-grid">
        {rows.map(({ o, places, spans }) => (
          <div key={o.id} className="qm-objects-custody-row" data-object={o.name}>
            <span className="qm-objects-custody-name">{objectName(o)}</span>
            <div className="qm-objects-custody-track">
              {places.map((p) => (
                <span
                  key={p.uid}
                  className="qm-objects-custody-tick"
                  style={{ left: pct(p.column + 0.5) }}
                  title={`${data.frame.label(p.slot, p.stack)}${p.step?.event ? ` · ${p.step.event}` : ""}`}
                />
              ))}
              {spans.map((s, i) => (
                <span
                  key={i}
                  className="qm-objects-span"
                  style={{ left: pct(s.from), width: pct(s.to - s.from + 1), background: characterColor(s.holder, {}) }}
                  title={`${s.holder}: ${data.frame.label(data.frame.slots[s.from], null)} to ${data.frame.label(data.frame.slots[s.to], null)}`}
                >
                  {s.holder}
                </span>
              ))}
            </div>
          </div>
        ))}
        <div className="qm-objects-custody-row qm-objects-custody-axis">
          <span className="qm-objects-custody-name" />
          <div className="qm-objects-custody-track">
            {data.frame.slots.map((slot, c) =>
              c % Math.max(1, Math.ceil(columns / 12)) === 0 ? (
                <span key={slot} className="qm-objects-custody-label" style={{ left: pct(c) }}>
                  {data.frame.label(slot, null).replace(/^Scene /, "")}
                </span>
              ) : null,
            )}
          </div>
        </div>
      </div>
    </div>
  );
}
