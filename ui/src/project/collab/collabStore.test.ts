import { describe, expect, it, vi } from "vitest";
import { CollabStore, type CollabBridge, type CollabSession } from "./collabStore";
import { MERGE_NOT_YET, OWNER_UNREADABLE, OWN_FILE_REFUSED } from "./model";

const HOME = "/home/a/Harbour.qlmr";
const COPY = "/home/a/Downloads/Harbour_Bo_2025-03-02.qlmr";

const PROJECT = JSON.stringify({
  version: 2,
  containerId: "ns-home",
  planners: [{ id: "b1", name: "Harbour", slotIds: [] }],
  activeId: "b1",
});
const BO_COPY = JSON.stringify({
  version: 2,
  containerId: "ns-home",
  planners: [{ id: "b1", name: "Harbour", slotIds: [] }],
  collaborator: { name: "Bo", createdAt: "2025-03-02T00:00:00.000Z" },
  baseSnapshot: {},
});

function rig(change: { current?: string | null; owners?: Record<string, string>; files?: Record<string, string>; merge?: boolean } = {}) {
  const files = new Map(Object.entries(change.files ?? { [HOME]: PROJECT }));
  const owners = change.owners ?? { "ns-home": HOME };
  let stored = "Ana";
  const session = {
    getState: vi.fn(() => ({ ready: true, currentPath: change.current === undefined ? HOME : change.current })),
    projectText: vi.fn(() => PROJECT),
    showMessage: vi.fn(),
    loadFromText: vi.fn(async () => ({ ok: true as const, record: { version: 2 } })),
    rememberRecent: vi.fn(async () => {}),
    guardUnsaved: vi.fn(async () => true),
    openPath: vi.fn(async () => {}),
    mergeAvailable: vi.fn(() => change.merge !== false),
    openMerge: vi.fn(() => true),
    rememberMerge: vi.fn(),
  } satisfies CollabSession;
  const picks: (string | null)[] = [];
  const bridge = {
    desktop: true,
    pickSavePath: vi.fn(async (name: string) => {
      const path = picks.shift() ?? null;
      return path ? { name, path } : null;
    }),
    // Links: the shelf is the home folder under another name.
    sameFile: vi.fn(async (a: string, b: string) => a.replace("/shelf/", "/home/a/") === b.replace("/shelf/", "/home/a/")),
    writeToPath: vi.fn(async (content: string, path: string) => {
      if (path.includes("readonly")) return false;
      files.set(path, content);
      return true;
    }),
    backupReplaced: vi.fn(async () => true),
    readFileAtPath: vi.fn(async (path: string) => (files.has(path) ? { name: path, content: files.get(path)! } : null)),
    pathExists: vi.fn(async (path: string) => files.has(path)),
    pathOfNamespace: vi.fn(async (ns: string) => owners[ns] ?? null),
  } satisfies CollabBridge;
  const store = new CollabStore({
    session,
    bridge,
    readName: () => stored,
    storeName: (n) => (stored = n),
    sharingTicks: () => ({ photos: false }),
    strip: (r, groups) => ({ ...r, stripped: groups }),
    fingerprint: () => ({ sent: true }),
    now: () => Date.UTC(2025, 2, 1),
  });
  return { store, session, bridge, files, picks, name: () => stored };
}

describe("Save for Collaboration", () => {
  it("opens with the last name and the sharing settings' ticks, and needs a name", async () => {
    const { store, bridge } = rig();
    store.openSaveDialog();
    expect(store.getView().form).toMatchObject({ name: "Ana", notes: "" });
    expect(store.getView().form?.ticks).toMatchObject({ versions: true, photos: false, notes: true });
    store.setName("   ");
    await store.saveCopy();
    expect(bridge.pickSavePath).not.toHaveBeenCalled();
  });

  it("writes the copy atomically under the suggested name, stores the name and closes, leaving the project alone", async () => {
    const { store, bridge, files, picks, name, session } = rig();
    store.openSaveDialog();
    store.setName(" Bo/ ");
    picks.push(COPY);
    await store.saveCopy();
    expect(bridge.pickSavePath).toHaveBeenCalledWith("Harbour_Bo_2025-03-01.qlmr");
    expect(bridge.writeToPath).toHaveBeenCalledTimes(1);
    const copy = JSON.parse(files.get(COPY)!) as Record<string, unknown>;
    expect(copy).toMatchObject({
      containerId: "ns-home",
      stripped: ["photos"],
      collaborator: { name: "Bo" },
      baseSnapshot: { sent: true },
    });
    expect(files.get(HOME)).toBe(PROJECT);
    expect(name()).toBe("Bo");
    expect(store.getView().form).toBeNull();
    expect(session.loadFromText).not.toHaveBeenCalled();
  });

  it.each([
    ["the same path", HOME],
    ["the same file through a linked folder", "/shelf/Harbour.qlmr"],
  ])("refuses the project's own file picked by %s and writes nothing", async (_, picked) => {
    const { store, bridge, session, picks } = rig();
    store.openSaveDialog();
    picks.push(picked);
    await store.saveCopy();
    expect(session.showMessage).toHaveBeenCalledWith(OWN_FILE_REFUSED);
    expect(bridge.writeToPath).not.toHaveBeenCalled();
    expect(store.getView().form).toBeNull();
  });

  it("keeps the dialog open when the save dialog is cancelled", async () => {
    const { store, session } = rig();
    store.openSaveDialog();
    await store.saveCopy();
    expect(store.getView().form).toMatchObject({ busy: false });
    expect(session.showMessage).not.toHaveBeenCalled();
  });

  it("says a failed write failed", async () => {
    const { store, session, picks } = rig();
    store.openSaveDialog();
    picks.push("/home/a/readonly/x.qlmr");
    await store.saveCopy();
    expect(session.showMessage).toHaveBeenCalledWith("Save failed.");
  });
});

describe("the collaborator-copy check at open", () => {
  it.each([
    ["a file that is no collaboration copy", { path: COPY, content: PROJECT }, {}],
    ["a copy whose project is not on this computer", { path: COPY, content: BO_COPY }, { owners: {} }],
    ["the file that owns the namespace itself", { path: HOME, content: BO_COPY }, {}],
    ["a copy whose project's file is gone", { path: COPY, content: BO_COPY }, { files: {} }],
  ])("lets %s open normally", async (_, file, change) => {
    const { store } = rig(change);
    expect(await store.checkCopy({ name: "x.qlmr", ...file })).toBe(false);
    expect(store.getView().card).toBeNull();
  });

  it("stops the open at a copy of a project on this computer and shows whose it is", async () => {
    const { store } = rig();
    expect(await store.checkCopy({ name: "Harbour_Bo.qlmr", path: COPY, content: BO_COPY })).toBe(true);
    expect(store.getView().card).toMatchObject({ who: "Bo", name: "Harbour_Bo.qlmr", ownerPath: HOME, ownerName: "Harbour" });
  });
});

describe("the collaborator's-copy card", () => {
  async function shown(change: Parameters<typeof rig>[0] = {}) {
    const r = rig(change);
    await r.store.checkCopy({ name: "Harbour_Bo.qlmr", path: COPY, content: BO_COPY });
    return r;
  }

  it("Cancel changes nothing", async () => {
    const { store, session } = await shown();
    store.closeCard();
    expect(store.getView().card).toBeNull();
    expect(session.loadFromText).not.toHaveBeenCalled();
  });

  it("opens the copy as a project of its own and remembers it", async () => {
    const { store, session } = await shown();
    await store.openSeparate();
    expect(session.loadFromText).toHaveBeenCalledWith(BO_COPY, "Harbour_Bo.qlmr", COPY);
    expect(session.rememberRecent).toHaveBeenCalledWith(COPY, "Harbour_Bo.qlmr", { version: 2 });
  });

  it("merges into the open project at once when it is the copy's project", async () => {
    const { store, session } = await shown();
    await store.mergeIntoProject();
    expect(session.openMerge).toHaveBeenCalledWith(BO_COPY, "Bo");
    expect(session.openPath).not.toHaveBeenCalled();
  });

  it("otherwise remembers the merge and opens the project it belongs to", async () => {
    const { store, session } = await shown({ current: "/home/a/Other.qlmr" });
    await store.mergeIntoProject();
    expect(session.rememberMerge).toHaveBeenCalledWith(BO_COPY, "Bo");
    expect(session.openPath).toHaveBeenCalledWith(HOME);
    expect(session.openMerge).not.toHaveBeenCalled();
  });

  it("remembers nothing when the writer calls off leaving unsaved work", async () => {
    const { store, session } = await shown({ current: null });
    session.guardUnsaved.mockResolvedValueOnce(false);
    await store.mergeIntoProject();
    expect(session.rememberMerge).not.toHaveBeenCalled();
    expect(session.openPath).not.toHaveBeenCalled();
  });

  it("says so when the project cannot be read, and changes nothing", async () => {
    const { store, session, bridge } = await shown({ current: null });
    bridge.readFileAtPath.mockResolvedValueOnce(null);
    await store.mergeIntoProject();
    expect(session.showMessage).toHaveBeenCalledWith(OWNER_UNREADABLE);
    expect(session.rememberMerge).not.toHaveBeenCalled();
    expect(session.openPath).not.toHaveBeenCalled();
  });

  it("says merging is not available while the merge has not plugged in", async () => {
    const { store, session } = await shown({ merge: false });
    await store.mergeIntoProject();
    expect(session.showMessage).toHaveBeenCalledWith(MERGE_NOT_YET);
    expect(session.openPath).not.toHaveBeenCalled();
  });
});
