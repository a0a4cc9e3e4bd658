import { createHash } from "node:crypto";
import { describe, expect, it } from "vitest";
import {
  CHAIN_FIRST_VALUE,
  appendRecordEntry,
  newWritingRecord,
  recordEntryText,
  verifyWritingRecord,
  type WritingRecord,
} from "./writingRecord";
import { EVERY_TYPE, recordOf } from "./testRecords";

type Mutable = { entries: Record<string, unknown>[] };

function edited(record: WritingRecord, edit: (r: Mutable) => void): WritingRecord {
  const copy = JSON.parse(JSON.stringify(record)) as Mutable;
  edit(copy);
  return copy as unknown as WritingRecord;
}

describe("the chain's first value", () => {
  it("is the one seven-letter word every stored record starts from", () => {
    expect(CHAIN_FIRST_VALUE).toBe("genesis");
  });
});

describe("the canonical text", () => {
  it("is compact JSON in the member order seq, ts, type, payload, prevHash, the payload as stored", () => {
    const text = recordEntryText(3, 42, "dev", { zeta: 1, alpha: { b: 2, a: 1 } }, "abc");
    expect(text).toBe('{"seq":3,"ts":42,"type":"dev","payload":{"zeta":1,"alpha":{"b":2,"a":1}},"prevHash":"abc"}');
  });

  it("hashes to the SHA-256 of its UTF-8 bytes in lower-case hex, linked from the first value", async () => {
    const r = await appendRecordEntry(newWritingRecord(1), "mark", { event: "tracking-on", note: "é" }, 7);
    const e = r.entries[0];
    const text = recordEntryText(0, 7, "mark", { event: "tracking-on", note: "é" }, "genesis");
    expect(e.prevHash).toBe("genesis");
    expect(e.hash).toBe(createHash("sha256").update(text, "utf8").digest("hex"));
    expect(e.hash).toMatch(/^[0-9a-f]{64}$/);
  });

  it("leaves the given record unchanged", async () => {
    const r = newWritingRecord(1);
    const next = await appendRecordEntry(r, "mark", { event: "tracking-on" });
    expect(r.entries).toHaveLength(0);
    expect(next.entries).toHaveLength(1);
  });
});

describe("verification", () => {
  it.each<[string, (r: Mutable) => void, number | null]>([
    ["an untouched record holds", () => {}, null],
    ["a changed payload value fails at its entry", (r) => ((r.entries[2].payload as { changes: number }).changes = 4), 2],
    ["a changed ts fails at its entry", (r) => (r.entries[3].ts = 3999), 3],
    ["a changed type fails at its entry", (r) => (r.entries[1].type = "dev"), 1],
    ["a removed middle entry fails at the one after it", (r) => r.entries.splice(2, 1), 3],
    ["another first value fails at entry 0", (r) => (r.entries[0].prevHash = "exodus1"), 0],
    [
      "payload members in another order fail at their entry",
      (r) => {
        const p = r.entries[2].payload as Record<string, unknown>;
        r.entries[2].payload = { changes: p.changes, activeSec: p.activeSec, kinds: p.kinds };
      },
      2,
    ],
    ["an entry that is not an object fails at its place", (r) => (r.entries[4] = null as unknown as Record<string, unknown>), 4],
  ])("%s", async (_name, edit, brokenAt) => {
    const record = edited(await recordOf(EVERY_TYPE), edit);
    expect(await verifyWritingRecord(record)).toEqual(brokenAt === null ? { ok: true, brokenAt: null } : { ok: false, brokenAt });
  });

  it.each([
    ["an empty record", newWritingRecord(1)],
    ["no record", null],
  ])("%s has nothing to break", async (_name, record) => {
    expect(await verifyWritingRecord(record)).toEqual({ ok: true, brokenAt: null });
  });
});
