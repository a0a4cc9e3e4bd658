// A board's revision history: its last twenty settled versions of the main
// per-slot fields, each labelled by what changed since the one before.

import type { Board } from "../../model/board";
import { cloneJson, isPlainObject, jsonEqual } from "../../../kit/json";

/** One kept version of a board. */
export interface RevisionSnapshot {
  ts: number;
  label: string;
  slotIds: unknown[];
  slotUids: unknown[];
  titles: unknown[];
  notes: unknown[];
  statuses: unknown[];
  slotColors: unknown[];
  slotChars: unknown[];
  slotLocations: unknown[];
  slotChapterTags: unknown[];
  actMarkers: unknown[];
  guideCurve: unknown[] | null;
  chapterOrder: unknown[];
}

/** How many revisions a board keeps. */
export const REVISION_LIMIT = 20;
/** How long a board must stay unchanged before a revision is taken. */
export const REVISION_DELAY_MS = 1500;

/** The fields whose change starts the revision timer (board record names). */
export const REVISION_WATCHED_FIELDS = [
  "slotIds",
  "slotUids",
  "titles",
  "notes",
  "statuses",
  "sceneColors",
  "sceneChars",
  "slotLocations",
  "slotChapterTags",
  "actMarkers",
  "chapterOrder",
] as const;

/** The fields compared between revisions, in snapshot order. */
const FIELDS = [
  "slotIds",
  "slotUids",
  "titles",
  "notes",
  "statuses",
  "slotColors",
  "slotChars",
  "slotLocations",
  "slotChapterTags",
  "actMarkers",
  "guideCurve",
  "chapterOrder",
] as const;

type RevisionField = (typeof FIELDS)[number];

const list = (v: unknown): unknown[] => (Array.isArray(v) ? cloneJson(v) : []);

/** The revision of a board as it stands now (without time and label). */
export function revisionOf(board: Board): Omit<RevisionSnapshot, "ts" | "label"> {
  return {
    slotIds: list(board.slotIds),
    slotUids: list(board.slotUids),
    titles: list(board.titles),
    notes: list(board.notes),
    statuses: list(board.statuses),
    slotColors: list(board.sceneColors),
    slotChars: list(board.sceneChars),
    slotLocations: list(board.slotLocations),
    slotChapterTags: list(board.slotChapterTags),
    actMarkers: list(board.actMarkers),
    guideCurve: Array.isArray(board.guideCurve) ? cloneJson(board.guideCurve) : null,
    chapterOrder: list(board.chapterOrder),
  };
}

function differs(a: Omit<RevisionSnapshot, "ts" | "label">, b: Omit<RevisionSnapshot, "ts" | "label">, f: RevisionField): boolean {
  return !jsonEqual(a[f], b[f]);
}

/** True when every compared field of the two revisions is equal. */
export function sameRevision(a: Omit<RevisionSnapshot, "ts" | "label">, b: Omit<RevisionSnapshot, "ts" | "label">): boolean {
  return FIELDS.every((f) => !differs(a, b, f));
}

/** What changed from the newest kept revision to this one, as its label. */
export function revisionLabel(prev: Omit<RevisionSnapshot, "ts" | "label"> | null, next: Omit<RevisionSnapshot, "ts" | "label">): string {
  if (!prev) return "Initial snapshot";
  if (next.slotIds.length > prev.slotIds.length) return "Added stack";
  if (next.slotIds.length < prev.slotIds.length) return "Removed stack";
  if (differs(prev, next, "slotIds")) return "Moved stack";
  if (differs(prev, next, "actMarkers")) return "Changed act structure";
  if (differs(prev, next, "slotChars")) return "Updated characters";
  if (differs(prev, next, "slotColors")) return "Changed colour";
  if (differs(prev, next, "slotLocations")) return "Updated location";
  if (differs(prev, next, "slotChapterTags")) return "Updated chapters";
  if (differs(prev, next, "titles")) return "Edited title";
  if (differs(prev, next, "notes")) return "Edited notes";
  return "Updated arc";
}

/** The outcome of considering the board for a revision. */
export interface RevisionStep {
  /** The new history, or null when nothing is stored. */
  history: RevisionSnapshot[] | null;
  /** The JSON text of the version considered, to compare the next time against. */
  considered: string;
}

/**
 * The history with the board's current version appended (labelled, stamped,
 * cut to the last twenty), or null when that version equals the one last
 * considered or the newest kept one.
 */
export function recordRevision(
  history: readonly RevisionSnapshot[],
  board: Board,
  lastConsidered: string | null,
  now: number,
): RevisionStep {
  const next = revisionOf(board);
  const considered = JSON.stringify(next);
  if (considered === lastConsidered) return { history: null, considered };
  const newest = history.length > 0 ? history[history.length - 1] : null;
  if (newest && sameRevision(newest, next)) return { history: null, considered };
  const entry: RevisionSnapshot = { ts: now, label: revisionLabel(newest, next), ...next };
  return { history: [...history, entry].slice(-REVISION_LIMIT), considered };
}

const LABEL_MAX = 120;

/** A stored history read safely: malformed entries dropped, arrays checked, at most the last twenty kept. */
export function normaliseRevisionHistory(raw: unknown): RevisionSnapshot[] {
  if (!Array.isArray(raw)) return [];
  const out: RevisionSnapshot[] = [];
  for (const e of raw) {
    if (!isPlainObject(e) || typeof e.ts !== "number" || !Number.isFinite(e.ts) || !Array.isArray(e.slotIds)) continue;
    const n = e.slotIds.length;
    const arr = (v: unknown): unknown[] => {
      const a = Array.isArray(v) ? cloneJson(v) : [];
      // A per-slot list of another length would put values on the wrong slots.
      if (a.length > n) a.length = n;
      while (a.length < n) a.push(null);
      return a;
    };
    out.push({
      ts: e.ts,
      label: typeof e.label === "string" ? e.label.slice(0, LABEL_MAX) : "Updated arc",
      slotIds: cloneJson(e.slotIds).map((k: unknown) => (typeof k === "number" && Number.isInteger(k) ? k : null)),
      slotUids: arr(e.slotUids).map((u) => (typeof u === "string" && u !== "" ? u : null)),
      titles: arr(e.titles),
      notes: arr(e.notes),
      statuses: arr(e.statuses),
      slotColors: arr(e.slotColors),
      slotChars: arr(e.slotChars),
      slotLocations: arr(e.slotLocations),
      slotChapterTags: arr(e.slotChapterTags),
      actMarkers: Array.isArray(e.actMarkers)
        ? e.actMarkers.filter((m: unknown) => typeof m === "number" && Number.isInteger(m) && m >= 0)
        : [],
      guideCurve: Array.isArray(e.guideCurve)
        ? e.guideCurve.map((v: unknown) => (typeof v === "number" && Number.isFinite(v) ? Math.min(1, Math.max(0, v)) : null))
        : null,
      chapterOrder: Array.isArray(e.chapterOrder) ? e.chapterOrder.filter((c: unknown) => typeof c === "string") : [],
    });
  }
  return out.slice(-REVISION_LIMIT);
}

/** The age of a revision as the list shows it: "Just now", "<m>m ago", "<h>h ago", else its short month and day. */
export function revisionAge(ts: number, now: number, locale?: string): string {
  const ms = now - ts;
  if (ms < 60_000) return "Just now";
  if (ms < 3_600_000) return `${Math.floor(ms / 60_000)}m ago`;
  if (ms < 86_400_000) return `${Math.floor(ms / 3_600_000)}h ago`;
  return new Date(ts).toLocaleDateString(locale, { month: "short", day: "numeric" });
}
