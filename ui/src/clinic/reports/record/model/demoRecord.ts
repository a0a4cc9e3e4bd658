// The example record "View demo" and the explainer show: made in memory from
// a fixed recipe around today, never saved and never verified (its hashes
// are the text "demo").

import { localDayIso } from "./localDayIso";
import type { RecordEntry, WritingRecord } from "./writingRecord";

const DAY_MS = 86_400_000;
const HOUR_MS = 3_600_000;
const OFF_DAYS = new Set([18, 19, 20]);
const QUIET_DAYS = new Set([3, 4, 10, 11, 17, 24, 25, 31, 38]);

/** The demo record and the word history that goes with it. */
export interface DemoRecord {
  record: WritingRecord;
  /** Local day → cumulative words. */
  wordHistory: Record<string, number>;
}

/** The demo record for a moment (default now). */
export function demoWritingRecord(now: number = Date.now()): DemoRecord {
  const base = now - 40 * DAY_MS;
  const entries: RecordEntry[] = [];
  const add = (ts: number, type: RecordEntry["type"], payload: Record<string, unknown>) =>
    entries.push({ seq: entries.length, ts, type, payload, prevHash: "demo", hash: "demo" });
  add(base, "mark", { event: "created" });
  add(base, "mark", { event: "tracking-on" });
  const wordHistory: Record<string, number> = {};
  let words = 0;
  for (let t = 0; t < 40; t++) {
    const day = base + t * DAY_MS;
    if (t === 18) add(day, "mark", { event: "tracking-off" });
    if (t === 21) add(day, "mark", { event: "tracking-on" });
    if (OFF_DAYS.has(t) || QUIET_DAYS.has(t)) continue;
    const w = 600 + ((137 * t) % 700);
    words += w;
    wordHistory[localDayIso(day)] = words;
    if (t % 3 === 0) {
      add(day + 8 * HOUR_MS, "dev", {
        activeSec: 600 + ((53 * t) % 1200),
        changes: 8 + (t % 14),
        kinds: {
          "plant-paid": t % 9 === 0 ? 1 : 0,
          "question-answered": t % 6 === 0 ? 1 : 0,
          "relationship-linked": t % 12 === 0 ? 1 : 0,
        },
      });
    }
    const start = day + 9 * HOUR_MS;
    const a = 1500 + ((97 * t) % 2700);
    const i = Math.round(5.4 * w);
    const d = Math.round(0.18 * i);
    const pasteChars = t === 27 ? 1500 : t % 9 === 0 ? 180 : 0;
    add(start, "session", {
      start,
      end: start + a * 1000,
      activeSec: a,
      keystrokes: i + d,
      inserts: i,
      deletes: d,
      pasteCount: pasteChars > 0 ? 1 : 0,
      pasteChars,
      cadence: [3, 20, 40, 55, 30, 12, 6, 2],
    });
  }
  return { record: { v: 1, createdAt: base, entries }, wordHistory };
}
