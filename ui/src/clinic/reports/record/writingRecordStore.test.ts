import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { WritingRecordStore, DEV_TICK_MS, type RecordMirror } from "./writingRecordStore";
import { verifyWritingRecord, type WritingRecord } from "./model";
import { recordOf } from "./model/testRecords";

function memoryMirror() {
  const files = new Map<string, unknown>();
  const mirror: RecordMirror = {
    read: async (ns) => (files.has(ns) ? JSON.parse(JSON.stringify(files.get(ns))) : null),
    write: async (ns, record) => void files.set(ns, JSON.parse(JSON.stringify(record))),
  };
  return { files, mirror };
}

const FILE = { planners: [] };
let store: WritingRecordStore;
let files: Map<string, unknown>;
let unsaved: number;

function types(): string[] {
  return (store.get().record?.entries ?? []).map((e) => (e.type === "mark" ? `mark:${String(e.payload.event)}` : e.type));
}

beforeEach(() => {
  vi.useFakeTimers();
  const m = memoryMirror();
  files = m.files;
  unsaved = 0;
  store = new WritingRecordStore({ mirror: m.mirror, markUnsaved: () => unsaved++ });
});

afterEach(() => {
  store.stop();
  vi.useRealTimers();
});

async function openWith(values: { writingRecord?: unknown; trackWritingRecord?: unknown }, ns = "ns-a") {
  store.receive(values, { namespace: ns, record: FILE });
  await store.idle();
}

describe("the tracking switch", () => {
  it("on in a project without a record makes one whose first entry is the tracking-on mark, mirrored", async () => {
    await openWith({ writingRecord: null, trackWritingRecord: false });
    store.setRecordTracking(true);
    await store.idle();
    expect(types()).toEqual(["mark:tracking-on"]);
    expect(files.get("ns-a")).toEqual(store.get().record);
    expect(unsaved).toBe(1);
    store.setRecordTracking(true);
    store.setRecordTracking(false);
    await store.idle();
    expect(types()).toEqual(["mark:tracking-on", "mark:tracking-off"]);
    expect(await verifyWritingRecord(store.get().record)).toEqual({ ok: true, brokenAt: null });
  });

  it("mid-session ends the running session, kept while tracking was on, and starts a new one under the new setting", async () => {
    await openWith({ trackWritingRecord: true });
    store.beatWriter.start("uid-1");
    store.beatWriter.key("a");
    store.setRecordTracking(false);
    store.beatWriter.key("b");
    store.beatWriter.end();
    store.beatWriter.start("uid-1");
    store.setRecordTracking(true);
    store.beatWriter.key("c");
    store.beatWriter.end();
    await store.idle();
    expect(types()).toEqual(["session", "mark:tracking-off", "mark:tracking-on", "session"]);
    expect(store.get().record!.entries[3].payload.keystrokes).toBe(1);
  });
});

describe("new projects", () => {
  it.each<[string, Record<string, unknown>, string[], boolean]>([
    ["with Keep a Writing Record ticked start a record with tracking on", { trackWritingRecord: true }, ["mark:tracking-on"], true],
    ["without it have no record", {}, [], false],
  ])("%s", async (_name, values, entries, tracking) => {
    store.receive(values, { namespace: "ns-new", record: values });
    await store.idle();
    expect(types()).toEqual(entries);
    expect(store.get().tracking).toBe(tracking);
    expect(unsaved).toBe(0);
  });
});

describe("writing sessions", () => {
  it("are appended only while tracking is on; a session without keys or pastes is not", async () => {
    await openWith({ trackWritingRecord: false });
    store.beatWriter.start("uid-1");
    store.beatWriter.key("a");
    store.beatWriter.end();
    store.setRecordTracking(true);
    store.manuscript.start();
    store.manuscript.finish();
    store.manuscript.start();
    store.manuscript.paste(12);
    store.manuscript.finish();
    await store.idle();
    expect(types()).toEqual(["mark:tracking-on", "session"]);
    expect(store.get().record!.entries[1].payload.pasteChars).toBe(12);
  });
});

describe("development changes", () => {
  it.each<[string, (s: WritingRecordStore) => void, number[]]>([
    ["20 board edits in two minutes give one dev entry of 20", (s) => Array.from({ length: 20 }, () => s.noteDevChange()), [20]],
    ["a quiet two minutes gives none", () => {}, []],
    [
      "edits while the Beat Writer has a session are not counted",
      (s) => {
        s.beatWriter.start("uid-1");
        for (let i = 0; i < 5; i++) s.noteDevChange();
        s.beatWriter.end();
      },
      [],
    ],
  ])("%s", async (_name, act, changes) => {
    await openWith({ trackWritingRecord: true });
    act(store);
    await vi.advanceTimersByTimeAsync(DEV_TICK_MS);
    await store.idle();
    const dev = store.get().record?.entries.filter((e) => e.type === "dev") ?? [];
    expect(dev.map((e) => e.payload.changes)).toEqual(changes);
    if (dev.length > 0) expect(dev[0].payload).toEqual({ activeSec: 120, changes: 20, kinds: {} });
  });

  it("counts rises of the progress totals after the first look, and no falls", async () => {
    await openWith({ trackWritingRecord: true });
    store.watchProgress({ paidPlants: 3, answeredQuestions: 1, matrixLinks: 0 });
    store.watchProgress({ paidPlants: 5, answeredQuestions: 1, matrixLinks: 1 });
    store.watchProgress({ paidPlants: 4, answeredQuestions: 1, matrixLinks: 1 });
    store.watchProgress({ paidPlants: 4, answeredQuestions: 2, matrixLinks: 1 });
    await vi.advanceTimersByTimeAsync(DEV_TICK_MS);
    await store.idle();
    const dev = store.get().record!.entries.find((e) => e.type === "dev")!;
    expect(dev.payload).toEqual({
      activeSec: 120,
      changes: 4,
      kinds: { "plant-paid": 2, "relationship-linked": 1, "question-answered": 1 },
    });
  });

  it("counts nothing while tracking is off", async () => {
    await openWith({ trackWritingRecord: false });
    store.noteDevChange();
    await vi.advanceTimersByTimeAsync(DEV_TICK_MS * 2);
    expect(store.get().record).toBeNull();
  });
});

describe("opening a project", () => {
  const marks = (n: number) => Array.from({ length: n }, () => ["mark", { event: "tracking-on" }] as ["mark", Record<string, unknown>]);

  it("adopts a longer verified mirror, keeps the file's record otherwise and writes it to the mirror", async () => {
    const file = await recordOf(marks(2));
    files.set("ns-a", await recordOf(marks(4)));
    await openWith({ writingRecord: file, trackWritingRecord: true });
    expect(store.get().record!.entries).toHaveLength(4);

    const diverged = JSON.parse(JSON.stringify(await recordOf(marks(4)))) as WritingRecord;
    (diverged.entries[0] as { hash: string }).hash = "f".repeat(64);
    files.set("ns-b", diverged);
    await openWith({ writingRecord: file, trackWritingRecord: true }, "ns-b");
    expect(store.get().record).toBe(file);
    expect(files.get("ns-b")).toEqual(file);
  });

  it("changes nothing when another project was opened while the mirror was read", async () => {
    files.set("ns-a", await recordOf(marks(3)));
    store.receive({ writingRecord: null }, { namespace: "ns-a", record: FILE });
    store.receive({ writingRecord: null }, { namespace: "ns-c", record: FILE });
    await store.idle();
    expect(store.get().record).toBeNull();
  });

  it("a failed mirror write leaves the record in memory and later appends still run", async () => {
    const failing = new WritingRecordStore({
      mirror: { read: async () => null, write: () => Promise.reject(new Error("disk full")) },
    });
    failing.receive({ trackWritingRecord: false }, { namespace: "ns-a", record: FILE });
    failing.setRecordTracking(true);
    failing.setRecordTracking(false);
    await failing.idle();
    expect(failing.get().record!.entries).toHaveLength(2);
    failing.stop();
  });
});
