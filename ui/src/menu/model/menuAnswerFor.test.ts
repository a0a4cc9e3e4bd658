import { describe, expect, it } from "vitest";
import { MENU_EVENTS, menuAnswerFor, type MenuListener } from "./menuAnswerFor";

// Every window event the menu sends, as the shell sends it (event and detail),
// with who answers it and the answer it asks for.
const EVENTS: Array<[string, string | null, MenuListener, string, unknown]> = [
  ["host-menu-command", null, "own", "menuAnnounced", undefined],
  ["host-open-settings", null, "table", "openSettings", undefined],
  ["host-file-new", null, "table", "newProject", undefined],
  ["host-file-close", null, "table", "closeProject", undefined],
  ["host-file-info", null, "table", "projectInfo", undefined],
  ["host-file-open", null, "table", "open", undefined],
  ["host-file-import-scriv", null, "table", "importScrivPlus", undefined],
  ["host-file-import", null, "table", "importOutline", undefined],
  ["host-file-import-script", null, "table", "importScript", undefined],
  ["host-file-import-word", null, "table", "importWord", undefined],
  ["host-file-merge", null, "table", "merge", undefined],
  ["host-file-save", null, "table", "save", undefined],
  ["host-file-save-as", null, "table", "saveAs", undefined],
  ["host-file-save-collab", null, "table", "saveCollab", undefined],
  ["host-file-compile-manuscript", null, "table", "compileManuscript", undefined],
  ["host-file-compile-review", null, "table", "compileReview", undefined],
  ["host-file-export", null, "table", "exportBoard", undefined],
  ["host-file-bible", null, "table", "storyBible", undefined],
  ["host-tour", null, "table", "takeTour", undefined],
  ["host-history", null, "table", "history", undefined],
  ["host-clear-track", null, "table", "clearTrack", undefined],
  ["host-clear-all", null, "table", "clearAll", undefined],
  ["host-restore-backup", null, "table", "restoreBackup", undefined],
  ["host-tmpl-structures", null, "table", "templates", "structure"],
  ["host-tmpl-scene", null, "table", "templates", "scene"],
  ["host-tmpl-tropes", null, "table", "templates", "trope"],
  ["host-tmpl-save", null, "table", "saveAsTemplate", undefined],
  ["host-demo-hamlet", null, "table", "demo", "Hamlet"],
  ["host-demo-oz", null, "table", "demo", "The Wizard of Oz"],
  ["host-demo-holmes", null, "table", "demo", "The Adventures of Sherlock Holmes"],
  ["host-demo-dracula", null, "table", "demo", "Dracula"],
  ["host-demo-pride", null, "table", "demo", "Pride and Prejudice"],
  ["host-demo-glass-key", null, "table", "demo", "The Glass Key"],
  ["host-autosave-set", "0", "page", "setAutosave", 0],
  ["host-autosave-set", "5", "page", "setAutosave", 5],
  ["host-autosave-set", "10", "page", "setAutosave", 10],
  ["host-autosave-set", "15", "page", "setAutosave", 15],
  ["host-autosave-set", "30", "page", "setAutosave", 30],
  ["host-autosave-set", "60", "page", "setAutosave", 60],
  ["host-backup-set", "10", "page", "setBackupSpacing", 10],
  ["host-backup-set", "20", "page", "setBackupSpacing", 20],
  ["host-backup-set", "30", "page", "setBackupSpacing", 30],
  ["host-backup-set", "60", "page", "setBackupSpacing", 60],
  ["host-edit-undo", null, "own", "undo", undefined],
  ["host-edit-shortcuts", null, "table", "editShortcuts", undefined],
  ["host-convert-smart-quotes", null, "table", "smartQuotes", undefined],
  ["host-titles-strip", null, "table", "cleanUpTitles", "strip"],
  ["host-titles-sentence", null, "table", "cleanUpTitles", "sentence"],
  ["host-titles-sentence-names", null, "table", "cleanUpTitles", "sentence-names"],
  ["host-titles-title", null, "table", "cleanUpTitles", "title"],
  ["host-titles-upper", null, "table", "cleanUpTitles", "upper"],
  ["host-add-note", null, "table", "addNote", undefined],
  ["host-add-beat-before", null, "table", "addBeatBefore", undefined],
  ["host-add-beat-after", null, "table", "addBeatAfter", undefined],
  ["host-add-beat-to-stack", null, "table", "addBeatToStack", undefined],
  ["host-add-track", null, "table", "addTrack", undefined],
  ["host-add-board", null, "table", "addBoard", undefined],
  ["host-add-character", null, "table", "quickAdd", "character"],
  ["host-add-location", null, "table", "quickAdd", "location"],
  ["host-add-pp", null, "table", "quickAdd", "pp"],
  ["host-add-sq", null, "table", "quickAdd", "sq"],
  ["host-add-kn", null, "table", "quickAdd", "kn"],
  ["host-filter-matrix", null, "table", "filterMatrix", undefined],
  ["host-view-locations", null, "table", "locations", undefined],
  ["host-view-location-map", null, "table", "locationMap", undefined],
  ["host-view-sq", null, "table", "storyQuestions", undefined],
  ["host-view-kn", null, "table", "storyKnowledge", undefined],
  ["host-view-pp", null, "table", "plantsPayoffs", undefined],
  ["host-view-timeline", null, "table", "storyTimeline", undefined],
  ["host-view-continuity", null, "table", "continuity", undefined],
  ["host-view-wc", null, "table", "wordCount", undefined],
  ["host-view-schedule", null, "table", "schedule", undefined],
  ["host-view-notes", null, "table", "notes", undefined],
  ["host-view-pomodoro", null, "table", "sprintTimer", undefined],
  ["host-view-starter-beats", null, "table", "starterBar", undefined],
  ["host-view-shelf", null, "table", "cardDock", undefined],
  ["host-view-cycle-height", null, "table", "cycleHeight", undefined],
  ["host-view-height-up", null, "table", "heightUp", undefined],
  ["host-view-height-down", null, "table", "heightDown", undefined],
  ["host-view-spread-fan", null, "table", "setFan", "fanned"],
  ["host-view-spread-stack", null, "table", "setFan", "stacked"],
  ["host-view-full-fanned", null, "table", "setCardView", { height: "full", spread: "fanned" }],
  ["host-view-full-stacked", null, "table", "setCardView", { height: "full", spread: "stacked" }],
  ["host-view-mini-fanned", null, "table", "setCardView", { height: "mini", spread: "fanned" }],
  ["host-view-mini-stacked", null, "table", "setCardView", { height: "mini", spread: "stacked" }],
  ["host-view-compact-fanned", null, "table", "setCardView", { height: "compact", spread: "fanned" }],
  ["host-view-compact-stacked", null, "table", "setCardView", { height: "compact", spread: "stacked" }],
  ["host-view-arc-band", null, "table", "arcBand", undefined],
  ["host-view-line-edit", null, "table", "lineEdit", undefined],
  ["host-view-waveform", null, "table", "waveform", undefined],
  ["host-open-dashboard", null, "table", "openDashboard", undefined],
  ["host-theme-set", "auto", "own", "setThemeMode", "auto"],
  ["host-theme-set", "light", "own", "setThemeMode", "light"],
  ["host-theme-set", "obsidian", "own", "setThemeMode", "obsidian"],
  ["host-zoom", "in", "root", "zoom", "in"],
  ["host-zoom", "out", "root", "zoom", "out"],
  ["host-zoom", "reset", "root", "zoom", "reset"],
  ["host-char-profiles", null, "table", "charProfiles", undefined],
  ["host-char-profiles-full", null, "table", "charProfilesFull", undefined],
  ["host-cmm-matrix", null, "table", "motivationMatrix", "matrix"],
  ["host-cmm-perceptions", null, "table", "motivationMatrix", "focus"],
  ["host-cmm-tree", null, "table", "motivationMatrix", "tree"],
  ["host-navigate", "/planner", "root", "navigate", "/planner"],
  ["host-navigate", "/quillmere", "root", "navigate", "/quillmere"],
  ["host-navigate", "/clinic", "root", "navigate", "/clinic"],
  ["host-navigate", "/archive", "root", "navigate", "/archive"],
  ["host-navigate", "/favourites", "root", "navigate", "/favourites"],
  ["host-navigate", "/names", "root", "navigate", "/names"],
  ["host-open-stem-studio", null, "page", "openStemStudio", undefined],
  ...[
    "health", "experience", "chars", "dialogue", "threads", "reader-debt", "relationships", "gravity", "structure",
    "craft", "sensory", "chapters", "locations", "chronology", "progress", "record", "dossier", "diff",
  ].map((id): [string, string, MenuListener, string, unknown] => ["host-open-reports", id, "page", "openReports", id]),
  ["host-open-guide", null, "root", "openGuide", undefined],
  ["whats-new-open", null, "root", "whatsNew", undefined],
  ["host-probe-search", null, "table", "probe", undefined],
  ["host-set-language", "en-GB", "page", "setLanguage", "en-GB"],
  ["host-set-language", "en-US", "page", "setLanguage", "en-US"],
  ["host-open-recent", `/home/me/My "Best" \\ Novel.qlmr`, "page", "openRecent", `/home/me/My "Best" \\ Novel.qlmr`],
  ["host-recent-clear", null, "table", "clearRecent", undefined],
];

describe("the answer to each menu event", () => {
  it.each(EVENTS)("%s (%s) goes to %s as %s", (event, detail, listener, action, arg) => {
    expect(menuAnswerFor(event, detail)).toEqual({ action, arg });
    expect(MENU_EVENTS[event].listener).toBe(listener);
    expect(MENU_EVENTS[event].action).toBe(action);
  });

  it("answers no event the menu does not send", () => {
    expect(Object.keys(MENU_EVENTS).sort()).toEqual([...new Set(EVENTS.map(([e]) => e))].sort());
  });

  it.each([
    ["an unknown event", "host-file-print", null],
    ["a name inherited by every object", "toString", null],
    ["a name inherited by every object", "constructor", null],
  ])("ignores %s (%s)", (_what, event, detail) => {
    expect(menuAnswerFor(event, detail)).toBeNull();
  });
});

describe("reading a detail", () => {
  it.each<[string, string, unknown, unknown]>([
    // Only the intervals the menus offer; anything else leaves autosave and backups as they are.
    ["an interval the Autosave menu lacks", "host-autosave-set", "7", null],
    ["minutes that are not text", "host-autosave-set", 10, null],
    ["no minutes", "host-autosave-set", null, null],
    ["minutes with a sign", "host-autosave-set", "-5", null],
    ["a spacing the Auto Backup menu lacks", "host-backup-set", "0", null],
    ["a spacing with words around it", "host-backup-set", "10 min", null],
    // A theme that is not one of the three stored modes is ignored; Dark is stored as "obsidian".
    ["the menu id of Dark", "host-theme-set", "dark", null],
    ["a mode in capitals", "host-theme-set", "Light", null],
    // Any zoom detail but "in" and "reset" steps out.
    ["an unknown zoom", "host-zoom", "sideways", { action: "zoom", arg: "out" }],
    ["no zoom detail", "host-zoom", null, { action: "zoom", arg: "out" }],
    // Only the application's own pages are routes.
    ["an empty route", "host-navigate", "", null],
    ["no route", "host-navigate", null, null],
    ["an outside address", "host-navigate", "https://example.com/", null],
    ["an address without a scheme", "host-navigate", "//example.com/x", null],
    ["a route with a backslash", "host-navigate", "/\\example.com", null],
    ["a route with a query", "host-navigate", "/archive?q=1", { action: "navigate", arg: "/archive?q=1" }],
    // Without a known report the dialog opens on the last one.
    ["no report", "host-open-reports", null, { action: "openReports", arg: null }],
    ["an empty report", "host-open-reports", "", { action: "openReports", arg: null }],
    ["an unknown report", "host-open-reports", "weather", { action: "openReports", arg: null }],
    // Anything but exactly "en-US" is UK English.
    ["US English in lower case", "host-set-language", "en-us", { action: "setLanguage", arg: "en-GB" }],
    ["no language", "host-set-language", null, { action: "setLanguage", arg: "en-GB" }],
    ["an empty path", "host-open-recent", "", null],
    ["a path that is not text", "host-open-recent", ["/a.qlmr"], null],
  ])("%s: %s with %j", (_what, event, detail, answer) => {
    expect(menuAnswerFor(event, detail)).toEqual(answer);
  });
});
