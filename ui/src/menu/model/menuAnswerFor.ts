// Every window event the menu sends to the main window, and the answer it
// asks for: an action id with the argument read from the event's detail.
// The table also says who listens, because the planner page's own events
// set the user-acted flag and live only while the page is mounted, while a
// few others are answered by modules that stay loaded.

import { AUTOSAVE_INTERVALS, BACKUP_SPACINGS, isThemeMode, type ThemeMode } from "../../settings";

export type CardHeight = "full" | "mini" | "compact";
export type CardSpread = "fanned" | "stacked";
export type TitleCleanUp = "strip" | "sentence" | "sentence-names" | "title" | "upper";
export type TemplatesTab = "structure" | "scene" | "trope";
export type QuickAddKind = "character" | "location" | "pp" | "sq" | "kn";
export type MatrixView = "matrix" | "focus" | "tree";
export type MenuSpellLang = "en-GB" | "en-US";
export type ZoomChoice = "in" | "out" | "reset";

/** The argument each action takes; `undefined` for none. */
export interface MenuActionArgs {
  newProject: undefined;
  open: undefined;
  clearRecent: undefined;
  importOutline: undefined;
  importScrivPlus: undefined;
  importScript: undefined;
  importWord: undefined;
  save: undefined;
  saveAs: undefined;
  saveCollab: undefined;
  merge: undefined;
  compileManuscript: undefined;
  compileReview: undefined;
  exportBoard: undefined;
  storyBible: undefined;
  projectInfo: undefined;
  closeProject: undefined;
  filterMatrix: undefined;
  /** The title of the Story Example. */
  demo: string;
  takeTour: undefined;
  restoreBackup: undefined;
  history: undefined;
  clearTrack: undefined;
  clearAll: undefined;
  cleanUpTitles: TitleCleanUp;
  smartQuotes: undefined;
  templates: TemplatesTab;
  saveAsTemplate: undefined;
  probe: undefined;
  editShortcuts: undefined;
  openSettings: undefined;
  locations: undefined;
  storyQuestions: undefined;
  storyKnowledge: undefined;
  plantsPayoffs: undefined;
  storyTimeline: undefined;
  locationMap: undefined;
  continuity: undefined;
  wordCount: undefined;
  schedule: undefined;
  notes: undefined;
  sprintTimer: undefined;
  starterBar: undefined;
  cardDock: undefined;
  setCardView: { height: CardHeight; spread: CardSpread };
  cycleHeight: undefined;
  heightUp: undefined;
  heightDown: undefined;
  setFan: CardSpread;
  waveform: undefined;
  arcBand: undefined;
  lineEdit: undefined;
  openDashboard: undefined;
  addBoard: undefined;
  addTrack: undefined;
  quickAdd: QuickAddKind;
  addNote: undefined;
  addBeatBefore: undefined;
  addBeatAfter: undefined;
  addBeatToStack: undefined;
  charProfiles: undefined;
  charProfilesFull: undefined;
  motivationMatrix: MatrixView;
  setLanguage: MenuSpellLang;
  /** The report to select, or null to keep the last one. */
  openReports: string | null;
  openStemStudio: undefined;
  /** The project file's path. */
  openRecent: string;
  /** Minutes between autosaves; 0 turns autosave off. */
  setAutosave: number;
  /** Minutes between rolling backups. */
  setBackupSpacing: number;
  undo: undefined;
  setThemeMode: ThemeMode;
  zoom: ZoomChoice;
  /** An application route ("/planner"). */
  navigate: string;
  openGuide: undefined;
  whatsNew: undefined;
  menuAnnounced: undefined;
}

export type MenuActionId = keyof MenuActionArgs;

/** One answer: the action and its argument. */
export type MenuAnswer = { [K in MenuActionId]: { action: K; arg: MenuActionArgs[K] } }[MenuActionId];

/** The implementation of every action. */
export type MenuActions = { [K in MenuActionId]: (arg: MenuActionArgs[K]) => unknown };

/**
 * Who listens for an event:
 * "table" — the planner page's handler table (sets the user-acted flag first);
 * "page" — the planner page, outside the table (does not set the flag);
 * "root" — the root layout, for as long as the window's page runs;
 * "own" — a module that listens for itself (the theme provider, the editors, the board's undo).
 */
export type MenuListener = "table" | "page" | "root" | "own";

/** One event of the table. */
export interface MenuEventEntry {
  listener: MenuListener;
  /** The action every answer of this event runs. */
  action: MenuActionId;
  /** The answer to the event's detail, or null when that detail is to be ignored. */
  answer(detail: unknown): MenuAnswer | null;
}

/** The report ids of the Reports menu, in menu order. */
export const REPORT_IDS = [
  "health",
  "experience",
  "chars",
  "dialogue",
  "threads",
  "reader-debt",
  "relationships",
  "gravity",
  "structure",
  "craft",
  "sensory",
  "chapters",
  "locations",
  "chronology",
  "progress",
  "record",
  "dossier",
  "diff",
] as const;

type NoArgAction = { [K in MenuActionId]: MenuActionArgs[K] extends undefined ? K : never }[MenuActionId];

function plain(listener: MenuListener, action: NoArgAction): MenuEventEntry {
  return { listener, action, answer: () => ({ action, arg: undefined }) as MenuAnswer };
}

function fixed<K extends MenuActionId>(listener: MenuListener, action: K, arg: MenuActionArgs[K]): MenuEventEntry {
  return { listener, action, answer: () => ({ action, arg }) as MenuAnswer };
}

function read<K extends MenuActionId>(
  listener: MenuListener,
  action: K,
  parse: (detail: unknown) => MenuActionArgs[K] | null,
): MenuEventEntry {
  return {
    listener,
    action,
    answer: (detail) => {
      const arg = parse(detail);
      return arg === null ? null : ({ action, arg } as MenuAnswer);
    },
  };
}

// The menu sends minutes as text ("0" for off); only the offered choices count,
// so a stray detail never turns autosave off or sets an interval the menu lacks.
function minutesOf(choices: readonly number[]) {
  return (detail: unknown): number | null => {
    if (typeof detail !== "string" || !/^\d{1,3}$/.test(detail)) return null;
    const minutes = Number(detail);
    return choices.includes(minutes) ? minutes : null;
  };
}

// Only a path of this application's own pages is pushed onto the router.
function routeOf(detail: unknown): string | null {
  if (typeof detail !== "string" || detail === "") return null;
  if (!detail.startsWith("/") || detail.startsWith("//") || detail.includes("\\")) return null;
  return detail;
}

// Any non-empty text is the report asked for; the Reports window opens Story Health for one it does not know.
function reportOf(detail: unknown): string | null {
  return typeof detail === "string" && detail !== "" ? detail : null;
}

const DEMOS: ReadonlyArray<[string, string]> = [
  ["glass-key", "The Glass Key"],
  ["hamlet", "Hamlet"],
  ["oz", "The Wizard of Oz"],
  ["holmes", "The Adventures of Sherlock Holmes"],
  ["dracula", "Dracula"],
  ["pride", "Pride and Prejudice"],
];

const CARD_VIEWS: ReadonlyArray<[CardHeight, CardSpread]> = [
  ["full", "fanned"],
  ["full", "stacked"],
  ["mini", "fanned"],
  ["mini", "stacked"],
  ["compact", "fanned"],
  ["compact", "stacked"],
];

const TITLE_CLEAN_UPS: readonly TitleCleanUp[] = ["strip", "sentence", "sentence-names", "title", "upper"];

const QUICK_ADDS: readonly QuickAddKind[] = ["character", "location", "pp", "sq", "kn"];

/** Every menu window event with who answers it and how. */
export const MENU_EVENTS: Readonly<Record<string, MenuEventEntry>> = {
  // File
  "host-file-new": plain("table", "newProject"),
  "host-file-open": plain("table", "open"),
  "host-recent-clear": plain("table", "clearRecent"),
  "host-file-import": plain("table", "importOutline"),
  "host-file-import-scriv": plain("table", "importScrivPlus"),
  "host-file-import-script": plain("table", "importScript"),
  "host-file-import-word": plain("table", "importWord"),
  "host-file-save": plain("table", "save"),
  "host-file-save-as": plain("table", "saveAs"),
  "host-file-save-collab": plain("table", "saveCollab"),
  "host-file-merge": plain("table", "merge"),
  "host-file-compile-manuscript": plain("table", "compileManuscript"),
  "host-file-compile-review": plain("table", "compileReview"),
  "host-file-export": plain("table", "exportBoard"),
  "host-file-bible": plain("table", "storyBible"),
  "host-file-info": plain("table", "projectInfo"),
  "host-file-close": plain("table", "closeProject"),
  "host-tour": plain("table", "takeTour"),
  "host-restore-backup": plain("table", "restoreBackup"),
  "host-history": plain("table", "history"),
  "host-clear-track": plain("table", "clearTrack"),
  "host-clear-all": plain("table", "clearAll"),
  "host-tmpl-structures": fixed("table", "templates", "structure"),
  "host-tmpl-scene": fixed("table", "templates", "scene"),
  "host-tmpl-tropes": fixed("table", "templates", "trope"),
  "host-tmpl-save": plain("table", "saveAsTemplate"),
  ...Object.fromEntries(DEMOS.map(([id, title]) => [`host-demo-${id}`, fixed("table", "demo", title)])),
  "host-open-recent": read("page", "openRecent", (d) => (typeof d === "string" && d !== "" ? d : null)),
  "host-autosave-set": read("page", "setAutosave", minutesOf([0, ...AUTOSAVE_INTERVALS])),
  "host-backup-set": read("page", "setBackupSpacing", minutesOf(BACKUP_SPACINGS)),
  // Application menu and Edit
  "host-open-settings": plain("table", "openSettings"),
  "host-edit-shortcuts": plain("table", "editShortcuts"),
  "host-edit-undo": plain("own", "undo"),
  ...Object.fromEntries(TITLE_CLEAN_UPS.map((kind) => [`host-titles-${kind}`, fixed("table", "cleanUpTitles", kind)])),
  "host-convert-smart-quotes": plain("table", "smartQuotes"),
  // Add
  "host-add-note": plain("table", "addNote"),
  "host-add-beat-before": plain("table", "addBeatBefore"),
  "host-add-beat-after": plain("table", "addBeatAfter"),
  "host-add-beat-to-stack": plain("table", "addBeatToStack"),
  "host-add-track": plain("table", "addTrack"),
  "host-add-board": plain("table", "addBoard"),
  ...Object.fromEntries(QUICK_ADDS.map((kind) => [`host-add-${kind}`, fixed("table", "quickAdd", kind)])),
  // View
  "host-filter-matrix": plain("table", "filterMatrix"),
  "host-view-locations": plain("table", "locations"),
  "host-view-location-map": plain("table", "locationMap"),
  "host-view-sq": plain("table", "storyQuestions"),
  "host-view-kn": plain("table", "storyKnowledge"),
  "host-view-pp": plain("table", "plantsPayoffs"),
  "host-view-timeline": plain("table", "storyTimeline"),
  "host-view-continuity": plain("table", "continuity"),
  "host-view-wc": plain("table", "wordCount"),
  "host-view-schedule": plain("table", "schedule"),
  "host-view-notes": plain("table", "notes"),
  "host-view-pomodoro": plain("table", "sprintTimer"),
  "host-view-starter-beats": plain("table", "starterBar"),
  "host-view-shelf": plain("table", "cardDock"),
  ...Object.fromEntries(
    CARD_VIEWS.map(([height, spread]) => [`host-view-${height}-${spread}`, fixed("table", "setCardView", { height, spread })]),
  ),
  "host-view-cycle-height": plain("table", "cycleHeight"),
  "host-view-height-up": plain("table", "heightUp"),
  "host-view-height-down": plain("table", "heightDown"),
  "host-view-spread-fan": fixed("table", "setFan", "fanned"),
  "host-view-spread-stack": fixed("table", "setFan", "stacked"),
  "host-view-waveform": plain("table", "waveform"),
  "host-view-arc-band": plain("table", "arcBand"),
  "host-view-line-edit": plain("table", "lineEdit"),
  "host-open-dashboard": plain("table", "openDashboard"),
  "host-theme-set": read("own", "setThemeMode", (d) => (isThemeMode(d) ? d : null)),
  "host-zoom": read("root", "zoom", (d) => (d === "in" || d === "reset" ? d : "out")),
  // Characters
  "host-char-profiles": plain("table", "charProfiles"),
  "host-char-profiles-full": plain("table", "charProfilesFull"),
  "host-cmm-matrix": fixed("table", "motivationMatrix", "matrix"),
  "host-cmm-perceptions": fixed("table", "motivationMatrix", "focus"),
  "host-cmm-tree": fixed("table", "motivationMatrix", "tree"),
  // Navigate, Tools, Reports, Help
  "host-navigate": read("root", "navigate", routeOf),
  "host-open-stem-studio": plain("page", "openStemStudio"),
  // Without a known report id the dialog opens on the report chosen last time.
  "host-open-reports": { listener: "page", action: "openReports", answer: (d) => ({ action: "openReports", arg: reportOf(d) }) },
  "host-open-guide": plain("root", "openGuide"),
  "whats-new-open": plain("root", "whatsNew"),
  "host-probe-search": plain("table", "probe"),
  "host-set-language": read("page", "setLanguage", (d) => (d === "en-US" ? "en-US" : "en-GB")),
  // Sent before every choice but Clear Menu; the editors close their popovers on it.
  "host-menu-command": plain("own", "menuAnnounced"),
};

/** The answer to a menu window event, or null for an event the menu does not send or a detail to ignore. */
export function menuAnswerFor(event: string, detail: unknown): MenuAnswer | null {
  const entry = Object.hasOwn(MENU_EVENTS, event) ? MENU_EVENTS[event] : undefined;
  return entry ? entry.answer(detail) : null;
}

/** The events answered by the given listeners, in table order. */
export function menuEventsOf(...listeners: MenuListener[]): string[] {
  return Object.keys(MENU_EVENTS).filter((event) => listeners.includes(MENU_EVENTS[event].listener));
}
