// The Objects row of a scene card: the objects tagged on its uid (a click
// opens one in the Object Engine, "✕" untags it) and a name field that tags
// an object by name, making it when the name is new.

import { useSyncExternalStore } from "react";
import { NamePicker } from "../../view/cards/CardPopups";
import type { CardObjectParts } from "../../view";
import { objectName, setOnCard, type ObjectsStore } from "..";
import { requestObjectEngine } from "../objectRequests";

/** The card host's objects parts: the row, over the page's store. */
export function cardObjectParts(store: ObjectsStore): CardObjectParts {
  function Row({ uid }: { uid: string }) {
    const { objects } = useSyncExternalStore(store.subscribe, store.get, store.get);
    const own = objects.filter((o) => o.cardUids.includes(uid));
    const open = (id: string) => {
      store.select(id);
      requestObjectEngine();
    };
    return (
      <div className={`qm-card-row qm-card-objects ${own.length > 1 ? "qm-card-objects-many" : ""}`}>
        <div className="qm-row-label">
          Objects <span className="qm-row-count">{own.length > 0 ? own.length : ""}</span>
        </div>
        <div className="qm-chips">
          {own.map((o) => (
            <span key={o.id} className="qm-object-chip">
              <button type="button" className="qm-object-chip-name" title="Open it in the Object Engine" onClick={() => open(o.id)}>
                {objectName(o)}
              </button>
              <button
                type="button"
                className="qm-char-x"
                aria-label={`Remove ${objectName(o)}`}
                onClick={() => store.update((list) => setOnCard(list, uid, o.name, false))}
              >
                ✕
              </button>
            </span>
          ))}
          <NamePicker
            placeholder={own.length === 0 ? "objects…" : "+ add"}
            known={objects.map((o) => o.name).filter((n) => n.trim() !== "")}
            chosen={own.map((o) => o.name)}
            commaCommits
            onPick={(name) => store.update((list) => setOnCard(list, uid, name, true))}
          />
        </div>
      </div>
    );
  }
  return { Row };
}
