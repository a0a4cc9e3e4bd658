import { describe, expect, it } from "vitest";
import { MOMENT_GROUPS } from "./momentVocabulary";
import { groupKinds, searchMomentKinds } from "./wordSearch";

const first = (q: string) => {
  const h = searchMomentKinds(q)[0];
  return h ? [h.kind.word, h.score] : null;
};

describe("searching the moment kinds", () => {
  it.each([
    ["betray", ["Betrayal", 80]],
    ["  Betrayal ", ["Betrayal", 100]],
    ["point", ["Turning point", 70]],
    ["trayal", ["Betrayal", 60]],
    ["secret liking", ["Crush", 30]],
    ["zzz", null],
    ["   ", null],
  ])("%j finds %j first", (q, hit) => {
    expect(first(q)).toEqual(hit);
  });

  it("sorts by score, then height, then word, and gives at most 30", () => {
    const hits = searchMomentKinds("a");
    expect(hits).toHaveLength(30);
    for (let i = 1; i < hits.length; i++) {
      const [a, b] = [hits[i - 1], hits[i]];
      const inOrder =
        a.score > b.score ||
        (a.score === b.score &&
          (a.kind.height > b.kind.height || (a.kind.height === b.kind.height && a.kind.word.localeCompare(b.kind.word) <= 0)));
      expect(inOrder, `${a.kind.word} before ${b.kind.word}`).toBe(true);
    }
  });

  it("browses a group from the highest kind down, then by word", () => {
    expect(groupKinds("repair").map((k) => k.word)).toEqual([
      "New beginning",
      "Reconciliation",
      "Recovery",
      "Remedy",
      "Renewal",
      "Reunion",
      "Second chance",
      "Amends",
      "Apology",
      "Forgiveness",
      "Healing",
      "Release",
    ]);
    expect(MOMENT_GROUPS.reduce((n, g) => n + groupKinds(g.id).length, 0)).toBe(324);
  });
});
