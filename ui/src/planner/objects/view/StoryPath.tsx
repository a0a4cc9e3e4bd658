// The Story path tab: the object's tagged scenes on this board from first
// seen to last seen, then those on the other boards under their names; a scene
// of any board added to the path, and a new scene made for it in Orphan Scenes.

import { boardFrame, objectName, placesOf, type BoardPath, type StoryObject } from "..";
import type { Board } from "../../model";
import { scanCards } from "../../toolbar";

export interface StoryPathProps {
  object: StoryObject;
  board: Board;
  /** The object on the project's other boards. */
  elsewhere: readonly BoardPath[];
  onNewScene(): void;
  /** Tags the object on a card of this board or another. */
  onTag(uid: string): void;
}

export function StoryPath({ object, board, elsewhere, onNewScene, onTag }: StoryPathProps) {
  const frame = boardFrame(board);
  const places = placesOf(object, frame);
  const titles = (board.titles ?? []) as (string | null)[];
  const stackTitles = (board.stackTitles ?? []) as ((string | null)[] | null)[];
  const tagged = new Set(object.cardUids);
  const untagged = scanCards(board, true).filter(
    (c): c is typeof c & { uid: string } => c.uid !== null && !tagged.has(c.uid) && frame.columnOf.has(c.slot),
  );
  const titleOf = (slot: number, stack: number | null) => (stack === null ? titles[slot] : stackTitles[slot]?.[stack]) ?? "";
  return (
    <div className="qm-objects-path">
      {places.length === 0 ? (
        <p className="qm-objects-empty">Not in a scene yet</p>
      ) : (
        <ol className="qm-objects-path-list">
          {places.map((p, i) => {
            const word = i === 0 ? "First seen" : i === places.length - 1 ? "Last seen" : "Appears";
            return (
              <li key={p.uid} className="qm-objects-path-row">
                <span className="qm-objects-path-word">{word}</span>
                <span className="qm-objects-path-label">{frame.label(p.slot, p.stack)}</span>
                <span className="qm-objects-path-title">{titleOf(p.slot, p.stack) || "Untitled scene"}</span>
              </li>
            );
          })}
          {places.length === 1 ? <li className="qm-objects-path-row qm-objects-path-none">No later scene yet</li> : null}
        </ol>
      )}
      {elsewhere
        .filter((b) => b.tagged.length > 0)
        .map((b) => (
          <section key={b.boardId} className="qm-objects-path-board">
            <h4 className="qm-objects-path-board-name">On {b.boardName}</h4>
            <ol className="qm-objects-path-list">
              {b.tagged.map((s) => (
                <li key={s.uid} className="qm-objects-path-row">
                  <span className="qm-objects-path-word">Appears</span>
                  <span className="qm-objects-path-label">{s.label}</span>
                  <span className="qm-objects-path-title">{s.title || "Untitled scene"}</span>
                </li>
              ))}
            </ol>
          </section>
        ))}
      <select
        className="qm-objects-path-add"
        aria-label="Add a scene to its path"
        value=""
        onChange={(e) => e.target.value !== "" && onTag(e.target.value)}
      >
        <option value="">+ Add a scene to its path…</option>
        {untagged.map((c) => (
          <option key={c.uid} value={c.uid}>
            {frame.label(c.slot, c.stack)} · {c.title || "Untitled scene"}
          </option>
        ))}
        {elsewhere
          .filter((b) => b.untagged.length > 0)
          .map((b) => (
            <optgroup key={b.boardId} label={b.boardName}>
              {b.untagged.map((s) => (
                <option key={s.uid} value={s.uid}>
                  {s.label} · {s.title || "Untitled scene"}
                </option>
              ))}
            </optgroup>
          ))}
      </select>
      <button
        type="button"
        className="qm-button"
        title="Makes a new scene in Orphan Scenes and links it to this object."
        onClick={onNewScene}
      >
        + New scene “APPEARS: {objectName(object)}”
      </button>
    </div>
  );
}
