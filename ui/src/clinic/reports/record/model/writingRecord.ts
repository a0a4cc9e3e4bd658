// The writing record: an append-only list of entries, each linked to the one
// before by the SHA-256 of its canonical text. The canonical text is built
// member by member in a fixed order and the payload is serialised exactly as
// it is stored, so a record that was only loaded and saved verifies again;
// nothing here (or anywhere that loads or saves a project) sorts keys.

/** The three kinds of entry. */
export type RecordEntryType = "mark" | "session" | "dev";

/** One entry of the chain. */
export interface RecordEntry {
  seq: number;
  ts: number;
  type: RecordEntryType;
  payload: Record<string, unknown>;
  prevHash: string;
  hash: string;
}

/** The value of the project key `writingRecord`. */
export interface WritingRecord {
  v: 1;
  createdAt: number;
  entries: readonly RecordEntry[];
}

/** The result of checking a chain: the seq of the first entry that does not hold, or null. */
export type RecordVerdict = { ok: true; brokenAt: null } | { ok: false; brokenAt: number };

/**
 * The first entry's `prevHash`. Every stored record starts from it, so it is
 * never changed.
 */
export const CHAIN_FIRST_VALUE = "genesis";

/** An empty record made now. */
export function newWritingRecord(now: number = Date.now()): WritingRecord {
  return { v: 1, createdAt: now, entries: [] };
}

/** The canonical text of an entry: compact JSON of {seq, ts, type, payload, prevHash}, in that order. */
export function recordEntryText(seq: unknown, ts: unknown, type: unknown, payload: unknown, prevHash: unknown): string {
  // An object literal keeps its members in the written order; the payload goes as it stands.
  return JSON.stringify({ seq, ts, type, payload, prevHash });
}

const HEX = Array.from({ length: 256 }, (_, i) => i.toString(16).padStart(2, "0"));

/** SHA-256 of a text's UTF-8 bytes as 64 lower-case hex digits. */
export async function sha256Hex(text: string): Promise<string> {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", new TextEncoder().encode(text)));
  let out = "";
  for (const b of digest) out += HEX[b];
  return out;
}

/** A copy of `record` with one entry appended; the given record is not changed. */
export async function appendRecordEntry(
  record: WritingRecord,
  type: RecordEntryType,
  payload: Record<string, unknown>,
  ts: number = Date.now(),
): Promise<WritingRecord> {
  const entries = Array.isArray(record.entries) ? record.entries : [];
  const last = entries.length > 0 ? entries[entries.length - 1] : null;
  const prevHash = last ? last.hash : CHAIN_FIRST_VALUE;
  const seq = entries.length;
  const hash = await sha256Hex(recordEntryText(seq, ts, type, payload, prevHash));
  return { ...record, entries: [...entries, { seq, ts, type, payload, prevHash, hash }] };
}

/** Entries hashed at once while verifying: the digests run side by side, the links are then checked in order. */
const VERIFY_BATCH = 512;

/**
 * Checks every link from the first value on. The record comes from a file
 * and is not shape-checked on load, so anything malformed fails at its entry.
 */
export async function verifyWritingRecord(record: unknown): Promise<RecordVerdict> {
  const entries = isObject(record) && Array.isArray(record.entries) ? (record.entries as unknown[]) : [];
  let expected = CHAIN_FIRST_VALUE;
  for (let from = 0; from < entries.length; from += VERIFY_BATCH) {
    const batch = entries.slice(from, from + VERIFY_BATCH);
    // Each entry is hashed against the stored hash before it: where the chain holds, that is the expected value,
    // and the first place it does not hold is found by the ordered check below before any later digest is used.
    const digests = await Promise.all(
      batch.map((e, i) => {
        if (!isObject(e)) return null;
        const before = from + i === 0 ? CHAIN_FIRST_VALUE : (entries[from + i - 1] as { hash?: unknown } | null)?.hash;
        return sha256Hex(recordEntryText(e.seq, e.ts, e.type, e.payload, before));
      }),
    );
    for (let i = 0; i < batch.length; i++) {
      const e = batch[i];
      const at = isObject(e) && typeof e.seq === "number" ? e.seq : from + i;
      if (!isObject(e) || e.prevHash !== expected || digests[i] !== e.hash) return { ok: false, brokenAt: at };
      expected = e.hash as string;
    }
  }
  return { ok: true, brokenAt: null };
}

/** The entries of a record read from anywhere; [] for anything that is not a record. */
export function entriesOf(record: unknown): readonly RecordEntry[] {
  return isObject(record) && Array.isArray(record.entries) ? (record.entries as RecordEntry[]) : [];
}

function isObject(v: unknown): v is Record<string, unknown> {
  return typeof v === "object" && v !== null && !Array.isArray(v);
}
