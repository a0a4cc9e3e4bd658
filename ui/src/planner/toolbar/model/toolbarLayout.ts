// The planner toolbar's panel buttons: which there are, in which order each
// layout shows them, how many fit, when the toolbar changes layout, and what
// each button's highlight and badge say.

import { openSidePanel, type SidePanel } from "../../../settings";

/** Every tool the toolbar and the More drawer can open. */
export type PanelId =
  | "characters"
  | "charMap"
  | "cmm"
  | "arcs"
  | "locations"
  | "locationMap"
  | "objects"
  | "sq"
  | "pp"
  | "kn"
  | "timeline"
  | "continuity"
  | "templates"
  | "notes"
  | "wordCount"
  | "sprint"
  | "today"
  | "probe"
  | "filter"
  | "dashboard"
  | "techniques"
  | "psychology"
  | "stemStudio"
  | "schedule"
  | "tasks";

/** The label of each tool on its button (full names) and tile (drawer names). */
export const PANEL_LABELS: Readonly<Record<PanelId, { button: string; tile: string }>> = {
  characters: { button: "Characters", tile: "Characters" },
  charMap: { button: "Character Map", tile: "Character Map" },
  cmm: { button: "Character Motivation Matrix", tile: "Character Motivations" },
  arcs: { button: "Arcs", tile: "Arcs" },
  locations: { button: "Locations", tile: "Locations" },
  locationMap: { button: "Location Map", tile: "Location Map" },
  objects: { button: "Objects", tile: "Objects" },
  sq: { button: "Story Questions", tile: "Questions" },
  pp: { button: "Plants & Payoffs", tile: "Plants & Payoffs" },
  kn: { button: "Story Knowledge", tile: "Knowledge" },
  timeline: { button: "Story Timeline", tile: "Story Timeline" },
  continuity: { button: "Continuity", tile: "Continuity" },
  templates: { button: "Templates", tile: "Templates" },
  notes: { button: "Notes", tile: "Notes" },
  wordCount: { button: "Word Count", tile: "Word Count" },
  sprint: { button: "Sprint Timer", tile: "Sprint Timer" },
  today: { button: "Today", tile: "Today" },
  probe: { button: "Probe", tile: "Probe" },
  filter: { button: "Filter", tile: "Filter" },
  dashboard: { button: "Dashboard", tile: "Dashboard" },
  techniques: { button: "Writing Techniques", tile: "Writing Techniques" },
  psychology: { button: "Psychology & Emotion", tile: "Psychology & Emotion" },
  stemStudio: { button: "Stem Studio", tile: "Stem Studio" },
  schedule: { button: "Schedule", tile: "Schedule" },
  tasks: { button: "Tasks", tile: "Tasks" },
};

/** The full layout's buttons in order; "divider" is the thin line before Dashboard. */
export const FULL_ORDER: readonly (PanelId | "divider")[] = [
  "characters",
  "charMap",
  "cmm",
  "arcs",
  "locations",
  "locationMap",
  "objects",
  "sq",
  "pp",
  "kn",
  "timeline",
  "continuity",
  "templates",
  "notes",
  "wordCount",
  "sprint",
  "today",
  "probe",
  "filter",
  "divider",
  "dashboard",
];

/** The compact layout's panel buttons, in the order they are taken while they fit. */
export const COMPACT_ORDER: readonly PanelId[] = [
  "characters",
  "cmm",
  "arcs",
  "locations",
  "objects",
  "sq",
  "pp",
  "kn",
  "timeline",
  "continuity",
  "wordCount",
  "sprint",
  "today",
  "filter",
  "charMap",
  "locationMap",
];

/** The compact layout's buttons that are always shown after the fitted ones (More follows them). */
export const COMPACT_ALWAYS: readonly PanelId[] = ["notes", "probe"];

/** The More drawer's sections and their tiles. */
export const MORE_SECTIONS: readonly { title: string; tiles: readonly PanelId[] }[] = [
  {
    title: "Story Architecture",
    tiles: ["characters", "charMap", "cmm", "arcs", "locations", "locationMap", "objects", "sq", "pp", "kn", "timeline", "continuity"],
  },
  { title: "Story Craft", tiles: ["techniques", "psychology", "templates", "wordCount"] },
  { title: "Tools & Analysis", tiles: ["sprint", "filter", "dashboard", "stemStudio", "today", "schedule", "tasks"] },
];

/** The compact layout's fitted panel buttons: the first `count` of the compact order, the two maps moved beside their engines. */
export function compactButtons(count: number): PanelId[] {
  const taken = COMPACT_ORDER.slice(0, Math.max(0, Math.min(COMPACT_ORDER.length, Math.floor(count))));
  const out: PanelId[] = taken.filter((id) => id !== "charMap" && id !== "locationMap");
  const place = (map: PanelId, after: PanelId) => {
    if (!taken.includes(map)) return;
    const i = out.indexOf(after);
    if (i >= 0) out.splice(i + 1, 0, map);
    else out.push(map);
  };
  place("charMap", "characters");
  place("locationMap", "locations");
  return out;
}

const PANEL_STEP_PX = 48;
const CHILD_GAP_PX = 8;
const RESERVE_PX = 28;
const MAX_FITTED = 16;

/**
 * How many panel buttons fit in the compact layout: the toolbar's width less
 * what its children use (their widths and 8 px between each two, without the
 * 48 px of each panel button shown now) and 28 px, in steps of 48, from 0 to 16.
 */
export function fittedCount(toolbarWidth: number, childWidths: readonly number[], panelButtonsShown: number): number {
  const used =
    childWidths.reduce((a, b) => a + b, 0) + CHILD_GAP_PX * Math.max(0, childWidths.length - 1) - PANEL_STEP_PX * panelButtonsShown;
  const free = toolbarWidth - used - RESERVE_PX;
  return Math.max(0, Math.min(MAX_FITTED, Math.floor(free / PANEL_STEP_PX)));
}

/** The toolbar layout and the width remembered when it went compact. */
export interface LayoutState {
  layout: "full" | "compact";
  compactAt: number | null;
}

/** The layout after a measurement: full goes compact when the panel row wraps (more than 8 px below the first row); compact goes full past 56 px wider than when it went compact. */
export function nextLayout(state: LayoutState, width: number, panelRowOffset: number): LayoutState {
  if (state.layout === "full") return panelRowOffset > 8 ? { layout: "compact", compactAt: width } : state;
  if (state.compactAt !== null && width > state.compactAt + 56) return { layout: "full", compactAt: null };
  return state;
}

/** Counts behind the badges and highlights. */
export interface ToolbarFacts {
  characterFilters: number;
  cmmLinks: number;
  locationFilter: boolean;
  openQuestions: number;
  openPlants: number;
  openKnowledge: number;
  continuityWarnings: number;
  activeFilters: number;
  notes: number;
  sprintRunning: boolean;
}

/** The facts of a page whose panels have nothing to count yet. */
export const EMPTY_TOOLBAR_FACTS: ToolbarFacts = {
  characterFilters: 0,
  cmmLinks: 0,
  locationFilter: false,
  openQuestions: 0,
  openPlants: 0,
  openKnowledge: 0,
  continuityWarnings: 0,
  activeFilters: 0,
  notes: 0,
  sprintRunning: false,
};

/** What is open: the side panels in order, the matrix canvas's view, and the other tools. */
export interface OpenPanels {
  side: readonly SidePanel[];
  cmmView: "matrix" | "map";
  tools: ReadonlySet<PanelId>;
  templatePicker: boolean;
}

const SIDE_OF: Partial<Record<PanelId, SidePanel>> = {
  characters: "char",
  locations: "location",
  objects: "objects",
  cmm: "cmm",
  charMap: "cmm",
  sq: "sq",
  pp: "pp",
  kn: "kn",
  timeline: "timeline",
  continuity: "continuity",
};

/** The side panel a tool opens, or null for tools that are not side panels. */
export function sidePanelOf(id: PanelId): SidePanel | null {
  return SIDE_OF[id] ?? null;
}

/** Whether a tool's panel is open. */
export function isPanelOpen(id: PanelId, open: OpenPanels): boolean {
  if (id === "cmm") return open.side.includes("cmm") && open.cmmView === "matrix";
  if (id === "charMap") return open.side.includes("cmm") && open.cmmView === "map";
  if (id === "templates") return open.templatePicker;
  const side = sidePanelOf(id);
  return side ? open.side.includes(side) : open.tools.has(id);
}

/** A button's highlight and badge. */
export interface ButtonState {
  lit: boolean;
  badge: number | null;
  /** The amber dot of a set location filter. */
  dot: boolean;
}

function count(n: number): number | null {
  return n > 0 ? n : null;
}

/** The highlight and badge of one panel button. */
export function buttonState(id: PanelId, open: OpenPanels, facts: ToolbarFacts): ButtonState {
  const isOpen = isPanelOpen(id, open);
  switch (id) {
    case "characters":
      return { lit: isOpen || facts.characterFilters > 0, badge: count(facts.characterFilters), dot: false };
    case "cmm":
      return { lit: isOpen, badge: count(facts.cmmLinks), dot: false };
    case "locations":
      return { lit: isOpen || facts.locationFilter, badge: null, dot: facts.locationFilter };
    case "sq":
      return { lit: isOpen, badge: count(facts.openQuestions), dot: false };
    case "pp":
      return { lit: isOpen, badge: count(facts.openPlants), dot: false };
    case "kn":
      return { lit: isOpen, badge: count(facts.openKnowledge), dot: false };
    case "continuity":
      return { lit: isOpen, badge: count(facts.continuityWarnings), dot: false };
    case "filter":
      return { lit: facts.activeFilters > 0, badge: count(facts.activeFilters), dot: false };
    case "notes":
      return { lit: isOpen, badge: count(facts.notes), dot: false };
    default:
      return { lit: isOpen, badge: null, dot: false };
  }
}

/** The More button's badge: the open panels whose buttons are not on the toolbar, and one while the template picker is open. */
export function moreBadge(shown: readonly PanelId[], open: OpenPanels): number {
  let n = 0;
  for (const id of COMPACT_ORDER) if (!shown.includes(id) && isPanelOpen(id, open)) n++;
  return n + (open.templatePicker ? 1 : 0);
}

/** The open side panels after toggling a tool's panel: an open one closes, a closed one opens by the side-panel rule. */
export function toggleSidePanel(side: readonly SidePanel[], panel: SidePanel): SidePanel[] {
  return side.includes(panel) ? side.filter((p) => p !== panel) : openSidePanel(side, panel);
}

/** The accessible name of the group view's warning mark. */
export function arcOrderWarning(n: number): string {
  return `${n} ${n === 1 ? "arc is" : "arcs are"} out of order. Open Reporting.`;
}

/** The Tracks button's label: "Tracks" when the board has more than one titled track besides Orphan Scenes, else "Track". */
export function tracksLabel(titledTracks: readonly (string | null)[]): string {
  const n = titledTracks.filter((t) => t !== null && t !== "Orphan Scenes").length;
  return n > 1 ? "Tracks" : "Track";
}
