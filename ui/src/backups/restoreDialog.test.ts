import { describe, expect, it, vi } from "vitest";
import { backupRowIsProject, type BackupEntry, type ProjectBackups } from "../bridge";
import { BACKUP_UNREADABLE_MESSAGE, RESTORE_FAILED_MESSAGE, STALE_AFTER_MS } from "./model";
import { RestoreDialogStore } from "./restoreDialog";

const NOW = 1_800_000_000_000;
const PATH = "/home/u/Novel.qlmr";

const entry = (ts: number, tag: string | null = null): BackupEntry => ({ path: `/b/Novel--${ts}.qlmr`, ts, tag, label: null, bytes: 10 });
const row = (stem: string, newestTs = NOW, count = 2): ProjectBackups => ({ stem, count, bytes: 100, newestTs });

function fixture(options: { path?: string | null; unsaved?: boolean; files?: Record<string, string>; load?: () => Promise<unknown> } = {}) {
  const state = { currentPath: options.path === undefined ? PATH : options.path, displayName: "Novel.qlmr", namespace: "ns-abc" };
  const copies: BackupEntry[] = [entry(3, "opened"), entry(2), entry(1, "daily")];
  let summary: ProjectBackups[] = [row("Novel@nsabc"), row("Old", NOW - STALE_AFTER_MS - 1), row("Older", 5), row("Recent")];
  const files = options.files ?? { "/b/Novel--2.qlmr": '{"version":2}' };
  const seen = {
    lists: [] as [string, string | null][],
    summaries: 0,
    deleted: [] as string[],
    guards: 0,
    loads: [] as [string, string | null, string | null, unknown][],
    messages: [] as string[],
    logged: [] as unknown[],
  };
  let unsaved = options.unsaved ?? false;
  let answerGuard = true;
  const store = new RestoreDialogStore({
    session: {
      getState: () => state,
      guardUnsaved: async () => {
        seen.guards++;
        if (unsaved && answerGuard) unsaved = false;
        return !unsaved;
      },
      loadFromText: async (text, name, path, opts) => {
        seen.loads.push([text, name, path, opts]);
        return options.load ? options.load() : { ok: true };
      },
      showMessage: (text) => seen.messages.push(text),
    },
    bridge: {
      listBackups: async (path, ns) => {
        seen.lists.push([path, ns]);
        return copies;
      },
      backupsSummary: async () => {
        seen.summaries++;
        return summary;
      },
      deleteProjectBackups: async (stem) => {
        seen.deleted.push(stem);
        summary = summary.filter((r) => r.stem !== stem);
        return 2;
      },
      readFileAtPath: async (path) => (path in files ? { content: files[path] } : null),
      rowIsProject: backupRowIsProject,
    },
    now: () => NOW,
    logError: (_m, err) => seen.logged.push(err),
  });
  return { store, seen, state, copies, refuseGuard: () => (answerGuard = false) };
}

describe("opening the dialog", () => {
  it("lists the open project's copies by its path and namespace, loading meanwhile", async () => {
    const { store, seen, copies } = fixture();
    const opened = store.openBrowse();
    expect(store.getView().dialog).toMatchObject({ mode: "browse", sourcePath: PATH, filename: "Novel.qlmr", loading: true });
    await opened;
    expect(seen.lists).toEqual([[PATH, "ns-abc"]]);
    expect(store.getView().dialog).toMatchObject({ entries: copies, loading: false });
  });

  it("keeps a list that arrives after the dialog was closed out of it", async () => {
    const { store } = fixture();
    const opened = store.openBrowse();
    store.close();
    await opened;
    expect(store.getView().dialog).toBeNull();
  });

  it("shows a project never saved with no copies and asks the shell for none, while the management list still works", async () => {
    const { store, seen } = fixture({ path: null });
    await store.openBrowse();
    expect(store.getView().dialog).toMatchObject({ sourcePath: null, entries: [], loading: false });
    expect(seen.lists).toEqual([]);
    store.toggleManage();
    await vi.waitFor(() => expect(store.getView().summary).toHaveLength(4));
  });

  it.each([
    ["no copies", [] as BackupEntry[], false],
    ["copies", [entry(1)], true],
  ])("offers a damaged file's backups only when it has %s", (_name, entries, shown) => {
    const { store } = fixture();
    expect(store.offerRecovery("/home/u/Broken.qlmr", "Broken.qlmr", entries)).toBe(shown);
    expect(store.getView().dialog?.mode ?? null).toBe(shown ? "recovery" : null);
  });

  it("lists a damaged file's copies of every namespace, by its name alone", async () => {
    const { store, seen } = fixture();
    expect(await store.openRecovery("/home/u/Broken.qlmr", "Broken.qlmr")).toBe(true);
    expect(seen.lists).toEqual([["/home/u/Broken.qlmr", null]]);
  });
});

describe("removing backups", () => {
  async function managed() {
    const f = fixture();
    await f.store.openBrowse();
    f.store.toggleManage();
    await vi.waitFor(() => expect(f.store.getView().summary).not.toBeNull());
    return f;
  }

  it("arms only the last row pressed, disarms when the list opens or closes, and removes on the second press", async () => {
    const { store, seen } = await managed();
    await store.pressRemove("Old");
    await store.pressRemove("Recent");
    expect(store.getView().armed).toEqual({ kind: "project", stem: "Recent" });
    store.toggleManage();
    expect(store.getView().armed).toBeNull();
    store.toggleManage();
    await store.pressRemove("Recent");
    await store.pressRemove("Recent");
    expect(seen.deleted).toEqual(["Recent"]);
    expect(store.getView().armed).toBeNull();
    expect(store.getView().summary?.map((r) => r.stem)).toEqual(["Novel@nsabc", "Old", "Older"]);
  });

  it("never removes the open project's row", async () => {
    const { store, seen } = await managed();
    await store.pressRemove("Novel@nsabc");
    await store.pressRemove("Novel@nsabc");
    expect(seen.deleted).toEqual([]);
    expect(store.isOpenProject("Novel@nsabc")).toBe(true);
  });

  it("removes the projects not opened in 90 days one after the other once armed", async () => {
    const { store, seen } = await managed();
    expect(store.staleRows().map((r) => r.stem)).toEqual(["Old", "Older"]);
    await store.pressRemoveStale();
    expect(store.getView().armed).toEqual({ kind: "stale" });
    expect(seen.deleted).toEqual([]);
    await store.pressRemoveStale();
    expect(seen.deleted).toEqual(["Old", "Older"]);
    expect(store.staleRows()).toEqual([]);
  });

  it("does not mistake a project called stale for the removal of old projects", async () => {
    const { store } = await managed();
    await store.pressRemove("stale");
    expect(store.getView().armed).toEqual({ kind: "project", stem: "stale" });
  });
});

describe("opening a copy as a new file", () => {
  it("closes the dialog and opens the copy without a path, in its own namespace, under the restored name", async () => {
    const { store, seen } = fixture();
    await store.openBrowse();
    await store.openAsNewFile(entry(2));
    expect(store.getView().dialog).toBeNull();
    expect(seen.loads).toEqual([['{"version":2}', "Novel (restored).qlmr", null, { separate: true }]]);
  });

  it.each([
    ["browse mode asks about unsaved work first", "browse", 1],
    ["recovery mode opens at once", "recovery", 0],
  ] as const)("%s", async (_name, mode, guards) => {
    const { store, seen } = fixture({ unsaved: true });
    if (mode === "browse") await store.openBrowse();
    else store.offerRecovery("/home/u/Broken.qlmr", "Broken.qlmr", [entry(2)]);
    await store.openAsNewFile(entry(2));
    expect(seen.guards).toBe(guards);
    expect(seen.loads.map((l) => l[1])).toEqual([mode === "browse" ? "Novel (restored).qlmr" : "Broken (restored).qlmr"]);
  });

  it("leaves the project as it was when the writer cancels the question", async () => {
    const f = fixture({ unsaved: true });
    f.refuseGuard();
    await f.store.openBrowse();
    await f.store.openAsNewFile(entry(2));
    expect(f.seen.loads).toEqual([]);
  });

  it("uses the name given when the dialog is closed, and does nothing with neither", async () => {
    const { store, seen } = fixture();
    await store.openAsNewFile(entry(2));
    await store.openAsNewFile(entry(2), null);
    await store.openAsNewFile(entry(2), "Arrived.qlmr");
    expect(seen.loads.map((l) => l[1])).toEqual(["Recovered project (restored).qlmr", "Arrived (restored).qlmr"]);
  });

  it.each([
    ["an unreadable copy", {}, undefined, BACKUP_UNREADABLE_MESSAGE, 0],
    ["a load that throws", undefined, () => Promise.reject(new Error("boom")), RESTORE_FAILED_MESSAGE, 1],
  ])("says so for %s", async (_name, files, load, message, logged) => {
    const { store, seen } = fixture({ files, load });
    await store.openBrowse();
    await store.openAsNewFile(entry(2));
    expect(seen.messages).toEqual([message]);
    expect(seen.logged).toHaveLength(logged);
  });
});
