import { describe, expect, it } from "vitest";
import { MemoryStorage } from "../../kit/storage";
import type { CardHeight } from "../model";
import { SavedViewsStore, type BoardSwitcher } from "./savedViewsStore";
import type { TrackLayout, TrackLayoutPort } from "./model/trackLayout";

const NS = "ns1";
const KEY = `qm-saved-views-v1-${NS}`;
const FILE = `${KEY}.json`;

/** A board's layout held in memory, per board id. */
function world(boards: Record<string, TrackLayout[]>, active: string) {
  const layouts = { ...boards };
  let activeId = active;
  let busy = false;
  let master: CardHeight = "full";
  const port: TrackLayoutPort = {
    read: () => (busy ? null : { tracks: layouts[activeId], master }),
    write: (tracks) => {
      layouts[activeId] = [...tracks];
    },
  };
  const switches: string[] = [];
  const switcher: BoardSwitcher = {
    boards: () => Object.keys(layouts).map((id) => ({ id, name: `Board ${id}` })),
    activeBoardId: () => activeId,
    busy: () => busy,
    switchBoard: (id) => {
      switches.push(id);
      busy = true;
      activeId = id;
    },
  };
  return {
    port,
    switcher,
    switches,
    layouts,
    finishSwitch: () => (busy = false),
    setMaster: (h: CardHeight) => (master = h),
    board: () => ({ id: activeId, name: `Board ${activeId}` }),
  };
}

const t = (key: number, title: string, height: CardHeight | null = null, hidden = false): TrackLayout => ({ key, title, height, hidden });

function sideFiles() {
  const files = new Map<string, unknown>();
  return {
    files,
    io: {
      read: async (name: string) => (files.has(name) ? JSON.parse(JSON.stringify(files.get(name))) : null),
      write: async (name: string, value: unknown) => void files.set(name, JSON.parse(JSON.stringify(value))),
    },
  };
}

const record = (planners: unknown[] = []) => ({ namespace: NS, record: { planners } });

describe("saved views kept with the project", () => {
  it("writes every change to the namespace's key and side file, and gives it to the project file", async () => {
    const storage = new MemoryStorage();
    const side = sideFiles();
    const store = new SavedViewsStore(storage, side.io);
    const w = world({ a: [t(-1, "Main Track"), t(4, "Road", "compact", true)] }, "a");
    await store.receive({ savedViews: [], defaultViewId: null }, record());
    store.saveCurrent(w.port, w.board(), "Quiet");
    const id = store.get().views[0].id;
    store.toggleDefault(id);
    await Promise.resolve();

    const stored = JSON.parse(storage.getItem(KEY)!);
    expect(stored).toEqual({
      views: [expect.objectContaining({ id, name: "Quiet", boardId: "a", boardName: "Board a" })],
      defaultViewId: id,
    });
    expect(side.files.get(FILE)).toEqual(stored);
    expect(store.owner().read()).toEqual({ savedViews: stored.views, defaultViewId: id });

    // The file's keys open in another page as they were saved.
    const again = new SavedViewsStore(new MemoryStorage(), null);
    await again.owner().receive(store.owner().read(), { ...record(), path: null, activeBoardId: "a" });
    expect(again.get().views).toEqual(stored.views);
    expect(again.get().defaultViewId).toBe(id);
  });

  const stored = (name: string) => ({ views: [{ id: `sv-1-${name}`, name, boardId: "a", tracks: {} }], defaultViewId: `sv-1-${name}` });
  const legacyBoard = (id: string, name: string, views: unknown[], defaultViewId?: string) => ({
    id,
    name,
    savedViews: views,
    defaultViewId,
  });

  it.each([
    [
      "the file's own list first",
      { savedViews: stored("file").views, defaultViewId: "sv-1-file" },
      stored("browser"),
      stored("side"),
      [],
      ["file"],
      "sv-1-file",
    ],
    ["the browser copy when the file has none", { savedViews: [] }, stored("browser"), stored("side"), [], ["browser"], "sv-1-browser"],
    ["the side file when the browser has none", { savedViews: [] }, undefined, stored("side"), [], ["side"], "sv-1-side"],
    [
      "older files' board views, given their board, the first board's default winning",
      { savedViews: [], defaultViewId: null },
      stored("browser"),
      undefined,
      [
        legacyBoard("a", "One", [{ id: "sv-1-p", name: "p", tracks: {} }], "sv-1-p"),
        legacyBoard("b", "Two", [{ id: "sv-1-q", name: "q", boardId: "kept", tracks: {} }], "sv-1-q"),
      ],
      ["p", "q"],
      "sv-1-p",
    ],
    ["nothing anywhere", { savedViews: [] }, undefined, undefined, [], [], null],
    ["a default naming no view", { savedViews: stored("file").views, defaultViewId: "sv-gone" }, undefined, undefined, [], ["file"], null],
  ])("opens with %s", async (_what, file, browser, side, planners, names, defaultId) => {
    const storage = new MemoryStorage();
    if (browser) storage.setItem(KEY, JSON.stringify(browser));
    const files = sideFiles();
    if (side) files.files.set(FILE, side);
    const store = new SavedViewsStore(storage, files.io);
    await store.receive(file, record(planners));
    expect(store.get().views.map((v) => v.name)).toEqual(names);
    expect(store.get().defaultViewId).toBe(defaultId);
    if (names.length > 0) expect(JSON.parse(storage.getItem(KEY)!).views.map((v: { name: string }) => v.name)).toEqual(names);
  });

  it("gives lifted board views their board's id and name, keeping one they carry", async () => {
    const store = new SavedViewsStore(null, null);
    await store.receive(
      { savedViews: [] },
      record([
        legacyBoard("a", "One", [
          { id: "p", tracks: {} },
          { id: "q", boardId: "kept", boardName: "K", tracks: {} },
        ]),
      ]),
    );
    expect(store.get().views.map((v) => [v.boardId, v.boardName])).toEqual([
      ["a", "One"],
      ["kept", "K"],
    ]);
  });

  it("keeps the views in memory when storage is full", async () => {
    const storage = new MemoryStorage();
    storage.setItem = () => {
      throw new DOMException("full", "QuotaExceededError");
    };
    const store = new SavedViewsStore(storage, null);
    const w = world({ a: [t(-1, "Main Track")] }, "a");
    await store.receive({ savedViews: [] }, record());
    store.saveCurrent(w.port, w.board(), "Kept");
    expect(store.get().views.map((v) => v.name)).toEqual(["Kept"]);
  });
});

describe("selecting views on the page", () => {
  async function twoBoards() {
    const w = world({ x: [t(-1, "Main Track"), t(2, "Spine")], y: [t(-1, "Main Track"), t(5, "Sea", "mini")] }, "x");
    const store = new SavedViewsStore(null, null);
    await store.receive({ savedViews: [] }, record());
    return { w, store };
  }

  it("switches to the view's board first and applies it once the switch is done", async () => {
    const { w, store } = await twoBoards();
    store.saveCurrent(w.port, w.board(), "Tidy");
    // Saved on x with Spine hidden and compact; a track added later stays hidden under "hide".
    w.layouts.x = [t(-1, "Main Track"), t(2, "Spine", "compact", true)];
    store.updateActive(w.port);
    w.layouts.x = [t(-1, "Main Track"), t(2, "Spine"), t(8, "Later")];
    w.switcher.switchBoard("y");
    w.finishSwitch();

    store.select(store.get().views[0].id, w.port, w.switcher);
    expect(w.switches).toEqual(["y", "x"]);
    // While the switch runs nothing is applied, and a second selection waits.
    store.settle(w.port, w.switcher);
    store.select(store.get().views[0].id, w.port, w.switcher);
    expect(w.switches).toEqual(["y", "x"]);
    w.finishSwitch();
    store.settle(w.port, w.switcher);
    expect(w.layouts.x).toEqual([t(-1, "Main Track", "full"), t(2, "Spine", "compact", true), t(8, "Later", null, true)]);
    expect(store.get().activeId).toBe(store.get().views[0].id);
  });

  it("shows the default view once per namespace", async () => {
    const { w, store } = await twoBoards();
    store.saveCurrent(w.port, w.board(), "Start");
    const id = store.get().views[0].id;
    store.toggleDefault(id);
    await store.receive(store.owner().read(), record());
    w.layouts.x = [t(-1, "Main Track", "compact", true), t(2, "Spine")];
    store.showDefaultOnce(w.port, w.switcher);
    expect(w.layouts.x[0]).toEqual(t(-1, "Main Track", "full", false));
    w.layouts.x = [t(-1, "Main Track", "compact", true), t(2, "Spine")];
    await store.receive(store.owner().read(), record());
    store.showDefaultOnce(w.port, w.switcher);
    expect(w.layouts.x[0]).toEqual(t(-1, "Main Track", "compact", true));
  });

  it("marks the active view changed until it is updated or the change dismissed", async () => {
    const { w, store } = await twoBoards();
    store.saveCurrent(w.port, w.board(), "Mark");
    store.refresh(w.port);
    expect(store.get().changed).toBe(false);
    w.setMaster("compact");
    store.refresh(w.port);
    expect(store.get().changed).toBe(true);
    store.dismissChange(w.port);
    expect(store.get().changed).toBe(false);
    w.layouts.x = [t(-1, "Main Track", null, true), t(2, "Spine")];
    store.refresh(w.port);
    expect(store.get().changed).toBe(true);
    store.updateActive(w.port);
    expect(store.get().changed).toBe(false);
    expect(store.get().views[0].tracks["Main Track"]).toEqual({ height: "compact", hidden: true });
  });

  it("carries a track's new name into the board's views", async () => {
    const { w, store } = await twoBoards();
    store.saveCurrent(w.port, w.board(), "Names");
    store.renameTrack(w.board(), "Spine", "Backbone");
    expect(Object.keys(store.get().views[0].tracks)).toEqual(["Main Track", "Backbone"]);
  });
});
