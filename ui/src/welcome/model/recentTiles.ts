// What a recent project's tile on the Welcome screen says: its name, the
// parts of its summary, when it was edited and its tooltip. The summary comes
// from a side file, so every count is read defensively.

import type { RecentProjectEntry, RecentProjectSummary } from "../../project/session";

/** Joins the summary parts on a tile. */
export const SUMMARY_SEPARATOR = "  ·  ";
export const FILE_NOT_FOUND = "File not found";
/** The summary line of a file whose summary has no parts. */
export const NO_SUMMARY = "Project";

function count(value: unknown): number {
  return typeof value === "number" && Number.isFinite(value) && value > 0 ? Math.floor(value) : 0;
}

function counted(n: number, one: string, many: string): string {
  return `${n} ${n === 1 ? one : many}`;
}

/** Options of `recentSummaryParts`. */
export interface SummaryOptions {
  /** Whether the words are wanted. */
  words: boolean;
  /** The locale the word count is grouped by; the user's when not given. */
  locale?: string;
}

/** The parts of a summary: tracks (more than one board), chapters, scenes and, when wanted, words. */
export function recentSummaryParts(meta: Partial<RecentProjectSummary> | null | undefined, options: SummaryOptions): string[] {
  if (!meta || typeof meta !== "object") return [];
  const parts: string[] = [];
  const tracks = count(meta.tracks);
  const chapters = count(meta.chapters);
  const scenes = count(meta.scenes);
  const words = count(meta.words);
  if (tracks > 1) parts.push(`${tracks} tracks`);
  if (chapters > 0) parts.push(counted(chapters, "chapter", "chapters"));
  if (scenes > 0) parts.push(counted(scenes, "scene", "scenes"));
  if (options.words && words > 0) parts.push(`${new Intl.NumberFormat(options.locale).format(words)} words`);
  return parts;
}

/** The tile's name: the file name without ".qlmr" in any case. */
export function recentTileName(entry: Pick<RecentProjectEntry, "name" | "path">): string {
  const name = entry.name || entry.path.slice(entry.path.lastIndexOf("/") + 1);
  return name.replace(/\.qlmr$/i, "");
}

/** The tile's summary line: "File not found", the parts, or "Project". */
export function recentSummaryLine(entry: Pick<RecentProjectEntry, "meta" | "notFound">, locale?: string): string {
  if (entry.notFound) return FILE_NOT_FOUND;
  const parts = recentSummaryParts(entry.meta, { words: true, locale });
  return parts.length > 0 ? parts.join(SUMMARY_SEPARATOR) : NO_SUMMARY;
}

const MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];

/** "Edited " and the day, short month and year of `savedAt` (local time), or null when the date is unknown. */
export function recentEditedLine(savedAt: string): string | null {
  if (!savedAt) return null;
  const at = new Date(savedAt);
  if (Number.isNaN(at.getTime())) return null;
  return `Edited ${at.getDate()} ${MONTHS[at.getMonth()]} ${at.getFullYear()}`;
}

/** What the work-in-progress shelf says of a file: its summary without words, and "edited <day> <month>" (with the year when not this year), joined by " · ". */
export function recentShelfDetails(entry: Pick<RecentProjectEntry, "meta" | "savedAt">, now: Date): string {
  const parts = recentSummaryParts(entry.meta, { words: false });
  const at = entry.savedAt ? new Date(entry.savedAt) : null;
  if (at && !Number.isNaN(at.getTime())) {
    const year = at.getFullYear() === now.getFullYear() ? "" : ` ${at.getFullYear()}`;
    parts.push(`edited ${at.getDate()} ${MONTHS[at.getMonth()]}${year}`);
  }
  return parts.join(" · ");
}

/** The tile's tooltip: the path, or "Not found: " and the path. */
export function recentTooltip(entry: Pick<RecentProjectEntry, "path" | "notFound">): string {
  return entry.notFound ? `Not found: ${entry.path}` : entry.path;
}
