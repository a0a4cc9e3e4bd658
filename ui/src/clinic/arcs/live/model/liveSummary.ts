// What the Live Reporting button and its popover show of one evaluation:
// the count, the hover help, the border, the tabs in their order and the
// popover's width.

import { CATEGORY_ORDER, type Finding, type PatternCategory } from "../../patterns/model";
import type { PlanFinding } from "../../measured/model";
import type { OutOfOrderArc } from "./outOfOrder";

/** A continuity warning as a row: its message, and the card it names first. */
export interface LiveContinuityRow {
  key: string;
  message: string;
  where: string;
  slot: number | null;
  stack: number | null;
}

/** One evaluation of the board. */
export interface LiveReport {
  on: boolean;
  /** Whether continuity warnings join in (the Writing setting). */
  continuityOn: boolean;
  findings: readonly Finding[];
  plan: readonly PlanFinding[];
  outOfOrder: readonly OutOfOrderArc[];
  continuity: readonly LiveContinuityRow[];
}

export const EMPTY_REPORT: LiveReport = { on: true, continuityOn: true, findings: [], plan: [], outOfOrder: [], continuity: [] };

export type LiveTabId = "plan" | "continuity" | PatternCategory;

export interface LiveTab {
  id: LiveTabId;
  label: string;
  count: number;
}

/** The notes the button counts: when on, the findings and the plan rows; the arcs out of order; continuity while shown. */
export function liveCount(r: LiveReport): number {
  return (r.on ? r.findings.length + r.plan.length : 0) + r.outOfOrder.length + (r.continuityOn ? r.continuity.length : 0);
}

/** The border: "alert" for arcs out of order or continuity warnings, "warn" for a warning finding while on. */
export function liveTone(r: LiveReport): "alert" | "warn" | null {
  if (r.outOfOrder.length > 0 || (r.continuityOn && r.continuity.length > 0)) return "alert";
  if (r.on && r.findings.some((f) => f.severity === "warn")) return "warn";
  return null;
}

export const LIVE_HELP_TITLE = "Live Reporting";
const HELP_LEAD =
  "Quick notes about your story as you build it, like three scenes in a row that all move at the same pace. Click a note to jump to that scene. ";

/** The button's hover help under its title. */
export function liveHelp(r: LiveReport): string {
  if (!r.on) return "Live Reporting is turned off.";
  const n = liveCount(r);
  if (n === 0) return `${HELP_LEAD}Nothing needs your attention right now.`;
  return `${HELP_LEAD}You have ${n} ${n === 1 ? "note" : "notes"} to look at.`;
}

/** The tabs in order: Against the plan, Continuity, then each category with findings. */
export function liveTabs(r: LiveReport): LiveTab[] {
  const tabs: LiveTab[] = [];
  if (r.on && r.plan.length > 0) tabs.push({ id: "plan", label: "Against the plan", count: r.plan.length });
  if (r.continuityOn && r.continuity.length > 0) tabs.push({ id: "continuity", label: "Continuity", count: r.continuity.length });
  if (r.on) {
    for (const category of CATEGORY_ORDER) {
      const count = r.findings.filter((f) => f.category === category).length;
      if (count > 0) tabs.push({ id: category, label: category, count });
    }
  }
  return tabs;
}

/** The chosen tab while it still exists, else the first. */
export function chosenTab(tabs: readonly LiveTab[], chosen: LiveTabId | null): LiveTabId | null {
  if (chosen !== null && tabs.some((t) => t.id === chosen)) return chosen;
  return tabs[0]?.id ?? null;
}

/** At least 520 px, 128 px a tab plus 24, and 790 px with the plan tab. */
export function popoverWidth(tabs: readonly LiveTab[]): number {
  const base = Math.max(520, 128 * tabs.length + 24);
  return tabs.some((t) => t.id === "plan") ? Math.max(base, 790) : base;
}

/** The group word of the out-of-order block: "Scenes" for script and play boards, else "Chapters". */
export function outOfOrderHeading(groupWord: string): string {
  return `Out of order in ${groupWord} view`;
}

export function outOfOrderLead(n: number, groupWord: string): string {
  return `${n === 1 ? "This arc reads" : "These arcs read"} out of order in the ${groupWord.toLowerCase()} view. Click one to open it.`;
}

export const NOTHING_TO_FLAG = "Nothing to flag right now.";
export const LIVE_OFF_TEXT = "Live Reporting is off. Nothing is being watched while you write.";
export const DETAILED_LINK = "View detailed reporting →";
export const STORAGE_FULL_TEXT = "Storage is full. Use File → Close Project to free space, or delete unused projects.";
