// What a tour step asks the planner to show. Every action first clears the
// stage, so whatever an earlier step opened is gone, then opens one thing.
// The page supplies the stage; the rules of clearing and of the Card Dock's
// pin live here, where they can be tested without a page.

/** The planner actions a step can name. */
export type TourAction =
  | "card-dock"
  | "beat-writer"
  | "view-chapters"
  | "view-manuscript"
  | "view-glance"
  | "panel-char"
  | "panel-location"
  | "panel-cmm"
  | "character-map"
  | "location-map"
  | "panel-sq"
  | "panel-pp"
  | "panel-kn"
  | "panel-arcs"
  | "arc-timeframes"
  | "arc-heatmap"
  | "arc-debt"
  | "arc-load"
  | "panel-timeline"
  | "panel-continuity"
  | "panel-filter"
  | "panel-notes"
  | "panel-wc"
  | "panel-sprint"
  | "stem-studio"
  | "templates-structure"
  | "templates-scene"
  | "templates-trope"
  | "export-modal"
  | "report-hub"
  | "writing-record";

/** The panels of the page an action opens by name. */
export type TourPanel =
  | "characters"
  | "locations"
  | "cmm"
  | "charMap"
  | "locationMap"
  | "sq"
  | "pp"
  | "kn"
  | "arcs"
  | "timeline"
  | "continuity"
  | "notes"
  | "wordCount"
  | "stemStudio";

/** What the planner page lends the tour's actions. */
export interface TourStage {
  /** Closes every panel, view, window and dialog a step may have opened, and stops and closes the sprint timer. */
  clear(): void;
  dockPinned(): boolean;
  /** Pins or unpins the Card Dock, without its slide. */
  pinDock(pinned: boolean): void;
  openPanel(panel: TourPanel): void;
  /** The arcs panel on one of its views. */
  openArcs(view: "matrix" | "timeframes" | "heatmap" | "debt" | "load"): void;
  openTemplates(tab: "structure" | "scene" | "trope"): void;
  openView(view: "chapters" | "manuscript" | "glance"): void;
  openBeatWriter(): void;
  /** The character panel in full size on the first character. */
  openFirstCharacter(): void;
  /** The location panel in full size on the first location. */
  openFirstLocation(): void;
  /** The panel of a kind of arc with its first item selected, when it has one. */
  openFirstArc(kind: "sq" | "pp" | "kn"): void;
  openFilter(): void;
  /** Shows the waveform, opens the sprint timer and starts a sprint. */
  startSprint(): void;
  openExport(): void;
  /** The Reports window; `record` opens it on the Writing Record with its sample shown. */
  openReports(record: boolean): void;
}

/** What the actions remember across steps: whether the dock was pinned before the tour pinned it (null: it did not). */
export interface TourMemory {
  dockWasPinned: boolean | null;
}

/** A fresh memory, one per tour. */
export function tourMemory(): TourMemory {
  return { dockWasPinned: null };
}

const ARC_VIEWS = {
  "panel-arcs": "matrix",
  "arc-timeframes": "timeframes",
  "arc-heatmap": "heatmap",
  "arc-debt": "debt",
  "arc-load": "load",
} as const;

const TEMPLATE_TABS = { "templates-structure": "structure", "templates-scene": "scene", "templates-trope": "trope" } as const;

const PANELS: Partial<Record<TourAction, TourPanel>> = {
  "panel-cmm": "cmm",
  "character-map": "charMap",
  "location-map": "locationMap",
  "panel-timeline": "timeline",
  "panel-continuity": "continuity",
  "panel-notes": "notes",
  "panel-wc": "wordCount",
  "stem-studio": "stemStudio",
};

function isTourAction(action: string): action is TourAction {
  return action in ARC_VIEWS || action in TEMPLATE_TABS || action in PANELS || ONE_OFFS.has(action);
}

const ONE_OFFS = new Set<string>([
  "card-dock",
  "beat-writer",
  "view-chapters",
  "view-manuscript",
  "view-glance",
  "panel-char",
  "panel-location",
  "panel-sq",
  "panel-pp",
  "panel-kn",
  "panel-filter",
  "panel-sprint",
  "export-modal",
  "report-hub",
  "writing-record",
]);

/**
 * Clears the stage, gives the Card Dock back its own pin when the tour moves
 * on from pinning it, then opens what `action` names. None (or an action not
 * known) only clears, which is what leaving the tour does.
 */
export function runTourAction(stage: TourStage, memory: TourMemory, action: string | null): void {
  stage.clear();
  if (action !== "card-dock" && memory.dockWasPinned !== null) {
    if (!memory.dockWasPinned) stage.pinDock(false);
    memory.dockWasPinned = null;
  }
  if (action === null || !isTourAction(action)) return;
  if (action in ARC_VIEWS) return stage.openArcs(ARC_VIEWS[action as keyof typeof ARC_VIEWS]);
  if (action in TEMPLATE_TABS) return stage.openTemplates(TEMPLATE_TABS[action as keyof typeof TEMPLATE_TABS]);
  const panel = PANELS[action];
  if (panel) return stage.openPanel(panel);
  switch (action) {
    case "card-dock":
      memory.dockWasPinned ??= stage.dockPinned();
      stage.pinDock(true);
      return;
    case "beat-writer":
      return stage.openBeatWriter();
    case "view-chapters":
      return stage.openView("chapters");
    case "view-manuscript":
      return stage.openView("manuscript");
    case "view-glance":
      return stage.openView("glance");
    case "panel-char":
      return stage.openFirstCharacter();
    case "panel-location":
      return stage.openFirstLocation();
    case "panel-sq":
    case "panel-pp":
    case "panel-kn":
      return stage.openFirstArc(action.slice(6) as "sq" | "pp" | "kn");
    case "panel-filter":
      return stage.openFilter();
    case "panel-sprint":
      return stage.startSprint();
    case "export-modal":
      return stage.openExport();
    case "report-hub":
      return stage.openReports(false);
    case "writing-record":
      return stage.openReports(true);
  }
}
