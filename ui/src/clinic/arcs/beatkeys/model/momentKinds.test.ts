import { describe, expect, it } from "vitest";
import { MOMENT_KINDS, momentKindById, readMomentKinds } from "./momentKinds";
import { MOMENT_COLOURS, MOMENT_FAMILIES, MOMENT_GROUPS, momentWord, type MomentKind } from "./momentVocabulary";

const countBy = (key: (k: MomentKind) => string) => {
  const out: Record<string, number> = {};
  for (const k of MOMENT_KINDS) out[key(k)] = (out[key(k)] ?? 0) + 1;
  return out;
};

describe("the moment kinds", () => {
  it("hold 324 unique ids", () => {
    expect(MOMENT_KINDS).toHaveLength(324);
    expect(new Set(MOMENT_KINDS.map((k) => k.id)).size).toBe(324);
  });

  it.each([
    ["colour", (k: MomentKind) => k.colour, { red: 55, orange: 29, yellow: 35, green: 52, cyan: 45, blue: 53, pink: 55 }],
    ["kind", (k: MomentKind) => k.kind, { thread: 59, act: 132, feeling: 133 }],
    [
      "group",
      (k: MomentKind) => k.group,
      {
        good: 46,
        love: 46,
        thinking: 40,
        sadness: 32,
        story: 26,
        waiting: 26,
        conflict: 24,
        danger: 22,
        dark: 21,
        anger: 16,
        unease: 13,
        repair: 12,
      },
    ],
  ] as const)("count by %s as the vocabulary gives", (_what, key, counts) => {
    expect(countBy(key)).toEqual(counts);
  });

  it("run by colour from red to pink and, within a colour, from the highest height down", () => {
    const colours = Object.keys(MOMENT_COLOURS);
    const out: string[] = [];
    MOMENT_KINDS.forEach((k, i) => {
      const prev = MOMENT_KINDS[i - 1];
      if (!prev) return;
      const c = colours.indexOf(k.colour) - colours.indexOf(prev.colour);
      if (c < 0 || (c === 0 && k.height > prev.height)) out.push(`${prev.id} → ${k.id}`);
    });
    expect(out).toEqual([]);
  });

  it("use every family of the 43 and give every kind a meaning", () => {
    expect(new Set(MOMENT_KINDS.map((k) => k.family))).toEqual(new Set(MOMENT_FAMILIES));
    expect(MOMENT_FAMILIES).toHaveLength(43);
    expect(MOMENT_KINDS.filter((k) => k.meaning.trim() === "").map((k) => k.id)).toEqual([]);
    expect(MOMENT_GROUPS.map((g) => g.id)).toEqual([
      "conflict",
      "danger",
      "anger",
      "waiting",
      "unease",
      "good",
      "love",
      "repair",
      "thinking",
      "sadness",
      "dark",
      "story",
    ]);
  });

  it.each([
    ["Climax", "red", 5, "Thread", "thread", "story", "The thread's highest point"],
    ["Crisis", "red", 5, "Stakes", "thread", "danger", "Everything at once, nothing certain"],
    ["Exposure", "red", 5, "Deception", "act", "unease", "A secret or a person is laid bare"],
    ["Standoff", "orange", 4, "Conflict", "act", "conflict", "Neither side moves, both ready"],
    ["Alarm", "yellow", 4, "Fear", "feeling", "danger", "Sudden fear at a threat"],
    ["Courage", "green", 4, "Hope", "feeling", "good", "Facing what frightens them"],
    ["Confession", "cyan", 3, "Communication", "act", "thinking", "Admitting the truth (a love confession is Declaration, in pink)"],
    ["Exposition", "cyan", 2, "Information", "thread", "thinking", "What the reader needs to know, given plainly"],
    ["Loss", "blue", 2, "Loss", "thread", "sadness", "Something is taken or gone"],
    ["Separation", "pink", 2, "Heartbreak", "act", "love", "Lovers parted"],
  ])("give %s its full row", (word, colour, height, family, kind, group, meaning) => {
    const k = MOMENT_KINDS.find((m) => m.word === word);
    expect(
      k && { word: k.word, colour: k.colour, height: k.height, family: k.family, kind: k.kind, group: k.group, meaning: k.meaning },
    ).toEqual({
      word,
      colour,
      height,
      family,
      kind,
      group,
      meaning,
    });
  });

  it.each([
    ["turning-point", "Turning point"],
    ["surrender-to-love", "Surrender to love"],
    ["cover-up", "Cover-up"],
    ["meet-cute", "Meet-cute"],
    ["betrayal", "Betrayal"],
  ])("show %s as %s", (id, word) => {
    expect(momentWord(id)).toBe(word);
    expect(momentKindById(id)?.word).toBe(word);
  });

  it.each([[""], [null], [undefined], ["Betrayal"], ["not-a-kind"]])("know no kind for %j", (id) => {
    expect(momentKindById(id)).toBeNull();
  });
});

describe("reading a vocabulary table", () => {
  const good = ["spark", "pink", 3, "Attraction", "feeling", "love", "A first flicker"];

  it("keeps the rows that read, in order, once per id", () => {
    const rows = [good, ["calm", "green", 1, "Calm", "feeling", "good", "Still"], [...good.slice(0, 6), "Again"]];
    expect(readMomentKinds(rows).map((k) => k.id)).toEqual(["spark", "calm"]);
  });

  it.each([
    ["an id with capitals", ["Spark", ...good.slice(1)]],
    ["an unknown colour", ["spark", "violet", ...good.slice(2)]],
    ["a height of 6", ["spark", "pink", 6, ...good.slice(3)]],
    ["a height of 2.5", ["spark", "pink", 2.5, ...good.slice(3)]],
    ["an unknown family", ["spark", "pink", 3, "Sparks", ...good.slice(4)]],
    ["an unknown kind", ["spark", "pink", 3, "Attraction", "mood", ...good.slice(5)]],
    ["an unknown group", ["spark", "pink", 3, "Attraction", "feeling", "romance", "x"]],
    ["no meaning", good.slice(0, 6)],
    ["an object", { id: "spark" }],
  ])("drops a row with %s", (_what, row) => {
    expect(readMomentKinds([row])).toEqual([]);
  });

  it("reads anything but a list as no kinds", () => {
    expect(readMomentKinds({ spark: good })).toEqual([]);
  });
});
