// What one slot of a board holds, as one hash, and a board's settings as the
// merge compares and describes them. Uids are left out of the slot hash: a
// slot is matched by its uid, then compared by what it holds.

import { STYLE_LABEL, isScriptHtml, type WritingStyle } from "../../../writer/model";
import { isPlainObject } from "../../../kit/json";
import { textHash, valueText } from "./hashes";

const SEP = "\u0000";

const RAW_HEAD = ["slotIds", "notes", "titles", "statuses", "sceneColors"] as const;
const VALUE_HEAD = ["scenePurposes", "sceneChars"] as const;
const RAW_MIDDLE = ["slotLocations", "slotDateValues", "slotDates", "slotSynopses", "beatDescs", "slotChapterTags"] as const;
const STACK_LISTS = [
  "slotStacks",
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
] as const;
const STACK_TAIL = ["stackSynopses", "stackBeatDescs", "stackDates"] as const;

type BoardLike = Record<string, unknown>;

function at(board: BoardLike, field: string, i: number): unknown {
  const list = board[field];
  return Array.isArray(list) ? list[i] : undefined;
}

function raw(v: unknown): string {
  if (v === null || v === undefined) return "";
  return typeof v === "string" ? v : valueText(v);
}

/** A stack list whose entries are all null (or that is absent) counts as null. */
function stackEntry(v: unknown): unknown {
  if (!Array.isArray(v)) return v ?? null;
  return v.every((x) => x === null || x === undefined) ? null : v;
}

/** The fingerprint of slot `i` of a board: everything the slot's cards hold, except their uids. */
export function slotFingerprint(board: BoardLike, i: number): string {
  const parts: string[] = [];
  for (const f of RAW_HEAD) parts.push(raw(at(board, f, i)));
  for (const f of VALUE_HEAD) parts.push(valueText(at(board, f, i)));
  for (const f of RAW_MIDDLE) parts.push(raw(at(board, f, i)));
  parts.push(at(board, "slotModes", i) === "research" ? "research" : "writing");
  parts.push(raw(at(board, "slotPovChars", i)), raw(at(board, "slotWordCounts", i)));
  parts.push(valueText(at(board, "slotSwt", i)));
  parts.push(raw(at(board, "slotActTags", i)));
  parts.push(at(board, "slotPhotos", i) ? "1" : "0");
  parts.push(valueText(at(board, "slotCharMotivations", i)));
  parts.push(raw(at(board, "chapterTitles", i)));
  for (const f of STACK_LISTS) parts.push(valueText(stackEntry(at(board, f, i))));
  const kinds = at(board, "slotStacks", i);
  const photos = at(board, "stackPhotos", i);
  const flags = Array.isArray(kinds) ? kinds.map((_, k) => (Array.isArray(photos) && photos[k] ? "1" : "0")) : [];
  parts.push(valueText(flags.includes("1") ? flags : null));
  const tail = STACK_TAIL.map((f) => stackEntry(at(board, f, i)));
  if (tail.some((v) => v !== null)) for (const v of tail) parts.push(valueText(v));
  return textHash(parts.join(SEP));
}

/** The number of slots of a board (its list of cards). */
export function boardSlotCount(board: BoardLike): number {
  return Array.isArray(board.slotIds) ? board.slotIds.length : 0;
}

/** A board's own settings as the merge compares them. */
export interface BoardSettings {
  backstage: boolean;
  words: number | null;
  pages: number | null;
  name: string;
  style: string;
  author: string;
  logline: string;
}

function anyScriptNote(board: BoardLike): boolean {
  const notes = board.notes;
  if (Array.isArray(notes) && notes.some((n) => typeof n === "string" && isScriptHtml(n))) return true;
  const stacks = board.stackNotes;
  return Array.isArray(stacks) && stacks.some((l) => Array.isArray(l) && l.some((n) => typeof n === "string" && isScriptHtml(n)));
}

function trimmedText(v: unknown): string {
  return typeof v === "string" ? v.trim() : "";
}

function numberOrNull(v: unknown): number | null {
  return typeof v === "number" && Number.isFinite(v) ? v : null;
}

/** The settings of a board: Backstage, targets, name, writing style (screenplay notes say script), author and logline. */
export function boardSettings(board: BoardLike): BoardSettings {
  const meta = isPlainObject(board.compileMeta) ? board.compileMeta : {};
  const style =
    typeof board.writingStyle === "string" && board.writingStyle !== "" ? board.writingStyle : anyScriptNote(board) ? "script" : "book";
  return {
    backstage: board.backstage === true,
    words: numberOrNull(board.targetWordCount),
    pages: numberOrNull(board.targetPages),
    name: typeof board.name === "string" ? board.name : "",
    style,
    author: trimmedText(meta.author),
    logline: trimmedText(meta.logline),
  };
}

/** The cover thumbnail's key, or null. */
export function coverKey(board: BoardLike): string | null {
  const cover = board.coverThumb;
  return isPlainObject(cover) && typeof cover.key === "string" ? cover.key : null;
}

/** The board's settings in words, as the change list and the comparison show them. */
export function boardSettingsSummary(board: BoardLike): string {
  const s = boardSettings(board);
  const parts: string[] = [];
  if (s.name !== "") parts.push(`Called "${s.name}"`);
  parts.push(`Written as ${STYLE_LABEL[s.style as WritingStyle] ?? s.style}`);
  parts.push(s.backstage ? "Backstage (kept out of the manuscript)" : "Part of the manuscript");
  parts.push(s.words !== null ? `Word target ${s.words.toLocaleString("en-US")}` : "No word target");
  if (s.pages !== null) parts.push(`Page target ${s.pages}`);
  if (s.author !== "") parts.push(`Author ${s.author}`);
  if (s.logline !== "") parts.push(`In a sentence: ${s.logline}`);
  parts.push(coverKey(board) !== null || isPlainObject(board.coverThumb) ? "Has a cover" : "No cover");
  return parts.join(". ");
}
