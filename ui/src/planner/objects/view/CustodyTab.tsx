// Custody: per object, who holds it along the board's scenes, as bars of
// one holder each from the scene they take it to the scene it leaves them.

import { custodySpans, custodySteps, dayColumns, objectName, offersDays, placesOf, type CustodyMode, type StoryObject } from "..";
import { characterColor } from "../../../kit/palettes";
import type { WindowData } from "./windowData";
import { ColumnsToggle } from "./ColumnsToggle";

export const CUSTODY_CAPTION =
  "Who holds each object, scene by scene, up to its last scene. Set the holder on each scene in the Matrix view. A gap means nobody has it.";

export const CUSTODY_DAYS_CAPTION =
  "Who holds each object, story day by story day, up to its last scene. Scenes with no story day yet, and flashbacks, are left out. Set story days in Continuity.";

export interface CustodyTabProps {
  data: WindowData;
  objects: readonly StoryObject[];
  /** Scenes or days, as last chosen in any tab that offers the choice. */
  chosen: CustodyMode;
  onMode(mode: CustodyMode): void;
}

export function CustodyTab({ data, objects, chosen, onMode: setMode }: CustodyTabProps) {
  const canDays = offersDays(data.facts);
  const mode: CustodyMode = canDays ? chosen : "scenes";
  const days = dayColumns([...data.facts.values()].map((f) => f.day));
  const dayList = [...days.keys()];
  const columns = Math.max(1, mode === "scenes" ? data.frame.slots.length : days.size);
  const rows = objects.map((o) => {
    const steps = custodySteps(placesOf(o, data.frame), mode, data.facts, days);
    return { o, steps, spans: custodySpans(steps) };
  });
  const columnName = (c: number) =>
    mode === "scenes" ? data.frame.label(data.frame.slots[c], null).replace(/^Scene /, "") : `Day ${dayList[c]}`;
  const pct = (n: number) => `${(100 * n) / columns}%`;
  return (
    <div className="qm-objects-custody">
      {canDays ? <ColumnsToggle mode={mode} onMode={setMode} /> : null}
      <p className="qm-objects-caption">{mode === "scenes" ? CUSTODY_CAPTION : CUSTODY_DAYS_CAPTION}</p>
      {rows.every((r) => r.spans.length === 0) ? <p className="qm-objects-empty">Nobody holds anything yet.</p> : null}
      <div className="qm-objects-custody-grid">
        {rows.map(({ o, steps, spans }) => (
          <div key={o.id} className="qm-objects-custody-row" data-object={o.name}>
            <span className="qm-objects-custody-name">{objectName(o)}</span>
            <div className="qm-objects-custody-track">
              {steps.map((s, i) => (
                <span
                  key={i}
                  className="qm-objects-custody-tick"
                  style={{ left: pct(s.column + 0.5) }}
                  title={`${columnName(s.column)}${s.event ? ` · ${s.event}` : ""}`}
                />
              ))}
              {spans.map((s, i) => (
                <span
                  key={i}
                  className="qm-objects-span"
                  style={{ left: pct(s.from), width: pct(s.to - s.from + 1), background: characterColor(s.holder, {}) }}
                  title={`${s.holder}: ${columnName(s.from)} to ${columnName(s.to)}`}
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
            {Array.from({ length: columns }, (_, c) =>
              c % Math.max(1, Math.ceil(columns / 12)) === 0 ? (
                <span key={c} className="qm-objects-custody-label" style={{ left: pct(c) }}>
                  {columnName(c)}
                </span>
              ) : null,
            )}
          </div>
        </div>
      </div>
    </div>
  );
}
