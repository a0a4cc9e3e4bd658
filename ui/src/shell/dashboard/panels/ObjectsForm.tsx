// The Objects panel of the Dashboard: the story's objects, a new object, and
// for one object its name and description; the whole list goes back to the
// planner once the writer pauses.

import { useState } from "react";
import { kindOf, newObject, normaliseObjects, tierOf, type StoryObject } from "../../../planner/objects";
import type { StoryObjectRecord } from "../../../schedule";
import { AddName } from "./AddName";
import { DraftInput, DraftTextArea } from "./DraftText";
import type { DashboardFormProps } from "./formTypes";
import { useLaterSend } from "./useLaterSend";

export function ObjectsForm({ link, onClose }: DashboardFormProps) {
  const feed = link.feeds.objects;
  const later = useLaterSend(link.send);
  const [chosen, setChosen] = useState<string | null>(null);
  const objects: StoryObject[] = feed ? normaliseObjects(feed.objects) : [];
  const selected = objects.find((o) => o.id === chosen) ?? null;

  const replace = (next: StoryObject[], at: "now" | "later") => {
    const list = next as unknown as StoryObjectRecord[];
    link.editFeed("objects", (f) => ({ ...f, objects: list }), []);
    later("ob-set", { type: "ob-set", objects: list }, at);
  };
  const change = (id: string, fields: Partial<StoryObject>) =>
    replace(
      objects.map((o) => (o.id === id ? { ...o, ...fields } : o)),
      "later",
    );

  return (
    <section className="qm-dash-form" aria-label="Objects">
      <header className="qm-dash-panel-head qm-dash-form-head">
        {selected ? (
          <button type="button" className="qm-dash-back" onClick={() => setChosen(null)}>
            ‹ Objects
          </button>
        ) : (
          <h2>Objects</h2>
        )}
        <button type="button" className="qm-dash-close" aria-label="Close Objects" onClick={onClose}>
          ×
        </button>
      </header>
      {!feed ? (
        <p className="qm-dash-empty" role="status">
          Reading the story’s objects…
        </p>
      ) : selected ? (
        <>
          <div className="qm-dash-form-title">
            <DraftInput
              className="qm-dash-title-field"
              aria-label="Name of the object"
              value={selected.name}
              onText={(name) => change(selected.id, { name })}
            />
          </div>
          <p className="qm-dash-list-meta qm-dash-object-kind">
            {kindOf(selected.kind).label} · {tierOf(selected.tier).label} ·{" "}
            {selected.cardUids.length === 1 ? "1 scene" : `${selected.cardUids.length} scenes`}
          </p>
          <h4 className="qm-dash-form-sub">Description</h4>
          <DraftTextArea
            className="qm-dash-notes"
            aria-label={`Description of ${selected.name || "the object"}`}
            rows={5}
            value={selected.description}
            onText={(description) => change(selected.id, { description })}
          />
        </>
      ) : (
        <>
          <AddName label="New object" placeholder="Name a new object" onAdd={(name) => replace([...objects, newObject(name)], "now")} />
          {objects.length === 0 ? <p className="qm-dash-empty">No objects yet.</p> : null}
          <ul className="qm-dash-list">
            {objects.map((o) => (
              <li key={o.id}>
                <button type="button" className="qm-dash-list-row" onClick={() => setChosen(o.id)}>
                  <span className="qm-dash-list-name">{o.name || "Untitled object"}</span>
                  <span className="qm-dash-list-meta">{o.cardUids.length || ""}</span>
                </button>
              </li>
            ))}
          </ul>
        </>
      )}
    </section>
  );
}
