// Which of the Beat Writer's tools stand in the toolbar row and which wait
// under "More tools": the row takes as many as fit, in a fixed order, and a
// tool that is on never hides.

import type { BeatWriterTool } from "../BeatWriterToolbar";

/** The order in which tools claim room in the row; tools not named here (the counts of Line Editing and Spotlight among them) always stand in it. */
export const FITTING_ORDER = [
  "find",
  "spellcheck",
  "split",
  "focus",
  "versions",
  "changes",
  "microrev",
  "charhi",
  "export",
  "typewriter",
  "settings",
] as const;

/** The headings of the "More tools" list. */
export type ToolGroup = "Revise" | "Annotate" | "Writing";

export const TOOL_GROUPS: readonly ToolGroup[] = ["Revise", "Annotate", "Writing"];

const GROUP_OF: Readonly<Record<string, ToolGroup>> = {
  find: "Revise",
  spellcheck: "Revise",
  split: "Revise",
  versions: "Revise",
  changes: "Revise",
  microrev: "Revise",
  charhi: "Annotate",
  focus: "Writing",
  export: "Writing",
  typewriter: "Writing",
  settings: "Writing",
};

/** The heading a tool is listed under. */
export function toolGroup(id: string): ToolGroup {
  return GROUP_OF[id] ?? "Writing";
}

/** Whether the tool takes part in the fitting (the others always stand in the row). */
export function fitsByOrder(id: string): boolean {
  return (FITTING_ORDER as readonly string[]).includes(id);
}

/** The fitted tools in claiming order (unknown ids keep their own order, after the known ones). */
export function inFittingOrder(tools: readonly BeatWriterTool[]): BeatWriterTool[] {
  const rank = (t: BeatWriterTool) => (FITTING_ORDER as readonly string[]).indexOf(t.id);
  return tools.filter((t) => fitsByOrder(t.id)).sort((a, b) => rank(a) - rank(b));
}

/** The row and the "More tools" list when the first `shown` fitted tools have room. */
export function splitTools(tools: readonly BeatWriterTool[], shown: number): { row: BeatWriterTool[]; more: BeatWriterTool[] } {
  const ordered = inFittingOrder(tools);
  const row = ordered.filter((t, i) => i < shown || t.active === true);
  const inRow = new Set(row.map((t) => t.id));
  // Export is always listed, so it is found in one place whatever the width.
  const more = ordered.filter((t) => !inRow.has(t.id) || t.id === "export");
  return { row, more };
}

/** What the fitting remembers between measurements. */
export interface FitState {
  /** How many fitted tools claim room. */
  shown: number;
  /** The count that last overflowed, and the row's width then: it is not tried again until the row is wider. */
  overflowedAt: { shown: number; width: number } | null;
}

/**
 * One step of the measured fitting: one tool fewer while the row overflows
 * by more than 2 px, one more tried while it fits and fewer than all are
 * shown — unless that count overflowed at this width or a wider one.
 */
export function nextFit(state: FitState, measure: { overflow: number; width: number; total: number }): FitState {
  const shown = Math.min(state.shown, measure.total);
  if (measure.overflow > 2 && shown > 0) return { shown: shown - 1, overflowedAt: { shown, width: measure.width } };
  const tried = state.overflowedAt;
  const blocked = tried !== null && tried.shown === shown + 1 && measure.width <= tried.width;
  if (measure.overflow <= 2 && shown < measure.total && !blocked) return { shown: shown + 1, overflowedAt: tried };
  return shown === state.shown ? state : { ...state, shown };
}
