import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Board } from "../../model/board";
import { SPECIAL_SUMMARIES } from "../../model/readBoardIntoPage";
import { smoothPath, stackChart } from "./stackChart";
import type { SdtSteps } from "../../../library/sdt";
import { chapterChipOf, stackViewerEntries } from "./stackEntries";
import { PullOutTimer } from "./pullOut";

const none: SdtSteps = { speed: 0, demand: 0, tension: 0 };

describe("stackChart", () => {
  it("cards without speed, demand or tension give the 18 px label row and no lines", () => {
    expect(stackChart([none, none])).toEqual({ width: 400, height: 18, hasLines: false, lines: [] });
  });

  it("one card with a speed gives a dot, no line and no filled area", () => {
    const chart = stackChart([{ ...none, speed: 3 }, none]);
    expect(chart.height).toBe(140);
    expect(chart.lines).toEqual([
      { measure: "speed", stroke: "rgba(14,165,233,0.75)", dot: "#0ea5e9", points: [{ x: 100, y: 13 }], path: null, area: null },
    ]);
  });

  it.each<[string, SdtSteps[], string, { x: number; y: number }[]]>([
    [
      "speed: Acceleration high, Deceleration low, nudged up",
      [
        { ...none, speed: 3 },
        { ...none, speed: 1 },
      ],
      "speed",
      [
        { x: 100, y: 13 },
        { x: 300, y: 93 },
      ],
    ],
    [
      "demand: High, Medium, Low, not nudged",
      [
        { ...none, demand: 3 },
        { ...none, demand: 2 },
        { ...none, demand: 1 },
      ],
      "demand",
      [
        { x: 100, y: 16 },
        { x: 300, y: 56 },
        { x: 500, y: 96 },
      ],
    ],
    [
      "tension: step 1 low, 3 high, nudged down",
      [
        { ...none, tension: 1 },
        { ...none, tension: 3 },
      ],
      "tension",
      [
        { x: 100, y: 99 },
        { x: 300, y: 19 },
      ],
    ],
    [
      "a card without the measure is skipped",
      [{ ...none, demand: 3 }, none, { ...none, demand: 3 }],
      "demand",
      [
        { x: 100, y: 16 },
        { x: 500, y: 16 },
      ],
    ],
  ])("%s", (_name, cards, measure, points) => {
    expect(stackChart(cards).lines.find((l) => l.measure === measure)?.points).toEqual(points);
  });

  it("joins points with curves whose controls lie 0.45 of the gap in, and fills under speed", () => {
    expect(
      smoothPath([
        { x: 100, y: 13 },
        { x: 300, y: 93 },
      ]),
    ).toBe("M 100 13 C 190 13 210 93 300 93");
    expect(
      stackChart([
        { ...none, speed: 3 },
        { ...none, speed: 1 },
      ]).lines[0].area,
    ).toBe("M 100 13 C 190 13 210 93 300 93 L 300 140 L 100 140 Z");
  });
});

describe("chapterChipOf", () => {
  it.each<[string, string | null, number, string | null, boolean, unknown]>([
    [
      "the slot's own card shows the slot's chapter",
      "A",
      -1,
      null,
      false,
      { kind: "own", chapter: "A", title: "Chapter: A (click to change)" },
    ],
    ["a stacked card shows its own chapter", "A", 0, "B", false, { kind: "own", chapter: "B", title: "Chapter: B (click to change)" }],
    [
      "a stacked card without one follows the slot's",
      "A",
      0,
      null,
      false,
      { kind: "follows", chapter: "A", title: "Follows the primary chapter: A (click to choose its own)" },
    ],
    ["an excluded card shows none even when the slot has one", "A", 0, "B", true, { kind: "none" }],
    ["nothing to show or follow shows none", null, 0, null, false, { kind: "none" }],
  ])("%s", (_name, slotChapter, stack, own, excluded, chip) => {
    expect(chapterChipOf(slotChapter, stack, own, excluded)).toEqual(chip);
  });
});

describe("stackViewerEntries", () => {
  it("lists the slot's card first, then its stacked cards from the stack fields", () => {
    const board: Board = {
      id: "b",
      name: "B",
      slotIds: [-1],
      slotUids: ["a"],
      titles: ["Own"],
      slotModes: ["writing"],
      slotStacks: [[-3]],
      stackUids: [["s"]],
      stackTitles: [["Stacked"]],
      stackModes: [["research"]],
    };
    const entries = stackViewerEntries(board, 0, (k) => SPECIAL_SUMMARIES.get(k)!);
    expect(entries.map((e) => [e.stackIndex, e.isPrimary, e.title, e.cardMode, e.tech.name, e.tech.uid])).toEqual([
      [-1, true, "Own", "writing", "Blank Scene Card", "a"],
      [0, false, "Stacked", "research", "Time Skip", "s"],
    ]);
  });
});

describe("PullOutTimer", () => {
  beforeEach(() => vi.useFakeTimers());
  afterEach(() => vi.useRealTimers());

  it.each<[string, number, boolean, boolean]>([
    ["held outside 650 ms pulls the card out", 650, false, true],
    ["back inside before 650 ms keeps the viewer open", 649, true, false],
  ])("%s", (_name, wait, comeBack, pulled) => {
    const onPullOut = vi.fn();
    const t = new PullOutTimer(onPullOut);
    t.left();
    vi.advanceTimersByTime(wait);
    if (comeBack) t.cancel();
    vi.advanceTimersByTime(1000);
    expect(onPullOut).toHaveBeenCalledTimes(pulled ? 1 : 0);
  });

  it("calls the page's timer as a plain function, as a browser requires", () => {
    const real = globalThis.setTimeout;
    // A browser's setTimeout throws when called as a method of another object.
    const strict = vi.fn(function (this: unknown, fn: () => void, ms?: number) {
      if (this !== undefined && this !== globalThis) throw new TypeError("Illegal invocation");
      return real(fn, ms);
    });
    vi.stubGlobal("setTimeout", strict);
    try {
      const onPullOut = vi.fn();
      const t = new PullOutTimer(onPullOut);
      expect(() => t.left()).not.toThrow();
      vi.advanceTimersByTime(650);
      expect(onPullOut).toHaveBeenCalledTimes(1);
    } finally {
      vi.unstubAllGlobals();
    }
  });
});
