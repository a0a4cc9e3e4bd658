// Records for tests, built through the record module so every hash is real.

import { appendRecordEntry, newWritingRecord, type RecordEntryType, type WritingRecord } from "./writingRecord";

/** A session payload with the given counts (the rest zero). */
export function sessionPayload(over: Partial<Record<string, unknown>> = {}): Record<string, unknown> {
  return {
    start: 1_700_000_000_000,
    end: 1_700_000_060_000,
    activeSec: 60,
    keystrokes: 100,
    inserts: 90,
    deletes: 10,
    pasteCount: 0,
    pasteChars: 0,
    cadence: [1, 2, 3, 4, 5, 6, 7, 8],
    ...over,
  };
}

/** A record of the given entries, appended one by one at ts 1000, 2000, … */
export async function recordOf(entries: readonly [RecordEntryType, Record<string, unknown>][], createdAt = 500): Promise<WritingRecord> {
  let r = newWritingRecord(createdAt);
  for (const [i, [type, payload]] of entries.entries()) r = await appendRecordEntry(r, type, payload, 1000 * (i + 1));
  return r;
}

/** One entry of every type, the dev entry's kinds in a non-alphabetical order. */
export const EVERY_TYPE: readonly [RecordEntryType, Record<string, unknown>][] = [
  ["mark", { event: "tracking-on" }],
  ["session", sessionPayload()],
  ["dev", { activeSec: 120, changes: 3, kinds: { "relationship-linked": 1, "plant-paid": 2 } }],
  ["mark", { event: "tracking-off" }],
  ["mark", { event: "tracking-on" }],
  ["session", sessionPayload({ pasteCount: 1, pasteChars: 12, cadence: [0, 0, 0, 0, 0, 0, 0, 1] })],
];
