// What the Writing Record view reads: one pass over the entries, computed
// whenever it is needed and never stored.

import { localDayIso } from "./localDayIso";
import { entriesOf } from "./writingRecord";

/** One writing session as the session log shows it. */
export interface SessionRow {
  start: number;
  end: number;
  activeSec: number;
  keystrokes: number;
  pasteCount: number;
  pasteChars: number;
  /** Inserts less deletes. */
  net: number;
}

/** A stretch with tracking off; `to` is null while it is still off. */
export interface OffPeriod {
  from: number;
  to: number | null;
}

/** The totals of a record. */
export interface RecordSummary {
  createdAt: number | null;
  writingDays: Set<string>;
  activeWriteSec: number;
  activeDevSec: number;
  devChanges: number;
  devKinds: Record<string, number>;
  keystrokes: number;
  inserts: number;
  deletes: number;
  pasteCount: number;
  pasteChars: number;
  sessions: SessionRow[];
  offPeriods: OffPeriod[];
  anomalies: string[];
}

/** A paste larger than this in one session is flagged. */
export const LARGE_PASTE_CHARS = 1200;
/** More keystrokes than this … */
export const FAST_INPUT_KEYS = 400;
/** … in fewer active seconds than this is flagged. */
export const FAST_INPUT_SEC = 30;

const num = (v: unknown): number => (typeof v === "number" && Number.isFinite(v) ? v : 0);

/** The summary of a record (all zero and empty for null or anything that is not one). */
export function summariseWritingRecord(record: unknown): RecordSummary {
  const created = typeof record === "object" && record !== null ? (record as { createdAt?: unknown }).createdAt : undefined;
  const out: RecordSummary = {
    createdAt: typeof created === "number" && Number.isFinite(created) ? created : null,
    writingDays: new Set(),
    activeWriteSec: 0,
    activeDevSec: 0,
    devChanges: 0,
    devKinds: {},
    keystrokes: 0,
    inserts: 0,
    deletes: 0,
    pasteCount: 0,
    pasteChars: 0,
    sessions: [],
    offPeriods: [],
    anomalies: [],
  };
  let offSince: number | null = null;
  for (const e of entriesOf(record)) {
    if (typeof e !== "object" || e === null) continue;
    const p = (typeof e.payload === "object" && e.payload !== null ? e.payload : {}) as Record<string, unknown>;
    const ts = num(e.ts);
    if (e.type === "mark") {
      if (p.event === "tracking-off" && offSince === null) offSince = ts;
      else if (p.event === "tracking-on" && offSince !== null) {
        out.offPeriods.push({ from: offSince, to: ts });
        offSince = null;
      }
    } else if (e.type === "session") {
      const s = {
        activeSec: num(p.activeSec),
        keystrokes: num(p.keystrokes),
        inserts: num(p.inserts),
        deletes: num(p.deletes),
        pasteCount: num(p.pasteCount),
        pasteChars: num(p.pasteChars),
      };
      out.activeWriteSec += s.activeSec;
      out.keystrokes += s.keystrokes;
      out.inserts += s.inserts;
      out.deletes += s.deletes;
      out.pasteCount += s.pasteCount;
      out.pasteChars += s.pasteChars;
      const start = typeof p.start === "number" && Number.isFinite(p.start) ? p.start : ts;
      const day = localDayIso(start);
      out.writingDays.add(day);
      out.sessions.push({
        start,
        end: typeof p.end === "number" && Number.isFinite(p.end) ? p.end : ts,
        activeSec: s.activeSec,
        keystrokes: s.keystrokes,
        pasteCount: s.pasteCount,
        pasteChars: s.pasteChars,
        net: s.inserts - s.deletes,
      });
      if (s.pasteChars > LARGE_PASTE_CHARS) out.anomalies.push(`Large paste on ${day}: ${s.pasteChars} characters in one session`);
      if (s.keystrokes > FAST_INPUT_KEYS && s.activeSec < FAST_INPUT_SEC) {
        out.anomalies.push(`Unusual input rate on ${day}: ${s.keystrokes} keystrokes in ${s.activeSec}s`);
      }
    } else if (e.type === "dev") {
      out.activeDevSec += num(p.activeSec);
      out.devChanges += num(p.changes);
      const kinds = p.kinds;
      if (typeof kinds === "object" && kinds !== null && !Array.isArray(kinds)) {
        for (const [kind, n] of Object.entries(kinds as Record<string, unknown>)) {
          if (typeof n === "number" && Number.isFinite(n)) out.devKinds[kind] = (out.devKinds[kind] ?? 0) + n;
        }
      }
    }
  }
  if (offSince !== null) out.offPeriods.push({ from: offSince, to: null });
  return out;
}
