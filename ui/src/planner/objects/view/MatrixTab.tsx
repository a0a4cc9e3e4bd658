// The Matrix: one block per object, a row per tagged scene on this board
// with what happens to the object there and who holds it afterwards.

import {
  OBJECT_EVENTS,
  kindOf,
  objectName,
  placesOf,
  scenesElsewhere,
  tierOf,
  updateStep,
  type ObjectEvent,
  type ObjectPlace,
  type StoryObject,
} from "..";
import type { Board } from "../../model";
import type { WindowData } from "./windowData";

/** " · now with <holder>", " · now lost" or " · destroyed", from the object's last scene here. */
function nowText(places: readonly ObjectPlace[]): string {
  let holder: string | null = null;
  let gone: string | null = null;
  for (const p of places) {
    const e = p.step?.event ?? null;
    if (p.step?.holder) {
      holder = p.step.holder;
      gone = null;
    }
    if (e === "lost" || e === "destroyed") {
      gone = e;
      holder = null;
    } else if (e === "found" || e === "recovered") gone = null;
  }
  if (gone === "lost") return " · now lost";
  if (gone === "destroyed") return " · destroyed";
  return holder ? ` · now with ${holder}` : "";
}

export interface MatrixTabProps {
  data: WindowData;
  objects: readonly StoryObject[];
  board: Board;
  cast: readonly string[];
  onEdit(id: string, change: (o: StoryObject) => StoryObject): void;
  onOpen(id: string): void;
}

export function MatrixTab({ data, objects, board, cast, onEdit, onOpen }: MatrixTabProps) {
  const titles = (board.titles ?? []) as (string | null)[];
  const stackTitles = (board.stackTitles ?? []) as ((string | null)[] | null)[];
  return (
    <div className="qm-objects-matrix">
      {objects.map((o) => {
        const places = placesOf(o, data.frame);
        const away = scenesElsewhere(o, data.frame);
        return (
          <section key={o.id} className="qm-objects-block" data-object={o.name}>
            <header className="qm-objects-block-head">
              <span className="qm-objects-kind">{kindOf(o.kind).label}</span>
              <h3>{objectName(o)}</h3>
              <span className="qm-objects-tier">
                {tierOf(o.tier).one}
                {nowText(places)}
              </span>
              {away > 0 ? (
                <span className="qm-objects-away">{away === 1 ? "1 scene on another board" : `${away} scenes on other boards`}</span>
              ) : null}
              <span className="qm-grow" />
              <button type="button" className="qm-text-button" title="Open this object in the Object Engine" onClick={() => onOpen(o.id)}>
                Edit object
              </button>
            </header>
            {places.length === 0 ? <p className="qm-objects-empty">Not in a scene on this board yet.</p> : null}
            {places.map((p) => {
              const label = data.frame.label(p.slot, p.stack);
              const title = (p.stack === null ? titles[p.slot] : stackTitles[p.slot]?.[p.stack]) || label;
              const step = p.step;
              const set = (change: Parameters<typeof updateStep>[2]) => onEdit(o.id, (x) => updateStep(x, p.uid, change));
              const holders = step?.holder && !cast.includes(step.holder) ? [...cast, step.holder] : cast;
              return (
                <div
                  key={p.uid}
                  className="qm-objects-step"
                  data-uid={p.uid}
                  style={step?.color ? { borderLeftColor: step.color } : undefined}
                >
                  <span className="qm-objects-step-label">
                    {label.replace(/^Scene /, "")}
                    {p.stack !== null ? <em> in stack</em> : null}
                  </span>
                  <span className="qm-objects-step-title">{title}</span>
                  <select
                    aria-label="Event"
                    title="What happens to the object in this scene"
                    value={step?.event ?? "appears"}
                    onChange={(e) => set({ event: e.target.value as ObjectEvent })}
                  >
                    {OBJECT_EVENTS.map((ev) => (
                      <option key={ev.id} value={ev.id}>
                        {ev.label} — {ev.description}
                      </option>
                    ))}
                  </select>
                  <select
                    aria-label="Holder"
                    title="Who has the object after this scene"
                    value={step?.holder ?? ""}
                    onChange={(e) => set({ holder: e.target.value === "" ? null : e.target.value })}
                  >
                    <option value="">No one (nobody has it)</option>
                    {holders.map((c) => (
                      <option key={c} value={c}>
                        {c}
                      </option>
                    ))}
                  </select>
                  <input
                    key={`${p.uid}-${step?.note ?? ""}`}
                    aria-label="Note"
                    placeholder="Note…"
                    defaultValue={step?.note ?? ""}
                    onBlur={(e) => e.target.value !== (step?.note ?? "") && set({ note: e.target.value })}
                  />
                  <input
                    type="color"
                    aria-label="Colour"
                    value={step?.color ?? "#807a60"}
                    onChange={(e) => set({ color: e.target.value })}
                  />
                  {step?.color ? (
                    <button type="button" className="qm-text-button" aria-label="Clear colour" onClick={() => set({ color: null })}>
                      ✕
                    </button>
                  ) : null}
                </div>
              );
            })}
          </section>
        );
      })}
    </div>
  );
}
