import { describe, expect, it } from "vitest";
import {
  cardsToFetch,
  dealDeck,
  deckProgress,
  isFinished,
  nextCard,
  previousCard,
  readSeen,
  shuffle,
  swipeOf,
  type DeckEntry,
} from "./studyDeck";

const ENTRIES: DeckEntry[] = [
  { id: 1, storyStage: "Development" },
  { id: 2, storyStage: "Structure" },
  { id: 3, storyStage: "Development" },
  { id: 4, storyStage: "Polishing" },
  { id: 5, storyStage: "Development" },
];

/** A random source that always picks the first place, so a deal is predictable. */
const first = () => 0;

describe("the shuffle", () => {
  it("swaps each place from the last down with one at or before it", () => {
    // With the first place always chosen, each place swaps with the first: 4231, then 3241, then 2341.
    expect(shuffle([1, 2, 3, 4], first)).toEqual([2, 3, 4, 1]);
    expect(shuffle([1, 2, 3, 4], () => 0.999)).toEqual([1, 2, 3, 4]);
  });

  it("deals every order of three cards about equally often", () => {
    let seed = 7;
    const random = () => ((seed = (seed * 16807) % 2147483647) - 1) / 2147483646;
    const counts = new Map<string, number>();
    for (let i = 0; i < 6000; i++) {
      const key = shuffle([1, 2, 3], random).join("");
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
    expect(counts.size).toBe(6);
    for (const n of counts.values()) expect(Math.abs(n - 1000)).toBeLessThan(120);
  });
});

describe("the study deck", () => {
  it.each([
    { stage: "All", seen: [], want: [1, 2, 3, 4, 5] },
    { stage: "Development", seen: [], want: [1, 3, 5] },
    { stage: "Development", seen: [3], want: [1, 5] },
    { stage: "Refining", seen: [], want: [] },
  ] as const)("of $stage without $seen deals $want", ({ stage, seen, want }) => {
    expect([...dealDeck(ENTRIES, stage, seen).deck].sort()).toEqual(want);
  });

  it("marks a card seen on Next, and Previous never unmarks it", () => {
    let s = dealDeck(ENTRIES, "Development", [], () => 0.999);
    s = nextCard(s);
    expect([s.position, s.seen]).toEqual([1, [1]]);
    s = previousCard(s);
    expect([s.position, s.seen]).toEqual([0, [1]]);
    s = nextCard(s);
    expect(s.seen).toEqual([1]);
  });

  it("keeps a seen card out of the next deal until the deck is reset", () => {
    const s = nextCard(dealDeck(ENTRIES, "Development", [], () => 0.999));
    const stored = readSeen(JSON.stringify(s.seen));
    expect(dealDeck(ENTRIES, "Development", stored).deck).not.toContain(1);
    expect(dealDeck(ENTRIES, "Development", []).deck).toContain(1);
  });

  it("marks the last card seen too and shows the deck finished", () => {
    let s = dealDeck(ENTRIES, "Development", [], () => 0.999);
    s = nextCard(nextCard(s));
    expect(isFinished(s)).toBe(false);
    expect(deckProgress(s)).toEqual({ remaining: 1, percent: 67 });
    s = nextCard(s);
    expect(isFinished(s)).toBe(true);
    expect(s.seen).toEqual([1, 3, 5]);
    expect(deckProgress(s)).toEqual({ remaining: 0, percent: 100 });
    expect(nextCard(s)).toBe(s);
    expect(previousCard(s).position).toBe(2);
  });

  it("fetches the current card and the three after it", () => {
    const s = { ...dealDeck(ENTRIES, "All", [], () => 0.999), position: 2 };
    expect(cardsToFetch(s)).toEqual([3, 4, 5]);
  });

  it.each([{ text: null }, { text: "not json" }, { text: '{"a":1}' }, { text: '["x", -1, 2.5]' }])(
    "reads $text as an empty seen list",
    ({ text }) => {
      expect(readSeen(text)).toEqual([]);
    },
  );
});

describe("a swipe of the card", () => {
  it.each([
    { dx: -56, dy: 0, want: "next" },
    { dx: 56, dy: 10, want: "previous" },
    { dx: -55, dy: 0, want: null },
    { dx: -80, dy: 80, want: null },
    { dx: -80, dy: -90, want: null },
  ])("of $dx, $dy is $want", ({ dx, dy, want }) => {
    expect(swipeOf(dx, dy)).toBe(want);
  });
});
