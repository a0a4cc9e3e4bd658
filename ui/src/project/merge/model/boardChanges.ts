// Row 18 of the change list: the copy's boards, in its order. A known
// board's slots are matched to the project's by uid where both sides have
// uids, else by what they hold, else by position; what does not match is
// added, what matches with other content is edited.

import { isPlainObject } from "../../../kit/json";
import { get, has, type ChangeRows, type Sides } from "./changeRows";
import { boardCardUids, boardPrint, type BoardPrint } from "./fingerprint";
import { counted, nameList } from "./mergeTexts";
import { boardSettingsSummary, boardSlotCount } from "./slotFingerprint";

type Rec = Record<string, unknown>;

function at(board: Rec, field: string, i: number): unknown {
  const list = board[field];
  return Array.isArray(list) ? list[i] : undefined;
}

function trimmedAt(board: Rec, field: string, i: number): string {
  const v = at(board, field, i);
  return typeof v === "string" ? v.trim() : "";
}

function slotName(board: Rec, i: number): string {
  return trimmedAt(board, "titles", i) || `Scene ${i + 1}`;
}

/** A slot with no card, no stack and no title holds nothing a writer could take. */
function isEmptySlot(board: Rec, i: number): boolean {
  const kind = at(board, "slotIds", i);
  const stack = at(board, "slotStacks", i);
  return (kind === null || kind === undefined) && !(Array.isArray(stack) && stack.length > 0) && trimmedAt(board, "titles", i) === "";
}

function multiset(hashes: readonly string[]): Map<string, number> {
  const out = new Map<string, number>();
  for (const h of hashes) out.set(h, (out.get(h) ?? 0) + 1);
  return out;
}

function takeOne(set: Map<string, number>, h: string): boolean {
  const n = set.get(h) ?? 0;
  if (n === 0) return false;
  set.set(h, n - 1);
  return true;
}

/** The copy's slots sorted into added and edited against the project's board (and what was sent of it). */
function sortSlots(board: Rec, theirs: BoardPrint, base: BoardPrint, sent: BoardPrint | undefined): { added: number[]; edited: number[] } {
  const added: number[] = [];
  const edited: number[] = [];
  const uids = board.slotUids;
  const byUid = Object.keys(base.slotHashByUid).length > 0 && Array.isArray(uids);
  const unmatched = multiset(base.slotHashes);
  const unmatchedSent = multiset(sent?.slotHashes ?? []);
  for (let i = 0; i < theirs.slotCount; i++) {
    const h = theirs.slotHashes[i];
    if (byUid) {
      const uid = uids[i];
      if (typeof uid === "string") {
        if (has(base.slotHashByUid, uid)) {
          // Unchanged there since sending: the difference is an edit made here.
          if (get(base.slotHashByUid, uid) !== h && get(sent?.slotHashByUid, uid) !== h) edited.push(i);
        } else if (get(sent?.slotHashByUid, uid) !== h && !isEmptySlot(board, i)) {
          added.push(i);
        }
      } else if (!takeOne(unmatched, h) && !takeOne(unmatchedSent, h) && !isEmptySlot(board, i)) {
        added.push(i);
      }
    } else if (i < base.slotCount) {
      if (base.slotHashes[i] !== h && sent?.slotHashes[i] !== h) edited.push(i);
    } else if (sent?.slotHashes[i] !== h && !isEmptySlot(board, i)) {
      added.push(i);
    }
  }
  return { added, edited };
}

/** Where each card uid of a board sits, named as the change list names a card. */
function cardNames(board: Rec): Map<string, string> {
  const out = new Map<string, string>();
  const n = boardSlotCount(board);
  for (let i = 0; i < n; i++) {
    const uid = at(board, "slotUids", i);
    if (typeof uid === "string") out.set(uid, slotName(board, i));
    const stack = at(board, "stackUids", i);
    if (!Array.isArray(stack)) continue;
    const titles = at(board, "stackTitles", i);
    stack.forEach((u, k) => {
      if (typeof u !== "string") return;
      const own = Array.isArray(titles) && typeof titles[k] === "string" ? (titles[k] as string).trim() : "";
      out.set(u, own || `${slotName(board, i)}, card ${k + 2}`);
    });
  }
  return out;
}

function structureDiffers(a: BoardPrint, b: BoardPrint): boolean {
  return (
    a.actMarkersJson !== b.actMarkersJson ||
    a.actLabelsJson !== b.actLabelsJson ||
    a.structureMarkersJson !== b.structureMarkersJson ||
    a.structureLabelsJson !== b.structureLabelsJson ||
    a.chapterStructureHash !== b.chapterStructureHash
  );
}

function settingsDiffer(theirs: BoardPrint, other: BoardPrint): boolean {
  return theirs.settingsHash !== other.settingsHash || (theirs.coverKey !== null && theirs.coverKey !== other.coverKey);
}

function knownBoardRows(sides: Sides, rows: ChangeRows, board: Rec, theirs: BoardPrint, base: BoardPrint): void {
  const sent = sides.sent === null ? undefined : get(sides.sent.planners, theirs.id);
  const where = { board: theirs.name.trim() || base.name, boardId: theirs.id };
  const { added, edited } = sortSlots(board, theirs, base, sent);
  const names = (slots: number[]) => nameList(slots.map((i) => slotName(board, i)));
  if (added.length > 0) {
    rows.add("slot-added", `${counted(added.length, "scene")} added`, { ...where, detail: names(added), affected: added.map(String) });
  }
  if (edited.length > 0) {
    rows.add("slot-changed", `${counted(edited.length, "scene")} edited`, {
      ...where,
      detail: names(edited),
      affected: edited.map(String),
    });
  }
  const known = new Set(sides.base.cardUids);
  const dotted: string[] = [];
  for (const uid of boardCardUids(board)) {
    if (!known.has(uid)) continue;
    const h = get(sides.t.sdtManualHashes, uid);
    if (h === get(sides.base.sdtManualHashes, uid)) continue;
    if (sides.sent !== null && get(sides.sent.sdtManualHashes, uid) === h) continue;
    dotted.push(uid);
  }
  if (dotted.length > 0) {
    const named = cardNames(board);
    rows.add("card-dots", `Hand-set dots on ${counted(dotted.length, "scene")}`, {
      ...where,
      detail: nameList(dotted.map((u) => named.get(u) ?? "A card")),
      affected: dotted,
    });
  }
  if (settingsDiffer(theirs, base) && !(sent && !settingsDiffer(theirs, sent) && theirs.coverKey === sent.coverKey)) {
    rows.add("board-settings", "Board settings changed", { ...where, detail: boardSettingsSummary(board) });
  }
  if (structureDiffers(theirs, base) && !(sent && !structureDiffers(theirs, sent))) {
    rows.add("board-structure", "Act and chapter structure changed", where);
  }
}

/** True when the whole board was sent as the copy still holds it, so it was deleted here since. */
function boardSentAsIs(theirs: BoardPrint, sent: BoardPrint | undefined): boolean {
  return (
    sent !== undefined &&
    sent.settingsHash === theirs.settingsHash &&
    sent.slotHashes.length === theirs.slotHashes.length &&
    sent.slotHashes.every((h, i) => h === theirs.slotHashes[i])
  );
}

/** The rows of every board of the copy, in its order. */
export function boardRows(sides: Sides, rows: ChangeRows): void {
  const boards = (Array.isArray(sides.theirs.planners) ? sides.theirs.planners : []).filter(isPlainObject);
  for (const board of boards) {
    const theirs = get(sides.t.planners, typeof board.id === "string" ? board.id : "") ?? boardPrint(board);
    const base = get(sides.base.planners, theirs.id);
    if (base === undefined) {
      if (boardSentAsIs(theirs, sides.sent === null ? undefined : get(sides.sent.planners, theirs.id))) continue;
      rows.add("board-new", "Whole board added", {
        board: theirs.name,
        boardId: theirs.id,
        detail: counted(theirs.slotCount, "scene"),
        affected: [theirs.id],
      });
    } else {
      knownBoardRows(sides, rows, board, theirs, base);
    }
  }
}
