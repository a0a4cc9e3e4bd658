// The Manuscript's header figures, its side columns as the window narrows,
// and which beat the reader is on.

const NUMBER = new Intl.NumberFormat("en-GB");

/** "N words", or "N / T words" against a target. */
export function wordsText(words: number, target: number | null | undefined): string {
  return target && target > 0 ? `${NUMBER.format(words)} / ${NUMBER.format(target)} words` : `${NUMBER.format(words)} words`;
}

/** The share of the target written, a whole percentage of at most 100; null without a target. */
export function targetPercent(words: number, target: number | null | undefined): number | null {
  if (!target || target <= 0) return null;
  return Math.min(100, Math.round((100 * words) / target));
}

/** "N chapter(s) · M beat(s)". */
export function chaptersBeatsText(chapters: number, beats: number): string {
  return `${chapters} ${chapters === 1 ? "chapter" : "chapters"} · ${beats} ${beats === 1 ? "beat" : "beats"}`;
}

/** A chapter label for the index, without its leading "Ch ". */
export function shortChapterLabel(label: string | null | undefined): string {
  return (label ?? "").replace(/^Ch /, "");
}

/** The widths of the index and the side panel beside the reading column. */
export interface SideWidths {
  index: number;
  panel: number;
}

const INDEX_WIDE = 350;
const PANEL_WIDE = 555;

/**
 * The index and panel widths for a window `width` wide: full size while a
 * 620-pixel reading column fits beside them; then the panel gives way to
 * 360, the index to 240 and the panel to 300; below that the column makes do
 * with 460 pixels while the index goes to 200. A column not shown takes 0.
 */
export function sideWidths(width: number, showIndex: boolean, showPanel: boolean): SideWidths {
  let index = showIndex ? INDEX_WIDE : 0;
  let panel = showPanel ? PANEL_WIDE : 0;
  const steps: ["index" | "panel", number][] = [
    ["panel", 360],
    ["index", 240],
    ["panel", 300],
  ];
  const fit = (column: number, extra: ["index" | "panel", number][]) => {
    for (const [which, floor] of [...steps, ...extra]) {
      const over = index + panel + column - width;
      if (over <= 0) return true;
      if (which === "panel" && showPanel) panel = Math.max(floor, panel - over);
      if (which === "index" && showIndex) index = Math.max(floor, index - over);
    }
    return index + panel + column <= width;
  };
  if (!fit(620, [])) fit(460, [["index", 200]]);
  return { index, panel };
}

/** The current beat: the last whose top is at or above 15 % of the view's height (tops relative to the view's top); 0 before any. */
export function currentBeatIndex(tops: readonly number[], viewHeight: number): number {
  const line = viewHeight * 0.15;
  let lo = 0;
  let hi = tops.length - 1;
  let found = 0;
  while (lo <= hi) {
    const mid = (lo + hi) >> 1;
    if (tops[mid] <= line) {
      found = mid;
      lo = mid + 1;
    } else hi = mid - 1;
  }
  return found;
}

/** Remembered choices of the view, read from browser storage (defaults where unreadable). */
export interface DocViewPrefs {
  mode: "edit" | "review";
  annScope: "board" | "all";
  days: boolean;
  time: boolean;
}

/** The remembered choices from their stored texts. */
export function readDocViewPrefs(get: (key: string) => string | null): DocViewPrefs {
  const safe = (key: string) => {
    try {
      return get(key);
    } catch {
      return null;
    }
  };
  return {
    mode: safe("doc-view-mode") === "edit" ? "edit" : "review",
    annScope: safe("doc-view-ann-scope") === "all" ? "all" : "board",
    days: safe("doc-view-days") !== "0",
    time: safe("doc-view-time") !== "0",
  };
}
