// The tag popover's Objects: the objects the phrase names, then the others,
// and a new object named by the phrase. Choosing one tags it on the card,
// the phrase becoming the scene's note on it when the switch is on; the
// prose gets no marker, since objects are found in it by name.

import { useState } from "react";
import { proseObjectName, type ProseObjects, type ProseObject } from "../../objects";
import { objectChoices, type ObjectChoice } from "../model";

export interface TagObjectsProps {
  phrase: string;
  uid: string;
  host: ProseObjects;
  list: readonly ProseObject[];
  onDone(): void;
  onBack(): void;
}

export function TagObjects({ phrase, uid, host, list, onDone, onBack }: TagObjectsProps) {
  const [asNote, setAsNote] = useState(true);
  const choices = objectChoices(list, phrase, uid);
  const choose = (name: string) => {
    host.tag(uid, name, asNote ? phrase : null);
    onDone();
  };
  const rows = (items: readonly ObjectChoice[]) => (
    <ul>
      {items.map(({ object, onScene }) => (
        <li key={object.id}>
          <button type="button" onClick={() => choose(object.name)}>
            <span className="qm-tag-label">{proseObjectName(object)}</span>
            {onScene ? <span className="qm-tag-count">on this scene</span> : null}
          </button>
        </li>
      ))}
    </ul>
  );
  return (
    <div className="qm-tag-list qm-tag-objects">
      <h4>Objects</h4>
      {choices.named.length > 0 ? (
        <div role="group" aria-label="Named in the selection">
          <h5>Named in the selection</h5>
          {rows(choices.named)}
        </div>
      ) : null}
      {choices.others.length > 0 ? (
        <div role="group" aria-label={choices.named.length > 0 ? "Other objects" : "Objects"}>
          {choices.named.length > 0 ? <h5>Other objects</h5> : null}
          {rows(choices.others)}
        </div>
      ) : null}
      {choices.newName !== null ? (
        <ul>
          <li>
            <button type="button" className="qm-tag-new" onClick={() => choose(choices.newName!)}>
              {`New object “${choices.newName}”`}
            </button>
          </li>
        </ul>
      ) : null}
      <label className="qm-tag-switch">
        <input type="checkbox" checked={asNote} onChange={(e) => setAsNote(e.target.checked)} />
        <span>The words become this scene&apos;s note on the object, unless it already has one</span>
      </label>
      <div className="qm-tag-buttons">
        <button type="button" onClick={onBack}>
          Back
        </button>
      </div>
    </div>
  );
}
