// The menu's answers that are built: the open project's file operations,
// the settings the menu changes, the windows it opens and the route it
// moves to.

import { hostOpenDashboard, openGuideWindow } from "../bridge";
import type { ProjectSessionApi } from "../project/session";
import { applyZoomChoice, updateSettings, type AppSettings } from "../settings";
import type { MenuActions } from "./model/menuAnswerFor";

/** What the menu uses of the open project's session. */
export type MenuSession = Pick<
  ProjectSessionApi,
  "open" | "save" | "saveAs" | "close" | "openRecentPath" | "setAutosave" | "setBackupSpacing" | "newProject" | "getState"
> & { recent: Pick<ProjectSessionApi["recent"], "clear"> };

/** The File menu's answers, the Autosave and Auto Backup choices and Add ▸ Board without a project, over the session. */
export function sessionMenuActions(
  session: MenuSession,
): Pick<
  MenuActions,
  | "open"
  | "save"
  | "saveAs"
  | "closeProject"
  | "clearRecent"
  | "openRecent"
  | "setAutosave"
  | "setBackupSpacing"
  | "newProject"
  | "addBoard"
> {
  return {
    open: () => session.open(),
    save: () => session.save(),
    saveAs: () => session.saveAs(),
    closeProject: () => session.close(),
    clearRecent: () => session.recent.clear(),
    openRecent: (path) => session.openRecentPath(path),
    setAutosave: (minutes) => session.setAutosave(minutes),
    setBackupSpacing: (minutes) => session.setBackupSpacing(minutes),
    // Without the planner page's dialogs: New Project starts a blank project, and so does Board when no project is open.
    newProject: () => session.newProject(),
    addBoard: () => (session.getState().ready ? undefined : session.newProject()),
  };
}

/** The settings the menu changes: the spelling language, Line Editing and the zoom. */
export function settingsMenuActions(
  update: (change: (s: AppSettings) => AppSettings) => unknown = updateSettings,
  zoom: (choice: unknown) => unknown = applyZoomChoice,
): Pick<MenuActions, "setLanguage" | "lineEdit" | "zoom"> {
  return {
    setLanguage: (spellLang) => update((s) => ({ ...s, general: { ...s.general, spellLang } })),
    lineEdit: () => update((s) => ({ ...s, writing: { ...s.writing, lineEdit: !s.writing.lineEdit } })),
    zoom: (choice) => zoom(choice),
  };
}

/** Client-side navigation: the route goes onto the page history and the root layout follows it. */
export function pushRoute(route: string): void {
  // The query counts: "/quillmere/structure" differs from "/quillmere/structure?category=…".
  if (typeof window === "undefined" || window.location.pathname + window.location.search === route) return;
  window.history.pushState(null, "", route);
  window.dispatchEvent(new PopStateEvent("popstate"));
}

/** The windows the menu opens and the route it moves to. */
export function windowMenuActions(): Pick<MenuActions, "openDashboard" | "openGuide" | "navigate"> {
  return {
    openDashboard: () => hostOpenDashboard(),
    openGuide: () => openGuideWindow(),
    navigate: (route) => pushRoute(route),
  };
}
