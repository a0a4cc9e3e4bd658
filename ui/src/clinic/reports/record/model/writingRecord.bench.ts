// The record's two costs a writer could feel: verifying a long chain when the
// Writing Record opens (10,000 entries, under 500 ms) and the tracker's work
// on every key press (under 0.1 ms a key).

import { bench, describe } from "vitest";
import { WritingSessionTracker } from "./sessionTracker";
import { CHAIN_FIRST_VALUE, recordEntryText, sha256Hex, verifyWritingRecord, type RecordEntry, type WritingRecord } from "./writingRecord";

async function longRecord(n: number): Promise<WritingRecord> {
  const entries: RecordEntry[] = [];
  let prev = CHAIN_FIRST_VALUE;
  for (let seq = 0; seq < n; seq++) {
    const payload = {
      start: seq * 1000,
      end: seq * 1000 + 900,
      activeSec: 60,
      keystrokes: 300,
      inserts: 270,
      deletes: 30,
      pasteCount: 0,
      pasteChars: 0,
      cadence: [3, 20, 40, 55, 30, 12, 6, 2],
    };
    const hash = await sha256Hex(recordEntryText(seq, seq * 1000, "session", payload, prev));
    entries.push({ seq, ts: seq * 1000, type: "session", payload, prevHash: prev, hash });
    prev = hash;
  }
  return { v: 1, createdAt: 0, entries };
}

const record = await longRecord(10_000);

describe("the writing record", () => {
  bench("verify a chain of 10,000 entries", async () => {
    const verdict = await verifyWritingRecord(record);
    if (!verdict.ok) throw new Error("the bench's chain broke");
  });

  let t = 0;
  const tracker = new WritingSessionTracker(() => (t += 137));
  tracker.startWritingSession(true);
  tracker.setSessionCard("uid-1");
  const keys = ["a", "b", " ", "Backspace", "Shift", "c"];
  bench("1,000 key presses through the tracker", () => {
    for (let i = 0; i < 1000; i++) tracker.noteWritingKey(keys[i % keys.length]);
  });
});
