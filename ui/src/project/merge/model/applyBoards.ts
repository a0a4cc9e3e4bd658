// The boards of a collaborator's copy: new boards whole, and for boards both
// writers have, the scenes the collaborator added or edited, the act and
// chapter structure and the board's settings. Patches are gathered per board
// id. When added scenes make a board follow THEIRS' order, the scenes added
// here that THEIRS lacks stay, after the nearest scene before them that both
// have.

import { isPlainObject } from "../../../kit/json";
import type { ChangeItem } from "./changeList";
import { boardCardUids } from "./fingerprint";
import { keptProseOfSlot, type KeptProse } from "./keptProse";
import { affectedIds, hasKind, listOf, mapAt, mapOf, ofKind, type MergeContext, type Rec } from "./mergeContext";

/** Every per-slot list a scene brings with it. */
export const MERGED_SLOT_FIELDS = [
  "slotIds",
  "slotUids",
  "notes",
  "titles",
  "statuses",
  "sceneColors",
  "scenePurposes",
  "sceneChars",
  "slotLocations",
  "slotDateValues",
  "slotDates",
  "slotSynopses",
  "beatDescs",
  "slotChapterTags",
  "slotModes",
  "slotPovChars",
  "slotWordCounts",
  "slotSwt",
  "slotActTags",
  "slotPhotos",
  "slotCharMotivations",
  "chapterTitles",
  "slotStacks",
  "stackUids",
  "stackTitles",
  "stackNotes",
  "stackStatuses",
  "stackChars",
  "stackColors",
  "stackLocations",
  "stackPovChars",
  "stackWordCounts",
  "stackModes",
  "stackActTags",
  "stackChapterTags",
  "stackChapterExclude",
  "stackDateValues",
  "stackSynopses",
  "stackBeatDescs",
  "stackDates",
  "stackPhotos",
] as const;

const STRUCTURE_FIELDS = ["actMarkers", "actLabels", "chapterOrder", "chapterSlotOrder", "chapterColorMap", "chapterTitles"] as const;
const PHOTO_FIELDS = ["slotPhotos", "stackPhotos"] as const;

const boardsOf = (rec: Rec): Rec[] => listOf(rec.planners).filter(isPlainObject);
const countOf = (board: Rec): number => listOf(board.slotIds).length;
const uidsOf = (board: Rec): unknown[] => listOf(board.slotUids);

/** A board with its pictures: the active board's stand at the top of the record. */
function withPhotos(rec: Rec, board: Rec): Rec {
  if (board.id !== rec.activeId) return board;
  const out = { ...board };
  for (const f of PHOTO_FIELDS) if (Array.isArray(rec[f])) out[f] = rec[f];
  return out;
}

interface BoardPatch {
  theirs: Rec;
  edited: Set<number>;
  added: Set<number>;
  structure: boolean;
}

function slotIndices(item: ChangeItem): number[] {
  return (item.affected ?? []).map(Number).filter((n) => Number.isInteger(n) && n >= 0);
}

/** The ticked slot and structure rows, per board id of THEIRS. */
function gatherPatches(ctx: MergeContext): Map<string, BoardPatch> {
  const theirs = boardsOf(ctx.theirs);
  const patches = new Map<string, BoardPatch>();
  for (const item of ofKind(ctx, "slot-changed", "slot-added", "board-structure")) {
    // Rows of older lists without a board id fall back to the first board of that name.
    const board = item.boardId !== undefined ? theirs.find((b) => b.id === item.boardId) : theirs.find((b) => b.name === item.board);
    if (!board || typeof board.id !== "string") continue;
    const patch = patches.get(board.id) ?? { theirs: withPhotos(ctx.theirs, board), edited: new Set(), added: new Set(), structure: false };
    if (item.kind === "slot-changed") slotIndices(item).forEach((i) => patch.edited.add(i));
    if (item.kind === "slot-added") slotIndices(item).forEach((i) => patch.added.add(i));
    if (item.kind === "board-structure") patch.structure = true;
    patches.set(board.id, patch);
  }
  return patches;
}

/**
 * MINE's slot that THEIRS' edited slot `i` replaces: the one with its uid; else, when the board keeps MINE's
 * order (edits only), the same place, which is where the edit is written; else none (MINE's slot stays).
 */
function mineSlotFor(mine: Rec, theirs: Rec, i: number, byUid: Map<string, number>, inPlace: boolean): number | null {
  const uid = uidsOf(theirs)[i];
  const own = typeof uid === "string" && uid !== "" ? byUid.get(uid) : undefined;
  if (own !== undefined) return own;
  const unmatched = typeof uid !== "string" || uid === "" || inPlace;
  return unmatched && i < countOf(mine) ? i : null;
}

function uidIndex(board: Rec): Map<string, number> {
  const out = new Map<string, number>();
  uidsOf(board).forEach((uid, j) => {
    if (typeof uid === "string" && uid !== "" && !out.has(uid)) out.set(uid, j);
  });
  return out;
}

type SlotRef = { side: "mine" | "theirs"; i: number };

function isBlankSlot(board: Rec, j: number): boolean {
  const v = (f: string) => listOf(board[f])[j];
  return (v("slotIds") ?? null) === null && !v("titles") && !v("notes");
}

/** The slots of a board that gained scenes there: THEIRS' order, with MINE's scenes that THEIRS lacks kept in place. */
function mergedOrder(mine: Rec, theirs: Rec, patch: BoardPatch): { refs: SlotRef[]; theirsAt: Map<number, number> } {
  const mineByUid = uidIndex(mine);
  const theirUids = uidsOf(theirs);
  const theirByUid = uidIndex(theirs);
  const refs: (SlotRef & { key: string })[] = [];
  for (let i = 0; i < countOf(theirs); i++) {
    const uid = theirUids[i];
    const own = typeof uid === "string" && uid !== "" ? mineByUid.get(uid) : undefined;
    const fromTheirs = patch.edited.has(i) || patch.added.has(i) || own === undefined;
    refs.push({
      side: fromTheirs ? "theirs" : "mine",
      i: fromTheirs ? i : (own as number),
      key: typeof uid === "string" && uid !== "" ? uid : `#${i}`,
    });
  }
  const mineUids = uidsOf(mine);
  const mineTitles = listOf(mine.titles);
  const theirTitles = listOf(theirs.titles);
  let anchor = 0;
  for (let j = 0; j < countOf(mine); j++) {
    const uid = mineUids[j];
    let key: string | null = null;
    if (typeof uid === "string" && uid !== "") key = theirByUid.has(uid) ? uid : null;
    else if (isBlankSlot(mine, j)) continue;
    else if (j < countOf(theirs) && !theirUids[j] && (mineTitles[j] ?? null) === (theirTitles[j] ?? null)) key = `#${j}`;
    if (key !== null) {
      const at = refs.findIndex((r) => r.key === key);
      if (at >= 0) anchor = at + 1;
      continue;
    }
    refs.splice(anchor, 0, { side: "mine", i: j, key: `mine#${j}` });
    anchor++;
  }
  const theirsAt = new Map<number, number>();
  refs.forEach((r, out) => {
    if (r.key.startsWith("mine#")) return;
    const i = r.key.startsWith("#") ? Number(r.key.slice(1)) : (theirByUid.get(r.key) as number);
    theirsAt.set(i, out);
  });
  return { refs, theirsAt };
}

/** A structure list of THEIRS with its slot positions moved to where those slots now stand. */
function movedPositions(value: unknown, theirsAt: Map<number, number>, total: number, theirCount: number): unknown {
  const move = (p: unknown) => (typeof p === "number" ? (p >= theirCount ? total : (theirsAt.get(p) ?? p)) : p);
  if (Array.isArray(value)) return value.map(move);
  if (isPlainObject(value)) return Object.fromEntries(Object.entries(value).map(([k, v]) => [k, Array.isArray(v) ? v.map(move) : v]));
  return value;
}

function patchBoard(mineIn: Rec, patch: BoardPatch, kept: KeptProse[]): Rec {
  const theirs = patch.theirs;
  const mine = { ...mineIn };
  const byUid = uidIndex(mine);
  const inPlace = patch.added.size === 0;
  for (const i of patch.edited) {
    const j = mineSlotFor(mine, theirs, i, byUid, inPlace);
    if (j !== null) keptProseOfSlot(mine, j, theirs, i, kept);
  }

  let theirsAt: Map<number, number> | null = null;
  if (patch.added.size > 0) {
    const order = mergedOrder(mine, theirs, patch);
    theirsAt = order.theirsAt;
    for (const f of MERGED_SLOT_FIELDS) {
      if (!Array.isArray(mine[f]) && !Array.isArray(theirs[f])) continue;
      const src = { mine: listOf(mine[f]), theirs: listOf(theirs[f]) };
      mine[f] = order.refs.map((r) => src[r.side][r.i] ?? null);
    }
  } else {
    const n = countOf(mine);
    for (const i of patch.edited) {
      if (i >= countOf(theirs)) continue;
      const j = mineSlotFor(mine, theirs, i, byUid, true);
      if (j === null || j >= n) continue;
      for (const f of MERGED_SLOT_FIELDS) {
        if (!Array.isArray(mine[f]) && !Array.isArray(theirs[f])) continue;
        const list = [...listOf(mine[f])];
        while (list.length < n) list.push(null);
        list[j] = listOf(theirs[f])[i] ?? null;
        mine[f] = list;
      }
    }
  }

  if (patch.structure) {
    for (const f of STRUCTURE_FIELDS) {
      if (theirs[f] === undefined) continue;
      const positional = f === "actMarkers" || f === "chapterSlotOrder";
      mine[f] = positional && theirsAt ? movedPositions(theirs[f], theirsAt, countOf(mine), countOf(theirs)) : theirs[f];
    }
  }
  return mine;
}

function applySettings(mine: Rec, theirs: Rec): Rec {
  const out: Rec = { ...mine };
  out.backstage = theirs.backstage === true;
  out.targetWordCount = theirs.targetWordCount ?? null;
  out.targetPages = theirs.targetPages ?? null;
  if (typeof theirs.name === "string" && theirs.name.trim() !== "") out.name = theirs.name;
  out.writingStyle = theirs.writingStyle ?? mine.writingStyle ?? null;
  const their = mapOf(theirs, "compileMeta");
  out.compileMeta = { ...mapOf(mine, "compileMeta"), author: their.author ?? "", logline: their.logline ?? "" };
  if (isPlainObject(theirs.coverThumb) && typeof theirs.coverThumb.key === "string") out.coverThumb = theirs.coverThumb;
  return out;
}

/** Every card uid on a record's boards, stacked cards included. */
export function cardUidsOf(rec: Rec): Set<string> {
  return new Set(boardsOf(rec).flatMap(boardCardUids));
}

/** Hand-set speed, demand and tension of the ticked cards, and of THEIRS' cards new here when scenes came. */
export function applyCardDots(ctx: MergeContext, mineCards: ReadonlySet<string>): void {
  const uids = affectedIds(ofKind(ctx, "card-dots"));
  const theirs = mapOf(ctx.theirs, "sdtManual");
  if (hasKind(ctx, "board-new", "slot-added", "slot-changed", "board-structure")) {
    for (const uid of Object.keys(theirs)) if (!mineCards.has(uid)) uids.add(uid);
  }
  if (uids.size === 0) return;
  const dots = { ...mapAt(ctx.mine, "sdtManual") };
  for (const uid of uids) {
    if (theirs[uid] !== undefined && theirs[uid] !== null) dots[uid] = theirs[uid];
    else delete dots[uid];
  }
  ctx.mine.sdtManual = dots;
}

/** The boards; returns the prose of the writer's that the collaborator's scenes replace. */
export function applyBoards(ctx: MergeContext): KeptProse[] {
  const kept: KeptProse[] = [];
  const patches = gatherPatches(ctx);
  const settings = new Map<string, Rec>();
  const theirBoards = boardsOf(ctx.theirs);
  for (const item of ofKind(ctx, "board-settings")) {
    const board =
      item.boardId !== undefined ? theirBoards.find((b) => b.id === item.boardId) : theirBoards.find((b) => b.name === item.board);
    if (board && typeof board.id === "string") settings.set(board.id, board);
  }
  const activeId = ctx.mine.activeId;
  let boards = listOf(ctx.mine.planners).map((b) => {
    if (!isPlainObject(b) || typeof b.id !== "string") return b;
    let out: Rec = b;
    const patch = patches.get(b.id);
    if (patch) out = patchBoard(withPhotos(ctx.mine, b), patch, kept);
    const set = settings.get(b.id);
    if (set) out = applySettings(out, set);
    return out;
  });

  const have = new Set(boards.map((b) => (isPlainObject(b) ? b.id : null)));
  for (const id of affectedIds(ofKind(ctx, "board-new"))) {
    const board = theirBoards.find((b) => b.id === id);
    if (!board || have.has(id)) continue;
    boards = [...boards, { ...withPhotos(ctx.theirs, board), stickyNotes: [] }];
    have.add(id);
  }

  // The active board's pictures go back to the top of the record.
  boards = boards.map((b) => {
    if (!isPlainObject(b) || b.id !== activeId || !patches.has(b.id as string)) return b;
    for (const f of PHOTO_FIELDS) ctx.mine[f] = listOf(b[f]);
    return { ...b, slotPhotos: null, stackPhotos: null };
  });
  ctx.mine.planners = boards;
  return kept;
}
