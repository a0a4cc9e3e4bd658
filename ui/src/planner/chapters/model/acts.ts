// Acts: the act of a slot and of a chapter, the act zones in their order,
// renaming, adding and merging zones.

import { DEFAULT_ACT_ZONES, fieldOf, setField, slotCount, type Board } from "../../model/board";
import { chapterIndexOf, chapterNames, chapterPrimaries } from "../../model/chapterIndex";
import type { ChapterScope } from "./chapterOps";

/** The most act zones a board may have. */
export const MAX_ACT_ZONES = 6;
/** The fewest act zones a board keeps (the last zone can be removed only above this). */
export const MIN_ACT_ZONES = 2;

/** The board's act zones, or the three default names. */
export function actZonesOf(board: Board): string[] {
  return Array.isArray(board.actZones) && board.actZones.length > 0 ? [...board.actZones] : [...DEFAULT_ACT_ZONES];
}

function numberIn(name: string): number | null {
  const m = /\d+/.exec(name);
  return m ? Number(m[0]) : null;
}

/** The act zones in display order: by the number in their names when both have one, else as listed. */
export function orderedActZones(zones: readonly string[]): string[] {
  const indexed = zones.map((z, i) => ({ z, i, n: numberIn(z) }));
  // Insertion sort keeps the listed order between names that cannot be compared by number.
  const out: typeof indexed = [];
  for (const e of indexed) {
    let at = out.length;
    while (at > 0) {
      const prev = out[at - 1];
      if (prev.n !== null && e.n !== null && prev.n > e.n) at--;
      else break;
    }
    out.splice(at, 0, e);
  }
  return out.map((e) => e.z);
}

/**
 * A chapter's act: its mapped act when that is a zone; else the act tag of its
 * first slot (research slots left out) when that is a zone; else the zone its
 * place in the chapter list reaches by the zone boundaries; else the first zone.
 */
export function chapterAct(board: Board, chapter: string, chapterActMap: Readonly<Record<string, string>>): string {
  const zones = actZonesOf(board);
  const mapped = chapterActMap[chapter];
  if (typeof mapped === "string" && zones.includes(mapped)) return mapped;
  const modes = board.slotModes ?? [];
  const first = chapterPrimaries(chapterIndexOf(board), chapter, (s) => modes[s] === "research")[0];
  const tag = first === undefined ? null : fieldOf(board, "slotActTags")[first];
  if (typeof tag === "string" && zones.includes(tag)) return tag;
  const boundaries = Array.isArray(board.actZoneBoundaries) ? board.actZoneBoundaries : [];
  const position = chapterNames(board).indexOf(chapter);
  if (boundaries.length > 0 && position >= 0) {
    let zone = 0;
    for (const b of boundaries) if (position >= b) zone++;
    if (zone < zones.length) return zones[zone];
  }
  return zones[0];
}

function renameActValues(scope: ChapterScope, from: string, to: string): ChapterScope {
  const board: Board = { ...scope.board };
  const slotActs = fieldOf(board, "slotActTags");
  if (slotActs.length > 0)
    setField(
      board,
      "slotActTags",
      slotActs.map((a) => (a === from ? to : a)),
    );
  const stackActs = fieldOf(board, "stackActTags");
  if (stackActs.length > 0)
    setField(
      board,
      "stackActTags",
      stackActs.map((l) => (Array.isArray(l) ? l.map((a) => (a === from ? to : a)) : l)),
    );
  const acts: Record<string, string> = {};
  for (const [c, a] of Object.entries(scope.chapterActMap)) acts[c] = a === from ? to : a;
  return { ...scope, board, chapterActMap: acts };
}

/** The zone at `index` renamed (trimmed, made unique with " 2", " 3", …); every map value and act tag follows. Null when nothing changes. */
export function renameActZone(scope: ChapterScope, index: number, name: string): ChapterScope | null {
  const zones = actZonesOf(scope.board);
  const old = zones[index];
  const trimmed = name.replace(/\s+/g, " ").trim();
  if (old === undefined || trimmed === "" || trimmed === old) return null;
  const others = new Set(zones.filter((_, i) => i !== index));
  let unique = trimmed;
  for (let k = 2; others.has(unique); k++) unique = `${trimmed} ${k}`;
  const out = renameActValues(scope, old, unique);
  const next = [...zones];
  next[index] = unique;
  out.board = { ...out.board, actZones: next };
  return out;
}

/** The zone merged into another: it leaves the zones, the last boundary is dropped, and what named it names the other. */
export function mergeActZone(scope: ChapterScope, zone: string, into: string): ChapterScope | null {
  const zones = actZonesOf(scope.board);
  if (zone === into || !zones.includes(zone) || !zones.includes(into)) return null;
  const out = renameActValues(scope, zone, into);
  const boundaries = Array.isArray(scope.board.actZoneBoundaries) ? scope.board.actZoneBoundaries.slice(0, -1) : [];
  out.board = { ...out.board, actZones: zones.filter((z) => z !== zone), actZoneBoundaries: boundaries };
  return out;
}

/** The board with "Act <n + 1>" appended to its zones; null at six zones. */
export function addActZone(board: Board): Board | null {
  const zones = actZonesOf(board);
  if (zones.length >= MAX_ACT_ZONES) return null;
  let name = `Act ${zones.length + 1}`;
  for (let k = zones.length + 2; zones.includes(name); k++) name = `Act ${k}`;
  return { ...board, actZones: [...zones, name] };
}

/** The act after `act` in the zone order (wrapping), for the chapter's act button. */
export function nextActZone(board: Board, act: string): string {
  const zones = orderedActZones(actZonesOf(board));
  const i = zones.indexOf(act);
  return zones[(i + 1) % zones.length];
}

/** The chapter and its primary slots given `act` (the act button, and a chapter dragged into another zone). */
export function setChapterAct(scope: ChapterScope, chapter: string, act: string): ChapterScope {
  const board: Board = { ...scope.board };
  const acts = [...fieldOf(board, "slotActTags")];
  while (acts.length < slotCount(board)) acts.push(null);
  for (const s of chapterPrimaries(chapterIndexOf(board), chapter)) acts[s] = act;
  setField(board, "slotActTags", acts);
  return { ...scope, board, chapterActMap: { ...scope.chapterActMap, [chapter]: act } };
}
