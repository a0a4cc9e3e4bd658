import { describe, expect, it } from "vitest";
import { blockSpans, hitAt } from "./lineBlockAdapter";
import type { LineHit } from "./lineHit";
import { paragraphs } from "./testing/lineFixtures";

const hit = (block: number, start: number, end: number, key: string): LineHit => ({
  check: "mechanics",
  block,
  start,
  end,
  key,
  text: "",
  ctx: "",
  explain: "",
});

describe("finding a flag at a point", () => {
  const hits = [hit(0, 4, 20, "wide"), hit(0, 8, 11, "narrow"), hit(1, 8, 11, "other block")];
  it.each([
    [0, 9, "narrow"],
    [0, 5, "wide"],
    [0, 20, "wide"],
    [1, 9, "other block"],
    [0, 25, null],
  ])("block %i, offset %i", (block, offset, key) => {
    expect(hitAt(hits, block, offset)?.key ?? null).toBe(key);
  });
});

it("maps a finder's ranges to their blocks", () => {
  const spans = blockSpans(paragraphs("a cat", "no", "cat cat"), (t) =>
    [...t.matchAll(/cat/g)].map((m) => ({ start: m.index, end: m.index + 3 })),
  );
  expect(spans).toEqual([
    { block: 0, start: 2, end: 5 },
    { block: 2, start: 0, end: 3 },
    { block: 2, start: 4, end: 7 },
  ]);
});
