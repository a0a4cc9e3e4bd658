// How the panel writes its numbers: words in the writer's locale, or pages
// for scripts once the schedule has measured the words on a page.

/** What a script-like board counts in: its page target and the measured words per page (null until measured). */
export interface PagesMode {
  target: number | null;
  wordsPerPage: number | null;
}

/** Words as pages: to the nearest half below 10, whole from 10. */
export function pagesOf(words: number, wordsPerPage: number): number {
  const raw = words / wordsPerPage;
  return raw < 10 ? Math.round(raw * 2) / 2 : Math.round(raw);
}

/** A number in the locale, with at most one decimal. */
export function localeNumber(n: number, locale?: string): string {
  return n.toLocaleString(locale, { maximumFractionDigits: 1 });
}

/** "1 page", "2.5 pages"; "N words" without a measured ratio. */
export function countText(words: number, pages: PagesMode | null, locale?: string): string {
  if (pages?.wordsPerPage) {
    const p = pagesOf(words, pages.wordsPerPage);
    return `${localeNumber(p, locale)} ${p === 1 ? "page" : "pages"}`;
  }
  return `${localeNumber(words, locale)} words`;
}

/** The project target in words: the board's target, or the page target at the measured ratio (none without one). */
export function projectTargetWords(target: number | null, pages: PagesMode | null): number | null {
  if (!pages) return target && target > 0 ? target : null;
  if (!pages.target || !pages.wordsPerPage) return null;
  return Math.round(pages.target * pages.wordsPerPage);
}

/** A typed target: a whole number above 0, else none. */
export function parseTarget(text: string): number | null {
  const t = text.trim().replace(/[,\s]/g, "");
  if (!/^\d+$/.test(t)) return null;
  const n = Number(t);
  return n > 0 && Number.isSafeInteger(n) ? n : null;
}

/** The book style's target presets. */
export const TARGET_PRESETS: readonly { label: string; words: number }[] = [
  { label: "Flash", words: 1_000 },
  { label: "Short", words: 7_500 },
  { label: "Novella", words: 30_000 },
  { label: "Novel", words: 90_000 },
  { label: "Epic", words: 150_000 },
];
