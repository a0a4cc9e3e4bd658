// The Story path tab: the object's tagged scenes on this board from first
// seen to last seen, and a new scene made for it in Orphan Scenes.

import { boardFrame, objectName, placesOf, type StoryObject } from "..";
import type { Board } from "../../model";

export function StoryPath({ object, board, onNewScene }: { object: StoryObject; board: Board; onNewScene(): void }) {
  const frame = boardFrame(board);
  const places = placesOf(object, frame);
  const titles = (board.titles ?? []) as (string | null)[];
  const stackTitles = (board.stackTitles ?? []) as ((string | null)[] | null)[];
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
