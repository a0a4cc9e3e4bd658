// The project's line sheet (flags silenced in this project, flags allowed at
// one place, keys whose "stop flagging?" question is not asked again) and
// the changes a writer makes to it and to the settings from a flag.

import type { LineCheckId } from "./lineChecks";

/** One flag allowed at one place of one beat. */
export interface LineAllowed {
  readonly beat: string;
  readonly key: string;
  readonly ctx: string;
}

export interface LineSheet {
  readonly words: readonly string[];
  readonly allowed: readonly LineAllowed[];
  readonly noAsk: readonly string[];
}

/** Allowing one key at this many places asks whether to stop flagging it. */
export const LINE_ALLOW_LEARN = 3;

const SHEET_LIST_MAX = 5000;
const IGNORE_MAX = 2000;

/** A sheet with nothing in it. */
export function emptyLineSheet(): LineSheet {
  return { words: [], allowed: [], noAsk: [] };
}

function stringsOf(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((v): v is string => typeof v === "string").slice(0, SHEET_LIST_MAX) : [];
}

function allowedOf(value: unknown): LineAllowed[] {
  if (!Array.isArray(value)) return [];
  const out: LineAllowed[] = [];
  for (const v of value) {
    if (typeof v !== "object" || v === null) continue;
    const { beat, key, ctx } = v as Record<string, unknown>;
    if (typeof beat === "string" && typeof key === "string" && typeof ctx === "string") out.push({ beat, key, ctx });
  }
  return out.slice(0, SHEET_LIST_MAX);
}

/** The sheet as read from a project file: only well-formed entries, each list cut to its first 5,000. */
export function normLineSheet(value: unknown): LineSheet {
  if (typeof value !== "object" || value === null) return emptyLineSheet();
  const v = value as Record<string, unknown>;
  return { words: stringsOf(v.words), allowed: allowedOf(v.allowed), noAsk: stringsOf(v.noAsk) };
}

/** The key of a beat for the sheet: its card's UUID, else "slot:stack" with -1 for the slot's own card. */
export function lineBeatKey(cardUid: string | null | undefined, slotIdx: number, stackIdx: number | null): string {
  return cardUid || `${slotIdx}:${stackIdx ?? -1}`;
}

/** The sheet after "Allow here", and whether to ask now if the writer wants the key silenced. */
export function allowLineFlag(sheet: LineSheet, place: LineAllowed): { sheet: LineSheet; ask: boolean } {
  const already = sheet.allowed.some((a) => a.beat === place.beat && a.key === place.key && a.ctx === place.ctx);
  const next = already ? sheet : { ...sheet, allowed: [...sheet.allowed, place] };
  const times = next.allowed.filter((a) => a.key === place.key).length;
  const ask = !already && times === LINE_ALLOW_LEARN && !sheet.noAsk.includes(place.key) && !sheet.words.includes(place.key);
  return { sheet: next, ask };
}

/** The sheet after "In this project": the key silenced, its allowed places no longer needed. */
export function silenceInProject(sheet: LineSheet, key: string): LineSheet {
  return {
    ...sheet,
    words: sheet.words.includes(key) ? sheet.words : [...sheet.words, key],
    allowed: sheet.allowed.filter((a) => a.key !== key),
  };
}

/** The sheet after "Not now, and don’t ask again". */
export function neverAskAgain(sheet: LineSheet, key: string): LineSheet {
  return sheet.noAsk.includes(key) ? sheet : { ...sheet, noAsk: [...sheet.noAsk, key] };
}

/** The setting `lineIgnore` after "In all my projects"; the oldest keys make room past 2,000. */
export function silenceEverywhere(lineIgnore: readonly string[], key: string): string[] {
  if (lineIgnore.includes(key)) return [...lineIgnore];
  return [...lineIgnore, key].slice(-IGNORE_MAX);
}

/** The setting `lineChecksOff` after "Turn off". */
export function turnOffCheck(lineChecksOff: readonly LineCheckId[], id: LineCheckId): LineCheckId[] {
  return lineChecksOff.includes(id) ? [...lineChecksOff] : [...lineChecksOff, id];
}
