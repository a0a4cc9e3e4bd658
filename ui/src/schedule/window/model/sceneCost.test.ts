import { describe, expect, it } from "vitest";
import { book } from "../../model/testSchedule";
import { sceneCost, sceneCostLine } from "./sceneCost";

const HEAVY = { t: 3, d: 2, e: 2 };
const card = (uid: string, written: number, weight?: { t: number; d: number; e: number }) => ({
  uid,
  target: null,
  written,
  ...(weight ? { weight } : {}),
});

describe("what a scene costs", () => {
  it("takes medians over the cards measured long enough, heavy scenes apart", () => {
    const books = [
      book("b", { cards: [card("a", 1000), card("b", 2000), card("c", 1500, HEAVY), card("d", 500, HEAVY), card("short", 100)] }),
    ];
    const seconds = { a: 1800, b: 3600, c: 5400, d: 3000, short: 9000 };
    const cost = sceneCost(books, seconds);
    // Minutes 30, 60, 90, 50 (the 100-word card is left out): median 55; per 1,000 words 30, 30, 60, 100: median 45.
    expect(cost).toEqual({ count: 4, medianMinutes: 55, medianPer1000: 45, heavy: 70, ordinary: 45 });
    expect(sceneCostLine(cost!)).toBe(
      "A scene takes you about 55 minutes of writing, about 45 minutes for every 1,000 words, from 4 scenes. Heavy scenes take about 70 minutes, ordinary ones about 45.",
    );
  });

  it.each([
    ["two cards measured", { a: 1800, b: 1800 }],
    ["cards measured under two minutes", { a: 100, b: 100, c: 100 }],
  ])("says nothing from %s", (_name, seconds) => {
    const books = [book("b", { cards: [card("a", 1000), card("b", 1000), card("c", 1000)] })];
    expect(sceneCost(books, seconds)).toBeNull();
  });

  it("leaves out the heavy and ordinary split when one side has a single card", () => {
    const books = [book("b", { cards: [card("a", 1000), card("b", 1000), card("c", 1000, HEAVY)] })];
    const cost = sceneCost(books, { a: 600, b: 600, c: 600 })!;
    expect([cost.heavy, cost.ordinary]).toEqual([null, 10]);
    expect(sceneCostLine(cost)).not.toMatch(/Heavy/);
  });
});
