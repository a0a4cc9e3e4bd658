// @vitest-environment jsdom
import { describe, expect, it, vi } from "vitest";

vi.mock("../bridge", () => ({
  IS_DESKTOP: true,
  invoke: vi.fn(() => Promise.resolve(null)),
  listen: vi.fn(() => () => {}),
  hostReadJson: vi.fn(() => Promise.resolve(null)),
  hostWriteJson: vi.fn(() => Promise.resolve()),
  hostOpenDashboard: vi.fn(() => Promise.resolve()),
  openGuideWindow: vi.fn(() => Promise.resolve()),
}));

import { defaultSettings, type AppSettings } from "../settings";
import { MENU_EVENTS } from "./model/menuAnswerFor";
import { NOT_YET_ACTIONS } from "./model/notYetActions";
import { pushRoute, sessionMenuActions, settingsMenuActions, windowMenuActions, type MenuSession } from "./pageMenuActions";
import { TEMPLATES_MENU_ANSWERS } from "../clinic/templates/model/templatesMenu";

function fakeSession(ready: boolean) {
  return {
    open: vi.fn(),
    save: vi.fn(),
    saveAs: vi.fn(),
    close: vi.fn(),
    openRecentPath: vi.fn(),
    setAutosave: vi.fn(),
    setBackupSpacing: vi.fn(),
    newProject: vi.fn(),
    getState: () => ({ ready }),
    recent: { clear: vi.fn() },
  } as unknown as MenuSession & { newProject: ReturnType<typeof vi.fn> };
}

const PAGE_BOARD_ACTIONS = [
  "addTrack",
  "clearTrack",
  "clearAll",
  "addBeatBefore",
  "addBeatAfter",
  "addBeatToStack",
  "cleanUpTitles",
  "smartQuotes",
  "setCardView",
  "cycleHeight",
  "heightUp",
  "heightDown",
  "setFan",
];

describe("the built answers", () => {
  it("leave no event of the planner or the root layout without an answer", () => {
    const built = {
      ...NOT_YET_ACTIONS,
      ...sessionMenuActions(fakeSession(false)),
      ...settingsMenuActions(),
      ...windowMenuActions(),
      // Answers that features bring in place of not-yet ones.
      ...TEMPLATES_MENU_ANSWERS,
    } as Record<string, unknown>;
    // Answered by the shell, which the menu does not import: a feature record (features.ts) or the root layout.
    const byFeatures = new Set<string>([
      "cardDock",
      "restoreBackup",
      "whatsNew",
      "probe",
      "quickAdd",
      "wordCount",
      "filterMatrix",
      "notes",
      "addNote",
      "projectInfo",
      "saveCollab",
      "merge",
      "storyQuestions",
      "plantsPayoffs",
      "storyKnowledge",
      "arcBand",
      "charProfiles",
      "charProfilesFull",
      "locations",
      "motivationMatrix",
      "storyTimeline",
      "continuity",
      "openReports",
      "sprintTimer",
      "importOutline",
      "importScript",
      "importScrivPlus",
      "importWord",
      "schedule",
      "compileManuscript",
      "compileReview",
      "openStemStudio",
      "exportBoard",
      "storyBible",
      "locationMap",
      "demo",
      "takeTour",
    ]);
    // Answered by the planner page itself, which holds the Settings dialog, the waveform strip and the card view, and runs
    // the board commands and title clean-ups through its controller.
    const byPage = new Set<string>(["openSettings", "editShortcuts", "waveform", ...PAGE_BOARD_ACTIONS]);
    const unanswered = Object.entries(MENU_EVENTS)
      .filter(
        ([, e]) => e.listener !== "own" && !byFeatures.has(e.action) && !byPage.has(e.action) && typeof built[e.action] !== "function",
      )
      .map(([event]) => event);
    expect(unanswered).toEqual([]);
  });

  it.each([
    ["no project open starts a blank project", false, 1],
    ["a project open leaves the new board to its dialog", true, 0],
  ])("Add ▸ Board with %s", (_what, ready, created) => {
    const session = fakeSession(ready);
    sessionMenuActions(session).addBoard(undefined);
    expect(session.newProject).toHaveBeenCalledTimes(created);
  });

  it.each<[string, (a: ReturnType<typeof settingsMenuActions>) => void, (s: AppSettings) => unknown, unknown]>([
    ["US English", (a) => a.setLanguage("en-US"), (s) => s.general.spellLang, "en-US"],
    ["Line Editing off", (a) => a.lineEdit(undefined), (s) => s.writing.lineEdit, !defaultSettings().writing.lineEdit],
  ])("stores %s in the settings", (_what, choose, read, value) => {
    let current = defaultSettings();
    const update = (change: (s: AppSettings) => AppSettings) => (current = change(current));
    choose(settingsMenuActions(update));
    expect(read(current)).toBe(value);
  });

  it("flips Line Editing back on a second choice", () => {
    let current = defaultSettings();
    const actions = settingsMenuActions((change) => (current = change(current)));
    actions.lineEdit(undefined);
    actions.lineEdit(undefined);
    expect(current.writing.lineEdit).toBe(defaultSettings().writing.lineEdit);
  });
});

describe("moving to a route", () => {
  it("pushes a new route and tells the root layout, and leaves the current one alone", () => {
    const popped = vi.fn();
    window.addEventListener("popstate", popped);
    window.history.replaceState(null, "", "/planner");
    pushRoute("/planner");
    expect(popped).not.toHaveBeenCalled();
    pushRoute("/archive");
    expect(window.location.pathname).toBe("/archive");
    expect(popped).toHaveBeenCalledTimes(1);
    window.removeEventListener("popstate", popped);
  });

  it("moves between one path with and without its query", () => {
    window.history.replaceState(null, "", "/quillmere/structure?category=Irony");
    pushRoute("/quillmere/structure");
    expect(window.location.search).toBe("");
    pushRoute("/quillmere/structure?category=Irony");
    expect(window.location.search).toBe("?category=Irony");
  });
});
