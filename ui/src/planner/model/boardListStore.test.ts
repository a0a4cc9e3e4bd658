import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { newBoard, type Board } from "./board";
import { BoardListStore, type BoardListHost } from "./boardListStore";
import { MemoryStorage } from "../../kit/storage";
import { BOARD_LIST_KEY, QUOTA_EXCEEDED_EVENT, SideArrayCache, readStoredBoardList } from "./storedBoardList";

class CountingStorage extends MemoryStorage {
  writes: string[] = [];
  full = false;
  override setItem(key: string, value: string): void {
    if (this.full) throw Object.assign(new Error("full"), { name: "QuotaExceededError" });
    this.writes.push(key);
    super.setItem(key, value);
  }
}

let seq = 0;
function setup(desktop = false) {
  const storage = new CountingStorage();
  const events: string[] = [];
  const sideFiles: [string, string][] = [];
  const host: BoardListHost = {
    storage,
    desktop,
    emit: (e) => events.push(e),
    writeSideFile: (name, text) => sideFiles.push([name, text]),
    newId: () => `id-${++seq}`,
    sideArrays: new SideArrayCache(),
  };
  const store = new BoardListStore(host);
  return { store, storage, events, sideFiles };
}

function named(id: string, extra: Partial<Board> = {}): Board {
  return { ...newBoard(id, 3, () => id), ...extra };
}

const live = (board: Board, title: string): Board => ({ ...board, titles: [title, null, null] });
const listWrites = (s: CountingStorage) => s.writes.filter((k) => k === BOARD_LIST_KEY).length;

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

describe("the writer and the 300 ms commit", () => {
  it("two edits 100 ms apart write storage twice and update the list once, 300 ms after the second", () => {
    const { store, storage } = setup();
    const a = named("a");
    store.open([a], "a", "ns");
    const before = listWrites(storage);
    store.commitLive({ live: live(a, "one") });
    vi.advanceTimersByTime(100);
    store.commitLive({ live: live(a, "two") });
    expect(listWrites(storage) - before).toBe(2);
    vi.advanceTimersByTime(299);
    expect(store.boards[0].titles![0]).toBeNull();
    expect(store.freshest().planners[0].titles![0]).toBe("two");
    vi.advanceTimersByTime(1);
    expect(store.boards[0].titles![0]).toBe("two");
    expect(store.pending).toBeNull();
  });

  it("updateBoards works on the waiting list and cancels its timer", () => {
    const { store } = setup();
    const a = named("a");
    store.open([a], "a", "ns");
    store.commitLive({ live: live(a, "typed") });
    store.renameBoard("a", "  Renamed  ");
    expect(store.pending).toBeNull();
    expect(store.boards[0]).toMatchObject({ name: "Renamed", titles: ["typed", null, null] });
    vi.advanceTimersByTime(500);
    expect(store.boards[0].name).toBe("Renamed");
  });

  it("stores each quick note on its board, and a note of a board that is gone on the active one", () => {
    const { store } = setup();
    store.open([named("a"), named("b")], "a", "ns");
    store.commitLive({ live: named("a"), quickNotes: [{ id: "1", boardId: "b" }, { id: "2", plannerIds: ["gone"] }, { id: "3" }] });
    const [a, b] = store.freshest().planners;
    expect(a.stickyNotes!.map((n) => n.id)).toEqual(["2", "3"]);
    expect(b.stickyNotes!.map((n) => n.id)).toEqual(["1"]);
  });

  it("keeps the quick notes of the active board's live record", () => {
    const { store } = setup();
    const a = named("a", { stickyNotes: [{ id: "old" }] });
    store.open([a, named("b")], "a", "ns");
    store.commitLive({ live: { ...a, stickyNotes: [{ id: "old" }, { id: "new", text: "Rain" }] } });
    expect(store.freshest().planners[0].stickyNotes).toEqual([{ id: "old" }, { id: "new", text: "Rain" }]);
    expect(store.freshest().planners[1].stickyNotes ?? null).toBeNull();
  });

  it("does nothing while a board is loading", () => {
    const { store, storage } = setup();
    store.open([named("a")], "a", "ns");
    store.setLoading(true);
    const before = listWrites(storage);
    store.commitLive({ live: live(named("a"), "x") });
    expect(listWrites(storage)).toBe(before);
  });

  it("raises arc-updated after a write, in a microtask", async () => {
    const { store, events } = setup();
    store.open([named("a")], "a", "ns");
    expect(events).not.toContain("arc-updated");
    await Promise.resolve();
    expect(events).toContain("arc-updated");
  });

  it("a full storage raises the quota event and the side file is still written", () => {
    const { store, storage, events, sideFiles } = setup(true);
    storage.full = true;
    store.open([named("a")], "a", "ns");
    expect(events).toContain(QUOTA_EXCEEDED_EVENT);
    expect(sideFiles.map(([n]) => n)).toEqual(["qm-planners-v1.json"]);
  });

  it("a held side file waits with the newest list only, and is written once every hold is released", () => {
    const { store, storage, sideFiles } = setup(true);
    store.open([named("a")], "a", "ns");
    expect(sideFiles).toHaveLength(1);
    const release = store.holdSideFile();
    const other = store.holdSideFile();
    store.renameBoard("a", "First");
    store.renameBoard("a", "Second");
    release();
    release();
    expect(sideFiles).toHaveLength(1);
    other();
    expect(sideFiles).toEqual([sideFiles[0], ["qm-planners-v1.json", storage.getItem(BOARD_LIST_KEY)]]);
    expect(JSON.parse(sideFiles[1][1]).planners[0].name).toBe("Second");
    store.renameBoard("a", "Third");
    expect(sideFiles).toHaveLength(3);
  });
});

describe("the stored copy", () => {
  it.each([
    ["desktop", true, "demo-x", { notes: [null, null, null], stackNotes: [null, null, null], beatDescs: [null, null, null] }],
    ["desktop", true, "own", { notes: [null, null, null], stackNotes: [null, null, null], beatDescs: ["guide", null, null] }],
    ["browser", false, "demo-x", { notes: ["<p>words</p>", null, null], stackNotes: [null, null, null], beatDescs: [null, null, null] }],
    ["browser", false, "own", { notes: ["<p>words</p>", null, null], stackNotes: [["s"], null, null], beatDescs: ["guide", null, null] }],
  ])("%s, board %s", (_, desktop, id, kept) => {
    const { store, storage } = setup(desktop);
    const board = named(id, {
      notes: ["<p>words</p>", null, null],
      slotStacks: [[-1], null, null],
      stackNotes: [["s"], null, null],
      beatDescs: ["guide", null, null],
      slotPhotos: [{ dataUrl: "x" }, null, null],
    });
    store.open([board], id, "ns");
    const stored = JSON.parse(storage.getItem(BOARD_LIST_KEY)!).planners[0];
    expect({ notes: stored.notes, stackNotes: stored.stackNotes, beatDescs: stored.beatDescs }).toEqual(kept);
    expect([stored.slotPhotos, stored.stackPhotos]).toEqual([null, null]);
    expect(store.boards[0].notes![0]).toBe("<p>words</p>");
  });

  it("reads stripped boards back with the prose this page last wrote", () => {
    const cache = new SideArrayCache();
    const board = named("a", { notes: ["<p>kept</p>", null, null] });
    cache.remember("ns", board);
    const read = readStoredBoardList({ planners: [{ ...board, notes: [null, null, null] }], activeId: "a", containerId: "ns" }, { cache });
    expect(read!.planners[0].notes![0]).toBe("<p>kept</p>");
  });

  it.each([
    ["a slash", "a/b"],
    ["a parent step", ".."],
    ["a NUL", "x\u0000"],
    ["a very long text", "y".repeat(300)],
    ["the empty text", ""],
  ])("an id with %s read from storage is replaced", (_, bad) => {
    const read = readStoredBoardList(
      { planners: [{ id: bad, slotIds: [] }], activeId: bad, containerId: bad || "ok" },
      { newId: () => "fresh" },
    )!;
    expect(read.planners[0].id).toBe("fresh");
    expect(read.activeId).toBe("fresh");
    if (bad !== "") expect(read.containerId).toBe("fresh");
  });

  it("gives the second of two boards with one id a fresh id", () => {
    let k = 0;
    const read = readStoredBoardList(
      {
        planners: [
          { id: "same", slotIds: [] },
          { id: "same", slotIds: [] },
        ],
      },
      { newId: () => `n${++k}` },
    )!;
    expect(read.planners.map((p) => p.id)).toEqual(["same", "n1"]);
  });
});

describe("switching, adding and deleting boards", () => {
  it("switching to the active board returns true and changes nothing", async () => {
    const { store, storage } = setup();
    store.open([named("a"), named("b")], "a", "ns");
    const before = storage.writes.length;
    expect(await store.switchBoard("a", { live: null })).toBe(true);
    expect(storage.writes.length).toBe(before);
  });

  it("refuses a second switch while one is running, and lifts the guard whatever happened", async () => {
    const { store } = setup();
    store.open([named("a"), named("b"), named("c")], "a", "ns");
    let release!: () => void;
    const entering = new Promise<void>((r) => (release = r));
    const first = store.switchBoard("b", { live: live(named("a"), "out") }, () => entering);
    expect(store.loading).toBe(true);
    expect(await store.switchBoard("c", { live: null })).toBe(false);
    expect(await store.addBoard({}, { live: null })).toBeUndefined();
    release();
    expect(await first).toBe(true);
    expect(store.activeId).toBe("b");
    expect(store.boards[0].titles![0]).toBe("out");
    const failing = await store.switchBoard("c", { live: null }, () => Promise.reject(new Error("read failed")));
    expect([failing, store.switching, store.loading]).toEqual([true, false, false]);
    expect(store.recentBoards()).toEqual(["c", "b"]);
  });

  it("adding a board to a project of 4 boards without a name gives Thread 5, active, with 3 slots", async () => {
    const { store } = setup();
    store.open(
      ["a", "b", "c", "d"].map((id) => named(id)),
      "a",
      "ns",
    );
    const entered: string[] = [];
    const id = await store.addBoard({ name: "   " }, { live: null }, (b) => void entered.push(b.name));
    const added = store.boards.find((b) => b.id === id)!;
    expect([added.name, added.slotIds.length, store.activeId, entered]).toEqual(["Thread 5", 3, id, ["Thread 5"]]);
  });

  it("deleting the only board leaves one board named Thread 1 with 3 slots, shown with 12", async () => {
    const { store } = setup();
    store.open([named("a")], "a", "ns");
    const out = await store.deleteBoard("a", { live: null });
    expect(store.boards.map((b) => [b.name, b.slotIds.length])).toEqual([["Thread 1", 3]]);
    expect(out.freshLive!.slotIds).toHaveLength(12);
    expect(out.freshLive!.actMarkers).toEqual([4, 8]);
  });

  it.each([
    ["the active board of three makes the first remaining one active", "a", "b", ["b"]],
    ["another board keeps the active one", "c", "a", []],
  ])("deleting %s", async (_, victim, active, entered) => {
    const { store } = setup();
    store.open([named("a"), named("b"), named("c")], "a", "ns");
    const seen: string[] = [];
    await store.deleteBoard(victim, { live: null }, (b) => void seen.push(b.id));
    expect([store.activeId, seen, store.boards.length]).toEqual([active, entered, 2]);
  });

  it.each([
    ["moves a board to the target's position", "c", "a", ["c", "a", "b"]],
    ["ignores a move onto itself", "a", "a", ["a", "b", "c"]],
    ["ignores an unknown board", "zz", "a", ["a", "b", "c"]],
  ])("moveBoard %s", (_, from, to, order) => {
    const { store } = setup();
    store.open([named("a"), named("b"), named("c")], "a", "ns");
    store.moveBoard(from, to);
    expect(store.boards.map((b) => b.id)).toEqual(order);
  });

  it("flips backstage and stamps a cover", () => {
    const { store } = setup();
    store.open([named("a")], "a", "ns");
    expect(store.toggleBackstage("a")).toBe(true);
    expect(store.toggleBackstage("a")).toBe(false);
    expect("backstage" in store.boards[0]).toBe(false);
    vi.setSystemTime(5000);
    store.setBoardCover("a", { src: "data:x", key: "k" });
    expect(store.boards[0].coverThumb).toEqual({ src: "data:x", key: "k", at: 5000 });
  });
});
