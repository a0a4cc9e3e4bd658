// The Scene Context's Objects: the story objects tagged on this card, each
// with its kind and a way out of the scene, and a name field that tags one
// (making the object when the name is new).

import { useId, useState } from "react";
import { objectsOnCard, proseObjectName } from "../../objects";
import { useProseObjects } from "../../objects/view";

/** The card's objects; nothing where the page supplies no objects or the card has no uid. */
export function SceneObjects({ cardUid }: { cardUid: string | null | undefined }) {
  const { host, list } = useProseObjects();
  const [name, setName] = useState("");
  const suggestions = useId();
  if (!host || !cardUid) return null;
  const here = objectsOnCard(list, cardUid);
  const add = () => {
    if (name.trim() === "") return;
    host.tag(cardUid, name.trim());
    setName("");
  };
  return (
    <div className="qm-scx-entries">
      {here.length === 0 ? (
        <p className="qm-scx-empty">No objects in this scene yet.</p>
      ) : (
        <ul className="qm-scx-list">
          {here.map((o) => (
            <li key={o.id} className="qm-scx-entry qm-scx-object">
              <span className="qm-scx-entry-head">
                <span className="qm-scx-entry-char">{proseObjectName(o)}</span>
                {o.kind ? <span className="qm-scx-chip">{o.kind}</span> : null}
                <button
                  type="button"
                  className="qm-scx-remove"
                  title="Remove from scene"
                  aria-label={`Remove ${proseObjectName(o)} from scene`}
                  onClick={() => host.untag(cardUid, o.id)}
                >
                  ×
                </button>
              </span>
            </li>
          ))}
        </ul>
      )}
      <div className="qm-scx-row">
        <input
          className="qm-scx-grow qm-scx-text"
          value={name}
          placeholder="Object name…"
          aria-label="Object name…"
          list={suggestions}
          onChange={(e) => setName(e.target.value)}
          onKeyDown={(e) => {
            if (e.key === "Enter") {
              e.preventDefault();
              add();
            }
          }}
        />
        <datalist id={suggestions}>
          {list
            .filter((o) => o.name.trim() !== "" && !here.includes(o))
            .map((o) => (
              <option key={o.id} value={o.name} />
            ))}
        </datalist>
      </div>
      <button type="button" className="qm-scx-add" disabled={name.trim() === ""} onClick={add}>
        + Add an object to this scene
      </button>
    </div>
  );
}
