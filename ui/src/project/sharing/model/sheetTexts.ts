// What the Save As sheet "What this file includes" says, and what it answers
// for the ticks it shows.

import { STRIP_GROUPS, type StripGroup, type StripGroupId } from "./stripGroups";

export const SHEET_TITLE = "What this file includes";
export const SHEET_INTRO =
  "A project file carries more than the manuscript. Sending this file to someone else? Untick what they should not see. Everything ticked stays in the file.";
export const SHEET_COPY_NOTE =
  "This will be saved as a separate copy with the unticked material removed. You stay on your open project, which keeps everything.";
export const SHEET_NORMAL_NOTE = "This is a normal Save As. You will be working on the new file afterwards.";
export const SHEET_NOTHING_REMOVED = "Nothing removed";
export const SHEET_CANCEL = "Cancel";
export const SHEET_SAVE_COPY = "Save a copy";
export const SHEET_SAVE = "Save";

/** Which groups stay, by id. */
export type KeptGroups = Readonly<Partial<Record<StripGroupId, boolean>>>;

/** The offered groups, in the groups' order; an unknown id is not offered. */
export function offeredGroups(ids: readonly string[]): StripGroup[] {
  return STRIP_GROUPS.filter((g) => ids.includes(g.id));
}

/** The offered groups that are unticked, in the groups' order. */
export function untickedGroups(offered: readonly StripGroup[], kept: KeptGroups): StripGroupId[] {
  return offered.filter((g) => kept[g.id] === false).map((g) => g.id);
}

/** The sheet's footer for the ticks as they stand: its note, whether it is the copy's, the count line and the button. */
export function sheetSummary(
  offered: readonly StripGroup[],
  kept: KeptGroups,
): { note: string; copy: boolean; count: string; confirm: string } {
  const unticked = untickedGroups(offered, kept).length;
  if (unticked === 0) return { note: SHEET_NORMAL_NOTE, copy: false, count: SHEET_NOTHING_REMOVED, confirm: SHEET_SAVE };
  return { note: SHEET_COPY_NOTE, copy: true, count: `${unticked} of ${offered.length} removed`, confirm: SHEET_SAVE_COPY };
}
