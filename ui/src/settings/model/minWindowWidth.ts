// The main window must fit the board and the side panels open beside it.

/** The planner's side panels. */
export const SIDE_PANELS = ["char", "location", "objects", "cmm", "sq", "pp", "kn", "timeline", "continuity"] as const;

export type SidePanel = (typeof SIDE_PANELS)[number];

// These two sit beside any other panel; every other panel replaces its peers.
const COMPANIONS: readonly SidePanel[] = ["timeline", "cmm"];

/** The open panels after opening `panel`: it moves to the end; a panel other than the timeline and the matrix closes every panel but those two. */
export function openSidePanel(open: readonly SidePanel[], panel: SidePanel): SidePanel[] {
  const rest = open.filter((p) => p !== panel);
  if (COMPANIONS.includes(panel)) return [...rest, panel];
  return [...rest.filter((p) => COMPANIONS.includes(p)), panel];
}

/** The window's minimum width in logical pixels at 100 % zoom for a number of open side panels. */
export function minWindowWidth(openPanels: number): number {
  if (openPanels >= 3) return 1600;
  if (openPanels === 2) return 1400;
  return 1300;
}
