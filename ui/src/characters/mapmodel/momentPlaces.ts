// Where a relationship's moment happens, read against the boards as they are
// now: still an idea, on another board, lost with its card, or a scene here.

import type { MomentScene, RelationshipMoment } from "./relTreeRecord";

/** What the map knows of the boards when it places moments. */
export interface MomentBoards {
  activeBoardId: string | null;
  /** A board's name, or null when no such board exists. */
  boardName(id: string): string | null;
  /** The place of a card uid on the active board, or null. */
  locateUid(uid: string): { slot: number; stack: number | null } | null;
  /** The card uid at a place of the active board, or null when the place holds no card. */
  uidAt(slot: number, stack: number | null): string | null;
  /** A slot's scene label: its chapter label, else "Scene <board label>". */
  sceneLabel(slot: number): string;
  /** A slot's title ("" when none). */
  slotTitle(slot: number): string;
}

export type MomentPlace =
  | { kind: "idea"; text: string }
  | { kind: "away"; text: string; board: string }
  | { kind: "gone"; text: string }
  | { kind: "here"; text: string; slot: number; stack: number | null };

const IDEA = "Idea · no scene yet";
const GONE = "Idea · its scene was deleted";

/** The place of a moment. */
export function momentPlace(m: MomentScene, boards: MomentBoards): MomentPlace {
  if (!m.board) return { kind: "idea", text: IDEA };
  if (m.board !== boards.activeBoardId) {
    const name = boards.boardName(m.board);
    return name === null ? { kind: "gone", text: GONE } : { kind: "away", text: `On ${name}`, board: m.board };
  }
  const found = herePlace(m, boards);
  if (!found) return { kind: "gone", text: GONE };
  const title = boards.slotTitle(found.slot).trim();
  const label = boards.sceneLabel(found.slot);
  return { kind: "here", text: title !== "" ? `${label} · ${title}` : label, ...found };
}

/** A card found by uid; only a moment stored without a uid is found by its slot. */
function herePlace(m: MomentScene, boards: MomentBoards): { slot: number; stack: number | null } | null {
  if (m.uid) return boards.locateUid(m.uid);
  if (m.slot === undefined) return null;
  const stack = m.stack ?? null;
  return boards.uidAt(m.slot, stack) !== null ? { slot: m.slot, stack } : null;
}

/** Moments of the active board stored with a slot but no uid take the uid of the card now there; null when none changed. */
export function fillMomentUids(moments: readonly RelationshipMoment[], boards: MomentBoards): RelationshipMoment[] | null {
  let changed = false;
  const out = moments.map((m) => {
    if (m.uid || m.board !== boards.activeBoardId || m.slot === undefined) return m;
    const uid = boards.uidAt(m.slot, m.stack ?? null);
    if (uid === null) return m;
    changed = true;
    return { ...m, uid };
  });
  return changed ? out : null;
}

/** Moments as listed: those placed on the active board first, in board order, then the rest as stored. */
export function orderMoments<T extends RelationshipMoment>(
  moments: readonly T[],
  boards: MomentBoards,
): { moment: T; place: MomentPlace }[] {
  const placed = moments.map((moment, i) => ({ moment, place: momentPlace(moment, boards), i }));
  const rank = (p: MomentPlace) => (p.kind === "here" ? p.slot * 1000 + (p.stack ?? -1) + 1 : Infinity);
  return placed
    .sort((a, b) => {
      const ra = rank(a.place);
      const rb = rank(b.place);
      return ra === rb ? a.i - b.i : ra - rb;
    })
    .map(({ moment, place }) => ({ moment, place }));
}

const plural = (n: number, one: string, many: string) => `${n} ${n === 1 ? one : many}`;

/** The line under "Moments": shared scenes, then the moments and how many are still ideas. */
export function momentSummary(sharedScenes: number, places: readonly MomentPlace[]): string {
  const shared = plural(sharedScenes, "shared scene", "shared scenes");
  if (places.length === 0) return shared;
  const ideas = places.filter((p) => p.kind === "idea" || p.kind === "gone").length;
  let tail = "";
  if (ideas > 0 && ideas === places.length) tail = places.length === 1 ? ", still an idea" : ", all still ideas";
  else if (ideas > 0) tail = `, ${plural(ideas, "still idea", "still ideas")}`;
  return `${shared} · ${plural(places.length, "moment", "moments")}${tail}`;
}
