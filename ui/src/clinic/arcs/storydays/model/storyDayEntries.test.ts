import { describe, expect, it } from "vitest";
import { markFlashback, normaliseStoryDays, setStoryDay } from "./storyDayEntries";

describe("story-day entries", () => {
  it("keeps only well-formed fields and entries", () => {
    const raw = JSON.parse(
      '{"a":{"day":3,"tod":"night"},"b":"Day 3","c":{"day":2.5,"flashback":true},"d":{"day":"4"},"e":{"tod":null},"f":{"tod":"noon","flashForward":"yes"},"__proto__":{"day":1}}',
    );
    const out = normaliseStoryDays(raw);
    expect(out).toEqual({ a: { day: 3, tod: "night" }, c: { flashback: true }, e: { tod: null } });
    expect(Object.getPrototypeOf(out)).toBe(Object.prototype);
    expect(normaliseStoryDays([{ day: 1 }])).toEqual({});
  });

  it("replaces an entry with the fields given and removes one given none", () => {
    const days = { a: { day: 3, tod: "night" as const }, b: { flashback: true } };
    expect(setStoryDay(days, "a", { day: 4 })).toEqual({ a: { day: 4 }, b: { flashback: true } });
    expect(setStoryDay(days, "a", {})).toEqual({ b: { flashback: true } });
    expect(setStoryDay(days, "a", { day: Number.NaN })).toEqual({ b: { flashback: true } });
    expect(setStoryDay(days, "c", { tod: null })).toEqual({ ...days, c: { tod: null } });
    for (const fields of [null, "Day 4", [{ day: 4 }]]) expect(setStoryDay(days, "a", fields)).toEqual(days);
    expect(setStoryDay(days, "__proto__", { day: 1 })).toEqual(days);
    expect(days.a).toEqual({ day: 3, tod: "night" });
  });

  it("marks a flashback keeping the other fields", () => {
    expect(markFlashback({ a: { day: 2, flashForward: true } }, "a")).toEqual({ a: { day: 2, flashback: true, flashForward: false } });
    expect(markFlashback({}, "n")).toEqual({ n: { flashback: true, flashForward: false } });
  });
});
