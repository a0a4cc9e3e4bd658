// What a scene card shows, read from one slot of the board: plain values, so
// a card is drawn again only when one of them changed. Also the card's texts
// that depend on its kind, style and view.

import { parseCardColor, type CardColor } from "./parseCardColor";
import { type Board, DEFAULT_ACT_ZONES, trackTitleAt, ORPHAN_SCENES, type WritingStyle } from "./board";
import { BLANK_SCENE_CARD, CHAPTER_HEADER, NOTE_LIST, PHOTO_CARD, isSpecialKind, type CardKind } from "./cardKinds";
import type { TechniqueSummary } from "./readBoardIntoPage";
import type { PhotoRecord } from "./photoRecord";
import { isPlainObject } from "../../kit/json";
import { isCardHeight } from "./trackHeights";
import { GROUP_LABEL, normalizeWritingStyle } from "../../writer/model";

/** The card height of a track: everything, the essentials, or the title and notes only. */
export type CardHeight = "full" | "mini" | "compact";

/** How a card is drawn in its place. */
export interface CardView {
  compact: boolean;
  mini: boolean;
  orphanLane: boolean;
}

/** The view flags of a card at a height, in a lane (Orphan Scenes cards are always compact). */
export function cardViewOf(height: CardHeight, orphanLane: boolean): CardView {
  return { compact: height !== "full" || orphanLane, mini: height === "mini" && !orphanLane, orphanLane };
}

/** A track's card height: its own entry, else the master height. */
export function trackHeightOf(board: Board, key: number, master: CardHeight): CardHeight {
  const own: unknown = board.trackHeights?.[String(key)];
  return isCardHeight(own) ? own : master;
}

/** What one scene card shows. */
export interface CardData {
  slot: number;
  kind: CardKind | null;
  uid: string | null;
  kindName: string;
  categoryName: string;
  library: boolean;
  /** The Speed word in force: the scene's own, else the card's. */
  speed: string | null;
  /** The Demand word in force. */
  demand: string | null;
  /** The Tension number in force. */
  tension: number | null;
  title: string;
  note: string;
  synopsis: string;
  /** A Photo Card's picture, or null. */
  photo: PhotoRecord | null;
  beatDesc: string;
  status: string | null;
  color: CardColor | null;
  chars: readonly string[];
  pov: string | null;
  location: string | null;
  chapter: string | null;
  chapterColor: string | null;
  chapterNumber: number | null;
  act: string | null;
  actZones: readonly string[];
  wordTarget: number | null;
  mode: "writing" | "research";
  style: WritingStyle;
  stackCount: number;
  /** True for a card in the Orphan Scenes track. */
  orphanScene: boolean;
}

function str(v: unknown): string {
  return typeof v === "string" ? v : "";
}

// The board was checked when read; the stored record is handed on as it is so cards compare it by identity.
function photoAt(v: unknown): PhotoRecord | null {
  return isPlainObject(v) && typeof v.dataUrl === "string" ? (v as unknown as PhotoRecord) : null;
}

function strOrNull(v: unknown): string | null {
  return typeof v === "string" && v !== "" ? v : null;
}

/** The writing style in force for a slot: its track's, else the board's, else "book". */
export function slotStyle(board: Board, slot: number): WritingStyle {
  return styleOfTrack(board, trackTitleAt(board, slot));
}

function styleOfTrack(board: Board, track: string | null): WritingStyle {
  return normalizeWritingStyle(track !== null ? board.trackStyles?.[track] : null) ?? normalizeWritingStyle(board.writingStyle) ?? "book";
}

/** Where a card takes its chapter's colour and number from. */
export interface ChapterLookup {
  color: (name: string) => string;
  number: (name: string) => number | null;
}

/** The card data of one slot; `summary` is the card's display record when known; chapter colours and numbers come from the caller. */
export function cardDataAt(board: Board, slot: number, summary: TechniqueSummary | undefined, chapters: ChapterLookup): CardData {
  return cardDataIn(board, slot, summary, chapters, trackTitleAt(board, slot));
}

/** The track title of every slot, in one pass. */
function trackTitlesOf(board: Board): (string | null)[] {
  const titles = board.chapterTitles ?? [];
  const out = new Array<string | null>(board.slotIds.length);
  let track: string | null = null;
  for (let i = 0; i < out.length; i++) {
    const t = titles[i];
    if (t !== null && t !== undefined) track = t;
    out[i] = track;
  }
  return out;
}

/**
 * The card data of every slot of a board. A slot whose card shows the same as
 * in `previous` keeps that record, so only the cards that changed are drawn
 * again, and nothing here grows faster than the board.
 */
export function cardDataList(
  board: Board,
  summaryOf: (slot: number) => TechniqueSummary | undefined,
  chapters: ChapterLookup,
  previous: readonly CardData[] = [],
): CardData[] {
  const tracks = trackTitlesOf(board);
  return board.slotIds.map((_, slot) => {
    const next = cardDataIn(board, slot, summaryOf(slot), chapters, tracks[slot]);
    const before = previous[slot];
    return before !== undefined && sameCardData(before, next) ? before : next;
  });
}

function cardDataIn(
  board: Board,
  slot: number,
  summary: TechniqueSummary | undefined,
  chapters: ChapterLookup,
  track: string | null,
): CardData {
  const kind = (board.slotIds[slot] ?? null) as CardKind | null;
  const stack = board.slotStacks?.[slot];
  const stackCount = (kind !== null ? 1 : 0) + (Array.isArray(stack) ? stack.length : 0);
  const chapter = strOrNull(board.slotChapterTags?.[slot]);
  const note = str(board.notes?.[slot]);
  const chars = board.sceneChars?.[slot];
  const target = (board.slotWordCounts as unknown[] | undefined)?.[slot];
  const swt = board.slotSwt?.[slot] ?? null;
  const library = typeof kind === "number" && !isSpecialKind(kind);
  return {
    slot,
    kind,
    uid: strOrNull(board.slotUids?.[slot]),
    kindName: summary?.name ?? (kind === null ? "" : library ? "Library card" : "Card"),
    categoryName: summary?.categoryName ?? "",
    library,
    speed: swt?.s ?? summary?.pacingDelta ?? null,
    demand: swt?.w ?? summary?.cognitiveLoad ?? null,
    tension: swt?.t ?? summary?.powerSuspense ?? null,
    title: str(board.titles?.[slot]),
    note,
    synopsis: str((board.slotSynopses as unknown[] | undefined)?.[slot]),
    photo: photoAt((board.slotPhotos as unknown[] | null | undefined)?.[slot]),
    beatDesc: str(board.beatDescs?.[slot]),
    status: strOrNull(board.statuses?.[slot]),
    color: parseCardColor(board.sceneColors?.[slot] ?? null),
    chars: Array.isArray(chars) ? chars.filter((c): c is string => typeof c === "string") : [],
    pov: strOrNull((board.slotPovChars as unknown[] | undefined)?.[slot]),
    location: strOrNull(board.slotLocations?.[slot]),
    chapter,
    chapterColor: chapter ? chapters.color(chapter) : null,
    chapterNumber: chapter ? chapters.number(chapter) : null,
    act: strOrNull((board.slotActTags as unknown[] | undefined)?.[slot]),
    actZones: board.actZones && board.actZones.length > 0 ? board.actZones : DEFAULT_ACT_ZONES,
    wordTarget: typeof target === "number" && target > 0 ? target : null,
    mode: board.slotModes?.[slot] === "research" ? "research" : "writing",
    style: styleOfTrack(board, track),
    stackCount,
    orphanScene: track === ORPHAN_SCENES,
  };
}

/** True when two card data records show the same: plain values by identity, lists and records by content. */
export function sameCardData(a: CardData, b: CardData): boolean {
  if (a === b) return true;
  for (const key of Object.keys(a) as (keyof CardData)[]) {
    const x = a[key];
    const y = b[key];
    if (x === y) continue;
    if (typeof x === "object" && typeof y === "object" && x !== null && y !== null) {
      if (JSON.stringify(x) !== JSON.stringify(y)) return false;
    } else return false;
  }
  return true;
}

/** The label of a slot: the board's numbering when given, else the slot number plus one as two digits. */
export function slotLabel(slot: number, label?: string | null): string {
  if (typeof label === "string" && label !== "") return label;
  return String(slot + 1).padStart(2, "0");
}

/** The title field's placeholder. */
export function titlePlaceholder(kind: CardKind | null, stackCount: number, style: WritingStyle): string {
  if (kind === CHAPTER_HEADER) return "Chapter name…";
  if (kind === PHOTO_CARD) return "photo title…";
  if (kind === NOTE_LIST) return "list title…";
  if (stackCount > 1) return "stack title…";
  return style === "script" ? "scene title…" : "beat title…";
}

/** The synopsis field's placeholder: the prose's first 100 characters, else the invitation to write. */
export function synopsisPlaceholder(noteText: string, style: WritingStyle, editsSynopsis: boolean): string {
  if (!editsSynopsis) return "stack notes…";
  const text = noteText.replace(/\s+/g, " ").trim();
  if (text !== "") return text.slice(0, 100);
  return style === "script" ? "Scene synopsis, or expand to write…" : "Beat Synopsis, or expand to write…";
}

/** How many ghost cards show behind a stack: one for two cards, two from three on. */
export function ghostCount(stackCount: number): number {
  return Math.max(0, Math.min(2, stackCount - 1));
}

/** A target word count typed on the card: a positive whole number, else null. */
export function parseWordTarget(text: string): number | null {
  const t = text.trim();
  if (!/^\d+$/.test(t)) return null;
  const n = Number(t);
  return Number.isSafeInteger(n) && n > 0 ? n : null;
}

/** The card-type footer's name and the line under it. */
export function kindFooter(data: Pick<CardData, "kind" | "kindName" | "categoryName" | "library">): { name: string; sub: string } {
  if (data.kind === BLANK_SCENE_CARD) return { name: "Blank Scene Card", sub: "manual" };
  if (!data.library) return { name: data.kindName, sub: "" };
  return { name: data.kindName, sub: data.categoryName };
}

/** The chapter word of a style, one and many. */
export function groupWord(style: WritingStyle): { one: string; many: string } {
  return GROUP_LABEL[style] ?? GROUP_LABEL.book;
}

/** The title of a card for dialogs and the Beat Writer: its title, else its kind's name, else the fallback. */
export function cardTitleOr(data: Pick<CardData, "title" | "kindName" | "library">, fallback: string): string {
  if (data.title.trim() !== "") return data.title;
  if (data.library && data.kindName) return data.kindName;
  return fallback;
}
