// An object's story path beyond the active board: on each other board, the
// scenes it is tagged on (in board order) and the scenes it could be added to.

import type { Board } from "../../model";
import { boardFrame, placesOf, type BoardFrame } from "./objectPlaces";
import type { StoryObject } from "./objectRecord";

/** A scene as the path names it. */
export interface PathScene {
  uid: string;
  /** "Scene 04", "Scene 03b.1". */
  label: string;
  title: string;
}

/** The object on one board other than the active one. */
export interface BoardPath {
  boardId: string;
  boardName: string;
  /** The tagged scenes outside Orphan Scenes, first seen first. */
  tagged: PathScene[];
  /** The scenes outside Orphan Scenes it is not tagged on, in board order. */
  untagged: PathScene[];
}

function titleOf(board: Board, slot: number, stack: number | null): string {
  const stacks = board.stackTitles as readonly (readonly (string | null)[] | null)[] | undefined;
  const own = stack === null ? board.titles?.[slot] : stacks?.[slot]?.[stack];
  return typeof own === "string" ? own : "";
}

const sceneOf = (board: Board, frame: BoardFrame, uid: string, slot: number, stack: number | null): PathScene => ({
  uid,
  label: frame.label(slot, stack),
  title: titleOf(board, slot, stack),
});

/** The object on every board but `activeId`, in the project's board order. */
export function pathAcrossBoards(object: StoryObject, boards: readonly Board[], activeId: string): BoardPath[] {
  const tagged = new Set(object.cardUids);
  const out: BoardPath[] = [];
  for (const board of boards) {
    if (board.id === activeId) continue;
    const frame = boardFrame(board);
    const free: { scene: PathScene; column: number; stack: number }[] = [];
    for (const [uid, p] of frame.places) {
      const column = frame.columnOf.get(p.slot);
      if (column !== undefined && !tagged.has(uid))
        free.push({ scene: sceneOf(board, frame, uid, p.slot, p.stack), column, stack: p.stack ?? -1 });
    }
    free.sort((a, b) => a.column - b.column || a.stack - b.stack);
    out.push({
      boardId: board.id,
      boardName: board.name,
      tagged: placesOf(object, frame).map((p) => sceneOf(board, frame, p.uid, p.slot, p.stack)),
      untagged: free.map((f) => f.scene),
    });
  }
  return out;
}
