import { describe, expect, it } from "vitest";
import { summariseWritingRecord } from "./summariseWritingRecord";
import { localDayIso } from "./localDayIso";
import { recordOf, sessionPayload } from "./testRecords";

describe("anomalies", () => {
  const day = localDayIso(1_700_000_000_000);
  it.each<[string, Record<string, unknown>, string[]]>([
    [
      "a paste of 1,201 characters is flagged",
      { pasteCount: 1, pasteChars: 1201 },
      [`Large paste on ${day}: 1201 characters in one session`],
    ],
    ["a paste of 1,200 is not", { pasteCount: 1, pasteChars: 1200 }, []],
    ["401 keystrokes in 29 s are flagged", { keystrokes: 401, activeSec: 29 }, [`Unusual input rate on ${day}: 401 keystrokes in 29s`]],
    ["400 keystrokes in 29 s are not", { keystrokes: 400, activeSec: 29 }, []],
    ["401 keystrokes in 30 s are not", { keystrokes: 401, activeSec: 30 }, []],
  ])("%s", async (_name, over, anomalies) => {
    const s = summariseWritingRecord(await recordOf([["session", sessionPayload(over)]]));
    expect(s.anomalies).toEqual(anomalies);
  });
});

describe("off periods", () => {
  const off = ["mark", { event: "tracking-off" }] as const;
  const on = ["mark", { event: "tracking-on" }] as const;
  it.each<[string, (readonly ["mark", { event: string }])[], { from: number; to: number | null }[]]>([
    ["off then on is one period", [on, off, on], [{ from: 2000, to: 3000 }]],
    ["off and never on again is still off", [on, off], [{ from: 2000, to: null }]],
    ["a second off while off changes nothing", [off, off, on], [{ from: 1000, to: 3000 }]],
    ["on alone is none", [on], []],
  ])("%s", async (_name, marks, periods) => {
    const s = summariseWritingRecord(await recordOf(marks.map(([t, p]) => [t, { ...p }])));
    expect(s.offPeriods).toEqual(periods);
  });
});

describe("totals", () => {
  it("sums sessions and development entries, ignoring values of the wrong kind", async () => {
    const r = await recordOf([
      ["session", sessionPayload({ inserts: 50, deletes: 20, pasteCount: 1, pasteChars: 30 })],
      ["session", sessionPayload({ keystrokes: "many", start: undefined })],
      ["dev", { activeSec: 120, changes: 5, kinds: { "plant-paid": 2, bad: "x" } }],
      ["dev", { activeSec: 120, changes: 1, kinds: ["plant-paid"] }],
    ]);
    const s = summariseWritingRecord(r);
    expect([s.keystrokes, s.inserts, s.deletes, s.pasteChars, s.activeWriteSec]).toEqual([100, 140, 30, 30, 120]);
    expect([s.activeDevSec, s.devChanges, s.devKinds]).toEqual([240, 6, { "plant-paid": 2 }]);
    expect(s.sessions.map((x) => x.net)).toEqual([30, 80]);
    expect(s.sessions[1].start).toBe(2000);
    expect(s.createdAt).toBe(500);
  });

  it("is all zero for no record", () => {
    const s = summariseWritingRecord(null);
    expect([s.createdAt, s.writingDays.size, s.sessions.length, s.keystrokes]).toEqual([null, 0, 0, 0]);
  });
});

describe("local days", () => {
  it.each<[Date, string]>([
    [new Date(2026, 0, 5, 23, 59), "2026-01-05"],
    [new Date(2026, 11, 31, 0, 0), "2026-12-31"],
    [new Date(new Date(0).setFullYear(12345, 2, 4)), "+012345-03-04"],
    [new Date(new Date(0).setFullYear(-5, 6, 7)), "-000005-07-07"],
    [new Date(new Date(0).setFullYear(42, 0, 1)), "0042-01-01"],
  ])("%s is %s", (d, iso) => {
    expect(localDayIso(d)).toBe(iso);
    expect(localDayIso(d.getTime())).toBe(iso);
  });
});
