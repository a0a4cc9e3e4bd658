// Reading a board record that came from a file or from browser storage: every
// value is checked against its field, ids are checked before they can name a
// side file or a storage key, and every per-slot array is realigned to the
// slot count.

import { isSafeId, newUuid } from "../../kit/ids";
import {
  DEFAULT_ACT_ZONES,
  DEFAULT_BOARD_NAME,
  ORPHAN_SCENES,
  defaultActMarkers,
  type Board,
  type ChapterBeatRef,
  type StoryMarker,
  type SlotSwt,
  type WritingStyle,
  setField,
} from "./board";
import { isLevelWord, isSpeedWord } from "../../library/sdt";
import { PER_SLOT_FIELDS, type FieldValueKind, type PerSlotField } from "./perSlotFields";
import { normaliseTrackHeights } from "./trackHeights";
import { isPlainObject } from "../../kit/json";
import { BLANK_SCENE_CARD, isCardKind } from "./cardKinds";
import { checkBeatIds } from "./checkBeatIds";
import { checkPhotoRecord } from "./photoRecord";
import { normalizeWritingStyle } from "../../writer/model";

/** What kind of id a check replaced. */
export type ReplacedIdKind = "board" | "card" | "beat";

/** Options of `normaliseBoard`. */
export interface NormaliseBoardOptions {
  /** Makes fresh ids (boards, card uids, beat ids). */
  newId?: () => string;
  /** Hears every id that failed the check and the id that replaced it. */
  onIdReplaced?: (kind: ReplacedIdKind, old: unknown, next: string) => void;
  /** Card uids already used on other boards of the project; a repeated uid gets a fresh one. */
  seenUids?: Set<string>;
  /** Hears a repair of the track titles: Orphan Scenes entries cleared and entries cut past the last slot. */
  onTitlesRepaired?: (orphansCleared: number, cut: number) => void;
}

const DATE_TEXT = /^\d{4}-\d{2}-\d{2}$/;
const OLD_BOARD_NAME = "My Story";

function isEmptyValue(v: unknown, f: PerSlotField): boolean {
  return v === null || v === undefined || v === f.empty;
}

function finite(v: unknown): v is number {
  return typeof v === "number" && Number.isFinite(v);
}

function clampInt(v: number, lo: number, hi: number): number {
  return Math.min(hi, Math.max(lo, Math.round(v)));
}

function texts(v: unknown): string[] {
  return Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : [];
}

/** One value of a field, checked (uids and kinds are handled by the caller). */
function checkValue(kind: FieldValueKind, v: unknown, ctx: Ctx, stackEntry: boolean): unknown {
  switch (kind) {
    case "kind":
      return isCardKind(v) ? v : null;
    case "uid":
      return typeof v === "string" ? v : null;
    case "html":
      return typeof v === "string" ? checkBeatIds(v, ctx.newId, (old, next) => ctx.report("beat", old, next)) : null;
    case "text":
      return typeof v === "string" ? v : null;
    case "names":
      return Array.isArray(v) ? texts(v) : null;
    case "photo":
      return checkPhotoRecord(v);
    case "motivations": {
      if (!isPlainObject(v)) return null;
      const out: Record<string, Record<string, unknown>[]> = {};
      for (const [name, list] of Object.entries(v)) {
        if (Array.isArray(list)) out[name] = list.filter(isPlainObject);
      }
      return out;
    }
    case "purpose": {
      if (!isPlainObject(v)) return null;
      const t = (x: unknown) => (typeof x === "string" ? x : null);
      return { ...v, goal: t(v.goal), conflict: t(v.conflict), outcome: t(v.outcome) };
    }
    case "count":
      return finite(v) ? Math.max(0, v) : null;
    case "mode":
      if (v === "research") return "research";
      return stackEntry ? (v === "writing" ? "writing" : null) : "writing";
    case "swt": {
      // Speed and Demand are words, Tension a number; anything else is dropped.
      if (!isPlainObject(v)) return null;
      const out: SlotSwt = {};
      if (isSpeedWord(v.s)) out.s = v.s;
      if (isLevelWord(v.w)) out.w = v.w;
      if (finite(v.t)) out.t = v.t;
      return Object.keys(out).length > 0 ? out : null;
    }
    case "flag":
      return v === true ? true : null;
  }
}

/** True when a stack entry holds something (checked without replacing ids). */
function hasEntry(f: PerSlotField, v: unknown, ctx: Ctx): boolean {
  if (v === null || v === undefined || f.value === "mode") return false;
  return f.value === "html" ? typeof v === "string" : checkValue(f.value, v, ctx, true) !== null;
}

interface Ctx {
  newId: () => string;
  report: (kind: ReplacedIdKind, old: unknown, next: string) => void;
  seen: Set<string>;
}

/** The slot count: `slotIds`, grown to cover content that other fields hold past it, so no words are lost. */
function slotCountOf(raw: Record<string, unknown>): number {
  const ids = raw.slotIds as unknown[];
  let n = ids.length;
  for (const f of PER_SLOT_FIELDS) {
    const arr = raw[f.name];
    if (!Array.isArray(arr) || arr.length <= n) continue;
    for (let i = arr.length - 1; i >= n; i--) {
      const v = arr[i];
      if (f.value === "uid" || f.value === "mode") break;
      const has = f.scope === "stack" ? Array.isArray(v) && v.length > 0 : !isEmptyValue(v, f);
      if (has) {
        n = i + 1;
        break;
      }
    }
  }
  return n;
}

/** A uid for a placed card: the stored one when safe and not yet used, else a fresh one. */
function cardUid(v: unknown, ctx: Ctx): string {
  if (isSafeId(v) && !ctx.seen.has(v)) {
    ctx.seen.add(v);
    return v;
  }
  const next = ctx.newId();
  if (v !== null && v !== undefined) ctx.report("card", v, next);
  ctx.seen.add(next);
  return next;
}

function normaliseSlots(raw: Record<string, unknown>, out: Board, n: number, ctx: Ctx): void {
  const src = (name: string): unknown[] => (Array.isArray(raw[name]) ? (raw[name] as unknown[]) : []);
  // Slot fields first; the cards and their uids decide what the stacks need.
  for (const f of PER_SLOT_FIELDS) {
    if (f.scope !== "slot" || f.name === "slotUids") continue;
    const from = src(f.name);
    const arr = new Array<unknown>(n);
    for (let i = 0; i < n; i++) arr[i] = checkValue(f.value, from[i], ctx, false) ?? f.empty;
    setField(out, f.name, arr);
  }
  const ids = out.slotIds;
  const uidsIn = src("slotUids");
  out.slotUids = ids.map((kind, i) => (kind === null ? null : cardUid(uidsIn[i], ctx)));

  // Stacks: the length at each slot is the kinds' length, grown to cover content other stack fields hold.
  const stackFields = PER_SLOT_FIELDS.filter((f) => f.scope === "stack" && f.name !== "slotStacks" && f.name !== "stackUids");
  const kindsIn = src("slotStacks");
  const stackUidsIn = src("stackUids");
  const stacks: (number[] | null)[] = new Array(n);
  const stackUids: (string[] | null)[] = new Array(n);
  const lengths = new Array<number>(n);
  for (let i = 0; i < n; i++) {
    const kinds = Array.isArray(kindsIn[i]) ? (kindsIn[i] as unknown[]) : [];
    let k = kinds.length;
    for (const f of stackFields) {
      const list = src(f.name)[i];
      if (!Array.isArray(list)) continue;
      for (let j = list.length - 1; j >= k; j--) {
        if (hasEntry(f, list[j], ctx)) {
          k = j + 1;
          break;
        }
      }
    }
    lengths[i] = k;
    if (k === 0) {
      stacks[i] = null;
      stackUids[i] = null;
      continue;
    }
    const us = Array.isArray(stackUidsIn[i]) ? (stackUidsIn[i] as unknown[]) : [];
    const ks = new Array<number>(k);
    const uids = new Array<string>(k);
    for (let j = 0; j < k; j++) {
      // A stacked card is never empty: an unreadable kind becomes a Blank Scene Card so its prose stays.
      ks[j] = isCardKind(kinds[j]) ? (kinds[j] as number) : BLANK_SCENE_CARD;
      uids[j] = cardUid(us[j], ctx);
    }
    stacks[i] = ks;
    stackUids[i] = uids;
  }
  out.slotStacks = stacks;
  out.stackUids = stackUids;
  for (const f of stackFields) {
    const from = src(f.name);
    const arr = new Array<unknown>(n);
    for (let i = 0; i < n; i++) {
      const list = from[i];
      if (lengths[i] === 0 || !Array.isArray(list)) {
        arr[i] = null;
        continue;
      }
      const k = Math.min(lengths[i], list.length);
      const entries = new Array<unknown>(k);
      for (let j = 0; j < k; j++) entries[j] = checkValue(f.value, list[j], ctx, true);
      arr[i] = entries;
    }
    setField(out, f.name, arr);
  }
}

/** Track titles repaired: one "Orphan Scenes" at most, entries past the last slot cut, missing ones null. */
export function repairChapterTitles(titles: unknown, n: number): { titles: (string | null)[]; orphansCleared: number; cut: number } {
  const src = Array.isArray(titles) ? titles : [];
  const out: (string | null)[] = new Array(n).fill(null);
  let orphan = false;
  let orphansCleared = 0;
  for (let i = 0; i < Math.min(n, src.length); i++) {
    const t = src[i];
    if (typeof t !== "string") continue;
    if (t === ORPHAN_SCENES) {
      if (orphan) {
        orphansCleared++;
        continue;
      }
      orphan = true;
    }
    out[i] = t;
  }
  return { titles: out, orphansCleared, cut: Math.max(0, src.length - n) };
}

function slotList(v: unknown, n: number): number[] {
  if (!Array.isArray(v)) return [];
  const out: number[] = [];
  for (const x of v) if (finite(x) && Number.isInteger(x) && x >= 0 && x < n && !out.includes(x)) out.push(x);
  return out;
}

function markerList(v: unknown, n: number): number[] | null {
  if (!Array.isArray(v)) return null;
  return v.filter(finite).map((x) => clampInt(x, 0, n));
}

function textMap(v: unknown): Record<string, string> {
  const out: Record<string, string> = {};
  if (isPlainObject(v)) for (const [k, x] of Object.entries(v)) if (typeof x === "string") out[k] = x;
  return out;
}

function styleMap(v: unknown): Record<string, WritingStyle> {
  const out: Record<string, WritingStyle> = {};
  if (isPlainObject(v)) {
    for (const [k, x] of Object.entries(v)) {
      const style = normalizeWritingStyle(x);
      if (style) out[k] = style;
    }
  }
  return out;
}

function normaliseBoardLevel(raw: Record<string, unknown>, out: Board, n: number): void {
  out.actMarkers = markerList(raw.actMarkers, n) ?? defaultActMarkers(n);
  out.actLabels = Array.isArray(raw.actLabels) ? texts(raw.actLabels) : null;
  const zones = texts(raw.actZones).filter((z) => z.trim() !== "");
  out.actZones = zones.length > 0 ? zones : [...DEFAULT_ACT_ZONES];
  out.actZoneBoundaries = markerList(raw.actZoneBoundaries, n) ?? [];
  out.chapterOrder = [...new Set(texts(raw.chapterOrder))];

  const cso: Record<string, number[]> = {};
  if (isPlainObject(raw.chapterSlotOrder)) {
    for (const [k, v] of Object.entries(raw.chapterSlotOrder)) cso[k] = slotList(v, n);
  }
  out.chapterSlotOrder = cso;

  const cbo: Record<string, ChapterBeatRef[]> = {};
  if (isPlainObject(raw.chapterBeatOrder)) {
    for (const [k, v] of Object.entries(raw.chapterBeatOrder)) {
      if (!Array.isArray(v)) continue;
      cbo[k] = v
        .filter(isPlainObject)
        .filter((e) => finite(e.slotIdx) && finite(e.stackIdx) && Number.isInteger(e.slotIdx) && Number.isInteger(e.stackIdx))
        .filter((e) => (e.slotIdx as number) >= 0 && (e.slotIdx as number) < n && (e.stackIdx as number) >= 0)
        .map((e) => ({ slotIdx: e.slotIdx as number, stackIdx: e.stackIdx as number }));
    }
  }
  out.chapterBeatOrder = cbo;
  out.chapterColorMap = textMap(raw.chapterColorMap);
  out.plannerNotes = typeof raw.plannerNotes === "string" ? raw.plannerNotes : null;
  out.stickyNotes = Array.isArray(raw.stickyNotes) ? raw.stickyNotes.filter(isPlainObject) : null;
  out.storyMarkers = Array.isArray(raw.storyMarkers)
    ? raw.storyMarkers
        .filter(isPlainObject)
        .filter((m) => finite(m.position))
        .map((m) => ({ ...m, position: clampInt(m.position as number, 0, n) }) as StoryMarker)
    : [];
  out.guideCurve = Array.isArray(raw.guideCurve) ? raw.guideCurve.map((x) => (finite(x) ? Math.min(1, Math.max(0, x)) : null)) : null;
  out.targetWordCount = finite(raw.targetWordCount) ? Math.max(0, raw.targetWordCount) : null;
  out.targetPages = finite(raw.targetPages) ? Math.max(0, raw.targetPages) : null;
  out.targetDeadline = typeof raw.targetDeadline === "string" && DATE_TEXT.test(raw.targetDeadline) ? raw.targetDeadline : null;
  const history: Record<string, number> = {};
  if (isPlainObject(raw.wordHistory)) {
    for (const [d, v] of Object.entries(raw.wordHistory)) if (DATE_TEXT.test(d) && finite(v)) history[d] = Math.max(0, v);
  }
  out.wordHistory = history;
  out.compileMeta = isPlainObject(raw.compileMeta) ? raw.compileMeta : null;
  out.writingStyle = normalizeWritingStyle(raw.writingStyle);
  out.trackStyles = styleMap(raw.trackStyles !== undefined ? raw.trackStyles : raw.laneStyles);
  delete out.laneStyles;
  out.trackHeights = normaliseTrackHeights(raw.trackHeights, n);
  out.structureMarkers = markerList(raw.structureMarkers, n) ?? [];
  out.structureLabels = texts(raw.structureLabels);
  out.structureArc = typeof raw.structureArc === "string" ? raw.structureArc : null;
  const cover = raw.coverThumb;
  if (isPlainObject(cover) && typeof cover.src === "string" && typeof cover.key === "string") {
    out.coverThumb = { src: cover.src, key: cover.key, at: finite(cover.at) ? cover.at : 0 };
  } else delete out.coverThumb;
}

/**
 * A board record read from a file or storage, or null when it is not a board
 * (not an object, or no list of cards). Fills defaults, drops malformed
 * entries, realigns every per-slot array to the slot count and gives a fresh
 * id to a board id or card uid that is not a safe id (or repeats one).
 */
export function normaliseBoard(raw: unknown, options: NormaliseBoardOptions = {}): Board | null {
  if (!isPlainObject(raw) || !Array.isArray(raw.slotIds)) return null;
  const ctx: Ctx = {
    newId: options.newId ?? newUuid,
    report: (kind, old, next) => options.onIdReplaced?.(kind, old, next),
    seen: options.seenUids ?? new Set<string>(),
  };
  const id = isSafeId(raw.id) ? raw.id : ctx.newId();
  if (id !== raw.id) ctx.report("board", raw.id, id);
  const name = typeof raw.name === "string" ? (raw.name === OLD_BOARD_NAME ? DEFAULT_BOARD_NAME : raw.name) : DEFAULT_BOARD_NAME;
  const out: Board = { ...raw, id, name, slotIds: [] };
  if (raw.backstage === true) out.backstage = true;
  else delete out.backstage;
  const n = slotCountOf(raw);
  normaliseSlots(raw, out, n, ctx);
  const repaired = repairChapterTitles(raw.chapterTitles, n);
  out.chapterTitles = repaired.titles;
  if (repaired.orphansCleared > 0 || repaired.cut > 0) options.onTitlesRepaired?.(repaired.orphansCleared, repaired.cut);
  normaliseBoardLevel(raw, out, n);
  return out;
}

/** The board with a fresh uid for every placed card that has none; the same board when none was needed. */
export function mintMissingUids(board: Board, newId: () => string = newUuid): Board {
  const ids = board.slotIds;
  const uids = board.slotUids ?? [];
  const stacks = board.slotStacks ?? [];
  const stackUids = board.stackUids ?? [];
  let slotChanged = false;
  const nextUids = ids.map((kind, i) => {
    const u = uids[i];
    if (kind === null || kind === undefined || (typeof u === "string" && u !== "")) return u ?? null;
    slotChanged = true;
    return newId();
  });
  let stackChanged = false;
  const nextStackUids = ids.map((_, i) => {
    const s = stacks[i];
    const us = stackUids[i];
    if (!Array.isArray(s) || s.length === 0) return us ?? null;
    const list = Array.isArray(us) ? [...us] : [];
    let changed = !Array.isArray(us);
    for (let j = 0; j < s.length; j++) {
      if (typeof list[j] !== "string" || list[j] === "") {
        list[j] = newId();
        changed = true;
      }
    }
    if (list.length > s.length) list.length = s.length;
    if (changed) stackChanged = true;
    return changed ? list : us;
  });
  if (!slotChanged && !stackChanged) return board;
  return { ...board, slotUids: nextUids, stackUids: nextStackUids as (string | null)[][] };
}
