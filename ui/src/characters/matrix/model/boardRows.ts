// The board chooser's rows and what the matrix reads of the active board:
// each slot's cast, the names on slot cards, and the scenes' labels.

import { PHOTO_CARD, isSceneCard, slotLabel, type Board } from "../../../planner/model";

export interface BoardRow {
  id: string;
  number: number;
  name: string;
  /** "<n> scenes", or "<n> Photo Cards" for a board of pictures. */
  count: string;
}

const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

function cardKinds(board: Board): unknown[] {
  const stacks = Array.isArray(board.slotStacks) ? board.slotStacks : [];
  return [...board.slotIds, ...stacks.flatMap((s) => (Array.isArray(s) ? s : []))];
}

/** One row per board, numbered from 1; a board of Photo Cards and no other scenes counts its pictures. */
export function boardRows(boards: readonly Board[]): BoardRow[] {
  return boards.map((board, i) => {
    const kinds = cardKinds(board).filter((k) => typeof k === "number");
    const scenes = kinds.filter((k) => k !== PHOTO_CARD && isSceneCard(k as number)).length;
    const photos = kinds.filter((k) => k === PHOTO_CARD).length;
    const count = scenes === 0 && photos > 0 ? plural(photos, "Photo Card", "Photo Cards") : plural(scenes, "scene", "scenes");
    return { id: board.id, number: i + 1, name: board.name, count };
  });
}

const names = (v: unknown): string[] => (Array.isArray(v) ? v.filter((n): n is string => typeof n === "string" && n !== "") : []);

/** The names each slot card itself carries (null where none). */
export function slotCardNames(board: Board | null): string[][] {
  if (!board) return [];
  const chars = Array.isArray(board.sceneChars) ? board.sceneChars : [];
  return board.slotIds.map((_, i) => names(chars[i]));
}

/** The label and title a scene is shown by: "scene <label>, <title>" or "scene <label>". */
export function sceneName(board: Board | null, slot: number): string {
  const title = board && Array.isArray(board.titles) ? board.titles[slot] : null;
  const label = slotLabel(slot);
  return typeof title === "string" && title.trim() !== "" ? `scene ${label}, ${title.trim()}` : `scene ${label}`;
}
