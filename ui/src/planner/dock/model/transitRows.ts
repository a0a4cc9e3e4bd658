// The Transit tab's rows, derived from the parked entries and the boards
// (never stored): where each parked card sits now, what it shows, and the
// text its search runs over.

import { cardChapter, chapterColor, fieldOf, type Board, type CardKind } from "../../model";
import type { TransitEntry } from "./transitEntries";

/** One stacked card of a parked slot card. */
export interface TransitStackRow {
  position: number;
  kind: CardKind | null;
  title: string;
  summary: string;
}

/** One parked card as the Transit tab shows it. */
export interface TransitRow {
  entryId: string;
  uid: string;
  boardId: string;
  boardName: string;
  /** The track title at or before the slot, or null. */
  track: string | null;
  slot: number;
  stack: number | null;
  kind: CardKind | null;
  title: string;
  summary: string;
  chapter: string | null;
  bandColor: string | null;
  stacked: TransitStackRow[];
  /** Names of the boards holding the card or one of its copies. */
  onBoards: string[];
  /** Names of the other boards holding its copies. */
  copiesOn: string[];
  searchText: string;
}

/** The name of a card kind, if known (the card cache). */
export type KindName = (kind: CardKind | null) => string | undefined;

function str(v: unknown): string {
  return typeof v === "string" ? v : "";
}

function names(v: unknown): string[] {
  if (typeof v === "string") return v === "" ? [] : [v];
  return Array.isArray(v) ? v.filter((x): x is string => typeof x === "string" && x !== "") : [];
}

function stripTags(html: string): string {
  return html.replace(/<[^>]*>/g, " ");
}

const HEX = /^#[0-9a-f]{3,8}$/i;

/** Where each uid first sits: primaries of every board before stacked cards. */
export interface UidPlace {
  board: Board;
  slot: number;
  stack: number | null;
}

/** An index of every uid's first place, built once for many lookups. */
export function uidPlaces(boards: readonly Board[]): Map<string, UidPlace> {
  const out = new Map<string, UidPlace>();
  for (const board of boards) {
    (board.slotUids ?? []).forEach((u, slot) => {
      if (typeof u === "string" && u !== "" && !out.has(u)) out.set(u, { board, slot, stack: null });
    });
  }
  for (const board of boards) {
    (board.stackUids ?? []).forEach((list, slot) => {
      if (!Array.isArray(list)) return;
      list.forEach((u, stack) => {
        if (typeof u === "string" && u !== "" && !out.has(u)) out.set(u, { board, slot, stack });
      });
    });
  }
  return out;
}

function trackAt(board: Board, slot: number): string | null {
  const titles = board.chapterTitles ?? [];
  for (let i = Math.min(slot, titles.length - 1); i >= 0; i--)
    if (typeof titles[i] === "string" && titles[i] !== "") return titles[i] as string;
  return null;
}

function cardTitle(title: unknown, kind: CardKind | null, kindName: KindName): string {
  const own = str(title).trim();
  if (own !== "") return own;
  return kindName(kind) || "Untitled";
}

function rowOf(entry: TransitEntry, at: UidPlace, places: Map<string, UidPlace>, kindName: KindName): TransitRow {
  const { board, slot, stack } = at;
  const field = (name: Parameters<typeof fieldOf>[1]) => fieldOf(board, name)[slot];
  const stackField = (name: Parameters<typeof fieldOf>[1], j: number) => {
    const list = fieldOf(board, name)[slot];
    return Array.isArray(list) ? list[j] : null;
  };
  const onSlot = stack === null;
  const kind = (onSlot ? field("slotIds") : stackField("slotStacks", stack)) as CardKind | null;
  const title = cardTitle(onSlot ? field("titles") : stackField("stackTitles", stack), kind, kindName);
  const summary = str(onSlot ? field("slotSynopses") : stackField("stackSynopses", stack));
  const chapter = onSlot ? str(field("slotChapterTags")) || null : cardChapter(board, slot, stack);
  const own = str(onSlot ? field("sceneColors") : stackField("stackColors", stack));
  const bandColor = HEX.test(own) ? own : chapter !== null ? chapterColor(board, chapter) : null;
  const track = trackAt(board, slot);

  const stacked: TransitStackRow[] = [];
  const words: string[] = [board.name, track ?? "", title, kindName(kind) ?? "", chapter ?? ""];
  if (onSlot) {
    words.push(stripTags(str(field("notes"))), summary, str(field("beatDescs")), ...names(field("sceneChars")));
    words.push(str(field("slotPovChars")), ...names(field("slotLocations")));
    const kinds = field("slotStacks");
    const n = Array.isArray(kinds) ? kinds.length : 0;
    for (let j = 0; j < n; j++) {
      const k = (stackField("slotStacks", j) ?? null) as CardKind | null;
      const t = cardTitle(stackField("stackTitles", j), k, kindName);
      stacked.push({ position: j, kind: k, title: t, summary: str(stackField("stackSynopses", j)) });
      words.push(str(stackField("stackTitles", j)), stripTags(str(stackField("stackNotes", j))), kindName(k) ?? "");
      words.push(...names(stackField("stackChars", j)), ...names(stackField("stackLocations", j)), str(stackField("stackChapterTags", j)));
    }
  } else {
    words.push(stripTags(str(stackField("stackNotes", stack))), summary, str(stackField("stackBeatDescs", stack)));
    words.push(
      ...names(stackField("stackChars", stack)),
      str(stackField("stackPovChars", stack)),
      ...names(stackField("stackLocations", stack)),
    );
  }

  const onBoards = new Set<string>([board.name]);
  const copiesOn: string[] = [];
  for (const c of entry.copies) {
    const p = typeof c === "string" ? places.get(c) : undefined;
    if (!p) continue;
    onBoards.add(p.board.name);
    if (p.board.id !== board.id && !copiesOn.includes(p.board.name)) copiesOn.push(p.board.name);
  }
  return {
    entryId: entry.id,
    uid: entry.uid,
    boardId: board.id,
    boardName: board.name,
    track,
    slot,
    stack,
    kind,
    title,
    summary,
    chapter,
    bandColor,
    stacked,
    onBoards: [...onBoards],
    copiesOn,
    searchText: words
      .filter((w) => w !== "")
      .join(" ")
      .toLowerCase(),
  };
}

/** The rows of the entries whose card is on some board, in the order of parking. */
export function transitRows(entries: readonly TransitEntry[], boards: readonly Board[], kindName: KindName): TransitRow[] {
  const places = uidPlaces(boards);
  const out: TransitRow[] = [];
  for (const e of entries) {
    const at = places.get(e.uid);
    if (at) out.push(rowOf(e, at, places, kindName));
  }
  return out;
}

/** The rows whose search text holds every word of `query` (in any order). */
export function searchTransit(rows: readonly TransitRow[], query: string): TransitRow[] {
  const words = query
    .toLowerCase()
    .split(/\s+/)
    .filter((w) => w !== "");
  if (words.length === 0) return [...rows];
  return rows.filter((r) => words.every((w) => r.searchText.includes(w)));
}

/** The kinds of the listed cards the cache does not know yet, each once. */
export function unknownKinds(rows: readonly TransitRow[], known: (kind: CardKind) => boolean): CardKind[] {
  const out: CardKind[] = [];
  for (const r of rows) {
    for (const k of [r.kind, ...r.stacked.map((s) => s.kind)]) if (k !== null && !known(k) && !out.includes(k)) out.push(k);
  }
  return out;
}
