import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Board } from "../../model/board";
import { loadRevisionHistory, RevisionRecorder, saveRevisionHistory, type RevisionContext, type RevisionStorage } from "./revisionRecorder";
import type { RevisionSnapshot } from "./revisions";

const board = (title: string): Board => ({ id: "b1", name: "B", slotIds: [-1], slotUids: ["a"], titles: [title] });

function page() {
  const ctx: RevisionContext = { namespace: "ns", boardId: "b1", loading: false, board: board("One"), historyBoardId: "b1" };
  let history: RevisionSnapshot[] = [];
  const recorder = new RevisionRecorder({
    context: () => ctx,
    history: () => history,
    store: (_ns, _b, h) => {
      history = h;
    },
    now: () => Date.now(),
  });
  return { ctx, recorder, labels: () => history.map((h) => h.label) };
}

describe("RevisionRecorder", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it("typing, pausing 1.5 s and typing again records one revision per pause", () => {
    const p = page();
    p.recorder.changed();
    vi.advanceTimersByTime(1500);
    p.ctx.board = board("One more");
    p.recorder.changed();
    vi.advanceTimersByTime(1000);
    p.ctx.board = board("One more word");
    p.recorder.changed();
    vi.advanceTimersByTime(1499);
    expect(p.labels()).toEqual(["Initial snapshot"]);
    vi.advanceTimersByTime(1);
    expect(p.labels()).toEqual(["Initial snapshot", "Edited title"]);
    p.ctx.board = board("One more word!");
    p.recorder.changed();
    vi.advanceTimersByTime(1500);
    expect(p.labels()).toEqual(["Initial snapshot", "Edited title", "Edited title"]);
  });

  it("a change undone within 1.5 s records nothing", () => {
    const p = page();
    p.recorder.changed();
    vi.advanceTimersByTime(1500);
    p.ctx.board = board("Oops");
    p.recorder.changed();
    vi.advanceTimersByTime(700);
    p.ctx.board = board("One");
    p.recorder.changed();
    vi.advanceTimersByTime(1500);
    expect(p.labels()).toEqual(["Initial snapshot"]);
  });

  it.each<[string, Partial<RevisionContext>]>([
    ["while a board is loading", { loading: true }],
    ["without a namespace", { namespace: null }],
    ["when another board became active meanwhile", { boardId: "b2", historyBoardId: "b2" }],
    ["when the loaded history belongs to another board", { historyBoardId: "b9" }],
  ])("records nothing %s", (_name, patch) => {
    const p = page();
    p.recorder.changed();
    Object.assign(p.ctx, patch);
    vi.advanceTimersByTime(1500);
    expect(p.labels()).toEqual([]);
  });
});

function storage(desktop: boolean, files: Map<string, unknown>, items: Map<string, string>): RevisionStorage {
  return {
    desktop,
    fileName: (ns, b) => `qm-history-v1-${ns}-${b}.json`,
    storageKey: (ns, b) => `history_v1_${ns}_${b}`,
    readFile: async (n) => files.get(n) ?? null,
    writeFile: async (n, v) => void files.set(n, v),
    readItem: (k) => items.get(k) ?? null,
    writeItem: (k, t) => (items.set(k, t), true),
    removeItem: (k) => void items.delete(k),
  };
}

const ENTRY = { ts: 1, label: "Initial snapshot", slotIds: [-1] };

describe("revision storage", () => {
  it("on the desktop, entries left in browser storage move into the file", async () => {
    const files = new Map<string, unknown>();
    const items = new Map([["history_v1_ns_b1", JSON.stringify([ENTRY])]]);
    const h = await loadRevisionHistory("ns", "b1", storage(true, files, items));
    expect(h).toHaveLength(1);
    expect(files.get("qm-history-v1-ns-b1.json")).toHaveLength(1);
    expect(items.has("history_v1_ns_b1")).toBe(false);
  });

  it("on the desktop, a file that holds a list wins over browser storage", async () => {
    const files = new Map<string, unknown>([["qm-history-v1-ns-b1.json", []]]);
    const items = new Map([["history_v1_ns_b1", JSON.stringify([ENTRY])]]);
    expect(await loadRevisionHistory("ns", "b1", storage(true, files, items))).toEqual([]);
    expect(items.has("history_v1_ns_b1")).toBe(true);
  });

  it.each([true, false])("saving and loading round-trips (desktop %s)", async (desktop) => {
    const s = storage(desktop, new Map(), new Map());
    const history = [
      {
        ...ENTRY,
        slotUids: ["a"],
        titles: ["t"],
        notes: [null],
        statuses: [null],
        slotColors: [null],
        slotChars: [null],
        slotLocations: [null],
        slotChapterTags: [null],
        actMarkers: [],
        guideCurve: null,
        chapterOrder: [],
      },
    ];
    expect(await saveRevisionHistory("ns", "b1", history, s)).toBe(true);
    expect(await loadRevisionHistory("ns", "b1", s)).toEqual(history);
  });

  it("a refused id keeps nothing", async () => {
    const s = { ...storage(false, new Map(), new Map()), storageKey: () => null };
    expect(await saveRevisionHistory("../x", "b1", [], s)).toBe(false);
    expect(await loadRevisionHistory("../x", "b1", s)).toEqual([]);
  });
});
