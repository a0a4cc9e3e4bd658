// The panels the Dashboard can show, the writer's choice of them and their
// order, and the feeds each choice asks of the planner.

import { readJson, type KeyValueStorage } from "../../../kit/storage";

/** Panel ids in the picker's order, with their labels. */
export const DASHBOARD_PANELS = [
  ["char", "Characters"],
  ["loc", "Locations"],
  ["objects", "Objects"],
  ["sq", "Story Questions"],
  ["pp", "Plants & Payoffs"],
  ["kn", "Story Knowledge"],
  ["timeline", "Story Timeline"],
  ["continuity", "Continuity"],
  ["wc", "Word Count"],
  ["today", "Today"],
] as const;

export type DashboardPanelId = (typeof DASHBOARD_PANELS)[number][0];

/** Browser-storage key of the chosen panels. */
export const PANELS_STORAGE_KEY = "qm-dashboard-panels-v1";

/** The choice when none is stored or it cannot be read. */
export const DEFAULT_PANELS: readonly DashboardPanelId[] = ["char", "loc", "sq", "pp", "kn", "wc"];

const LABELS = new Map<string, string>(DASHBOARD_PANELS);

export function isPanelId(value: unknown): value is DashboardPanelId {
  return typeof value === "string" && LABELS.has(value);
}

export function panelLabel(id: DashboardPanelId): string {
  return LABELS.get(id) ?? id;
}

const ALL_PANELS: readonly DashboardPanelId[] = DASHBOARD_PANELS.map(([id]) => id);

/**
 * The chosen panels in a stored value, among those `offered` (the panels this
 * window can draw): unknown ids and repeats dropped; anything but an array gives the default.
 */
export function panelsFrom(value: unknown, offered: readonly DashboardPanelId[] = ALL_PANELS): DashboardPanelId[] {
  if (!Array.isArray(value)) return DEFAULT_PANELS.filter((id) => offered.includes(id));
  const out: DashboardPanelId[] = [];
  for (const v of value) if (isPanelId(v) && offered.includes(v) && !out.includes(v)) out.push(v);
  return out;
}

export function readPanels(storage: KeyValueStorage | null, offered: readonly DashboardPanelId[] = ALL_PANELS): DashboardPanelId[] {
  return panelsFrom(storage ? readJson(storage, PANELS_STORAGE_KEY) : undefined, offered);
}

/** Stores the choice; a storage that refuses only loses the copy. */
export function storePanels(storage: KeyValueStorage | null, panels: readonly DashboardPanelId[]): void {
  try {
    storage?.setItem(PANELS_STORAGE_KEY, JSON.stringify(panels));
  } catch {
    // The choice stays for this window's life.
  }
}

/** Removes a chosen panel, or adds it at the end. */
export function togglePanel(panels: readonly DashboardPanelId[], id: DashboardPanelId): DashboardPanelId[] {
  return panels.includes(id) ? panels.filter((p) => p !== id) : [...panels, id];
}

/** The list with the panel at `from` moved to `to` (both clamped into the list). */
export function movePanel(panels: readonly DashboardPanelId[], from: number, to: number): DashboardPanelId[] {
  const n = panels.length;
  if (from < 0 || from >= n) return [...panels];
  const dest = Math.max(0, Math.min(n - 1, to));
  const out = [...panels];
  const [moved] = out.splice(from, 1);
  out.splice(dest, 0, moved);
  return out;
}

/** A chosen panel's row in the picker; a drag starts once the pointer has moved this far. */
export const DRAG_ROW_PX = 32;
export const DRAG_START_PX = 4;

/** Where a row dragged from `from` by `dy` pixels lands: the row under the pointer, inside the list. */
export function dragTarget(from: number, dy: number, count: number): number {
  return Math.max(0, Math.min(count - 1, from + Math.round(dy / DRAG_ROW_PX)));
}

/** The picker button's text after "Panels": the chosen labels, or "none chosen". */
export function chosenText(panels: readonly DashboardPanelId[]): string {
  return panels.length === 0 ? "none chosen" : panels.map(panelLabel).join(", ");
}

/** The feeds of the planner, apart from "state", that the Dashboard can ask for. */
export type DashboardFeed = "continuity" | "objects" | "timeline" | "today" | "schedule-full" | "characters" | "boards";

const FEED_OF: Partial<Record<string, DashboardFeed>> = {
  continuity: "continuity",
  objects: "objects",
  timeline: "timeline",
  today: "today",
  "schedule-full": "schedule-full",
  char: "characters",
};

/** The panels drawn by the planner's own components, which read the project's boards. */
const BOARD_PANELS = new Set(["loc", "objects", "sq", "pp", "kn", "wc"]);

/** Word Count's quota line is the schedule's target for today, which comes with Today's plan. */
const PLAN_PANELS = new Set(["wc"]);

/** The feeds a "dash-panels" list asks for; panels fed by "state" alone ask for none. */
export function feedsOf(panels: readonly string[]): Set<DashboardFeed> {
  const out = new Set<DashboardFeed>();
  for (const p of panels) {
    const feed = FEED_OF[p];
    if (feed) out.add(feed);
    if (BOARD_PANELS.has(p)) out.add("boards");
    if (PLAN_PANELS.has(p)) out.add("today");
  }
  return out;
}

/** The width the Dashboard asks the shell for: its row's width rounded up, at least 360; 1280 while the full Schedule shows. */
export function widthToAsk(rowWidth: number, scheduleOpen: boolean): number {
  if (scheduleOpen) return 1280;
  return Math.max(360, Math.ceil(Number.isFinite(rowWidth) ? rowWidth : 0));
}
