// What opening Restore Earlier Version on a long history costs before the
// browser lays it out: 500 copies (a tenth of them daily) and 60 projects in
// the management list, drawn to markup.

import { createElement } from "react";
import { renderToString } from "react-dom/server";
import { bench, describe } from "vitest";
import { backupRowIsProject, type BackupEntry, type ProjectBackups } from "../../bridge";
import { RestoreDialogStore } from "../restoreDialog";
import { RestoreDialog } from "./RestoreDialog";

const COPIES = 500;
const PROJECTS = 60;
const NOW = Date.UTC(2026, 0, 15, 12);
const TAGS = [null, "opened", "last", "outside", "clear-track", "daily", null, null, "clear-all", null];

const entries: BackupEntry[] = Array.from({ length: COPIES }, (_, i) => {
  const tag = TAGS[i % TAGS.length];
  return {
    path: `/data/Backups/Novel@a1b2c3d4--${NOW - i * 600_000}${tag ? `--${tag}` : ""}.qlmr`,
    ts: NOW - i * 600_000,
    tag,
    label: tag === "daily" ? "2026-01-14" : tag === "clear-track" ? "Act 1- The Call" : null,
    bytes: 200_000 + i * 37,
  };
});
const summary: ProjectBackups[] = Array.from({ length: PROJECTS }, (_, i) => ({
  stem: i === 0 ? "Novel@a1b2c3d4" : `Project ${i}@${String(i).padStart(8, "0")}`,
  count: 10 + (i % 7),
  bytes: 4_000_000 + i * 1000,
  newestTs: NOW - i * 5 * 86_400_000,
}));

function openedStore(): RestoreDialogStore {
  const store = new RestoreDialogStore({
    session: {
      getState: () => ({ currentPath: "/home/u/Novel.qlmr", displayName: "Novel.qlmr", namespace: "a1b2c3d4-ns" }),
      guardUnsaved: async () => true,
      loadFromText: async () => ({ ok: true }),
      showMessage: () => {},
    },
    bridge: {
      listBackups: async () => entries,
      backupsSummary: async () => summary,
      deleteProjectBackups: async () => 0,
      readFileAtPath: async () => null,
      rowIsProject: backupRowIsProject,
    },
    now: () => NOW,
  });
  store.offerRecovery("/home/u/Novel.qlmr", "Novel.qlmr", entries);
  return store;
}

const spacing = { backupSpacingMin: 20, dailyDays: 30 };
const listed = openedStore();
const managed = openedStore();
managed.toggleManage();
await new Promise((r) => setTimeout(r, 0));

describe("Restore Earlier Version with 500 copies", () => {
  bench("the dialog drawn with its copies", () => {
    renderToString(createElement(RestoreDialog, { store: listed, spacing }));
  });
  bench("the dialog drawn with its copies and 60 projects' backups", () => {
    renderToString(createElement(RestoreDialog, { store: managed, spacing }));
  });
});
