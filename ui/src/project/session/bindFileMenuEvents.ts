// The window events of the File menu and the autosave and backup menus,
// answered by the session until the page's menu handler table takes them.

import { listen } from "../../bridge";
import type { ProjectSessionApi } from "./model/createProjectSession";

/** The menu events the session answers, with what each does. */
export const FILE_MENU_EVENTS = [
  "host-menu-command",
  "host-file-save",
  "host-file-save-as",
  "host-file-open",
  "host-file-close",
  "host-open-recent",
  "host-recent-clear",
  "host-autosave-set",
  "host-backup-set",
] as const;

/** Listens for the File menu's events and answers them with the session; returns the function that stops listening. */
export function bindFileMenuEvents(session: ProjectSessionApi): () => void {
  const stops = [
    listen("host-menu-command", () => session.noteInteraction()),
    listen("host-file-save", () => void session.save()),
    listen("host-file-save-as", () => void session.saveAs()),
    listen("host-file-open", () => void session.open()),
    listen("host-file-close", () => void session.close()),
    listen<unknown>("host-open-recent", (path) => {
      if (typeof path === "string") void session.openRecentPath(path);
    }),
    listen("host-recent-clear", () => void session.recent.clear()),
    listen<unknown>("host-autosave-set", (minutes) => session.setAutosave(minutes)),
    listen<unknown>("host-backup-set", (minutes) => session.setBackupSpacing(minutes)),
  ];
  return () => {
    for (const stop of stops) stop();
  };
}
