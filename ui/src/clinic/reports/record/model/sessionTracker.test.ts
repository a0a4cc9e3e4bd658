import { describe, expect, it } from "vitest";
import { WritingSessionTracker, cadenceBucket } from "./sessionTracker";

function tracker() {
  let t = 1_000_000;
  const tr = new WritingSessionTracker(() => t);
  return { tr, at: (ms: number) => (t = ms), advance: (ms: number) => (t += ms) };
}

describe("key presses", () => {
  it.each<[string, { keystrokes: number; inserts: number; deletes: number }]>([
    ["Shift", { keystrokes: 1, inserts: 0, deletes: 0 }],
    ["a", { keystrokes: 1, inserts: 1, deletes: 0 }],
    ["é", { keystrokes: 1, inserts: 1, deletes: 0 }],
    ["Backspace", { keystrokes: 1, inserts: 0, deletes: 1 }],
    ["Delete", { keystrokes: 1, inserts: 0, deletes: 1 }],
    ["Enter", { keystrokes: 1, inserts: 0, deletes: 0 }],
  ])("%s", (key, counts) => {
    const { tr, advance } = tracker();
    tr.startWritingSession(true);
    advance(100);
    tr.noteWritingKey(key);
    expect(tr.finishWritingSession()).toMatchObject(counts);
  });
});

describe("gaps between keys", () => {
  it.each<[number, number, number]>([
    // gap, active ms added (seen as seconds ×1000 below), cadence bucket
    [19_999, 19_999, 7],
    [20_000, 0, 7],
    [80, 80, 0],
    [81, 81, 1],
    [2000, 2000, 6],
    [2001, 2001, 7],
  ])("a gap of %i ms adds %i ms of active time, in bucket %i", (gap, active, bucket) => {
    const { tr, advance } = tracker();
    tr.startWritingSession(true);
    tr.setSessionCard("card-1");
    tr.noteWritingKey("a");
    advance(gap);
    tr.noteWritingKey("b");
    const p = tr.finishWritingSession()!;
    expect(p.keystrokes).toBe(2);
    expect(p.activeSec).toBe(Math.round(active / 1000));
    // The first key, at no gap from the start, is in bucket 0.
    expect(p.cadence[bucket]).toBe(bucket === 0 ? 2 : 1);
    expect(cadenceBucket(gap)).toBe(bucket);
    expect(tr.takeCardActiveSeconds()).toEqual(active >= 1000 ? { "card-1": Math.round(active / 1000) } : {});
  });
});

describe("sessions", () => {
  it("one with only mouse work gives no payload; one with a paste does, and the text never reaches it", () => {
    const { tr, advance } = tracker();
    tr.startWritingSession(true, "manuscript");
    advance(5000);
    expect(tr.finishWritingSession("manuscript")).toBeNull();
    tr.startWritingSession(true, "manuscript");
    tr.noteWritingPaste(42, "manuscript");
    tr.noteWritingPaste(-3, "manuscript");
    expect(tr.finishWritingSession("manuscript")).toMatchObject({ pasteCount: 2, pasteChars: 42, keystrokes: 0 });
  });

  it("keeps the two surfaces apart and is off without a start, or started with tracking off", () => {
    const { tr } = tracker();
    tr.noteWritingKey("a");
    expect(tr.writingSessionActive()).toBe(false);
    tr.startWritingSession(false);
    tr.noteWritingKey("a");
    expect(tr.finishWritingSession()).toBeNull();
    tr.startWritingSession(true, "manuscript");
    tr.noteWritingKey("a", "beat-writer");
    expect(tr.writingSessionActive()).toBe(true);
    expect(tr.finishWritingSession("manuscript")).toBeNull();
  });

  it("gives the payload's members in their stored order", () => {
    const { tr, advance } = tracker();
    tr.startWritingSession(true);
    advance(10);
    tr.noteWritingKey("a");
    expect(Object.keys(tr.finishWritingSession()!)).toEqual([
      "start",
      "end",
      "activeSec",
      "keystrokes",
      "inserts",
      "deletes",
      "pasteCount",
      "pasteChars",
      "cadence",
    ]);
  });

  it("counts per card only for card uids, and empties the map when taken", () => {
    const { tr, advance } = tracker();
    tr.startWritingSession(true);
    tr.setSessionCard("3:-1");
    advance(1500);
    tr.noteWritingKey("a");
    expect(tr.takeCardActiveSeconds()).toEqual({});
    tr.setSessionCard("uid-9");
    advance(1500);
    tr.noteWritingKey("a");
    expect(tr.takeCardActiveSeconds()).toEqual({ "uid-9": 2 });
    expect(tr.takeCardActiveSeconds()).toEqual({});
  });
});
