// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import type { Board } from "../../model/board";
import { characterMentions, firstWordPattern, objectMentions, sceneDatesAfterEntries, withMentionedCharacter } from "./hostRules";

function board(): Board {
  return {
    id: "b",
    name: "B",
    slotIds: [-1, -1, -2, -1],
    slotUids: ["u0", "u1", "u2", null],
    titles: ["Ann at the dock", "The storm", "Chapter", "ANN returns"],
    slotSynopses: [null, "Bo and the lantern", null, null],
    notes: [null, "<p>Annie waits; the <b>Lantern</b> swings.</p>", "<p>Ann</p>", null],
    sceneChars: [["Ann Lee"], null, null, null],
    slotStacks: [null, [-1], null, null],
    stackUids: [null, ["s0"], null, null],
    stackTitles: [null, ["Ann alone"], null, null],
    stackNotes: [null, ["<p>the lantern</p>"], null, null],
    stackChars: [null, [null], null, null],
  };
}

describe("sceneDatesAfterEntries", () => {
  it.each<[string, unknown[], unknown[], (string | null)[] | null]>([
    [
      "a changed date moves its scenes",
      [{ id: "e1", date: "2020-01-01", sceneRefs: [0, 2] }],
      [{ id: "e1", date: "2020-02-02", sceneRefs: [0, 2] }],
      ["2020-02-02", "y", "2020-02-02"],
    ],
    [
      "a cleared date clears them",
      [{ id: "e1", date: "2020-01-01", sceneRefs: [1] }],
      [{ id: "e1", date: "", sceneRefs: [1] }],
      ["x", null, "z"],
    ],
    ["a new entry moves nothing", [], [{ id: "e2", date: "2020-02-02", sceneRefs: [0] }], null],
    ["an unchanged date moves nothing", [{ id: "e1", date: "d", sceneRefs: [0] }], [{ id: "e1", date: "d", sceneRefs: [0] }], null],
    [
      "references off the board are ignored",
      [{ id: "e1", date: "a", sceneRefs: [9, -1] }],
      [{ id: "e1", date: "b", sceneRefs: [9, -1] }],
      null,
    ],
  ])("%s", (_, before, after, want) => {
    expect(sceneDatesAfterEntries(before as never, after as never, ["x", "y", "z"], 3)).toEqual(want);
  });
});

describe("firstWordPattern", () => {
  it.each([
    ["Ann Lee", "Ann waved", true],
    ["Ann Lee", "ANN waved", true],
    ["Ann Lee", "Annie waved", false],
    ["Ann Lee", "ann waved", false],
    ["Jean-Luc", "(Jean-Luc)", true],
    ["J.R. Hart", "then J.R. spoke", true],
    ["J.R. Hart", "then JAR spoke", false],
    ["(Bob)", "the (Bob) case", true],
    ["(Bob)", "Bob", false],
    ["Zoë Hart", "ZOË ran", true],
    ["Zo Hart", "Zoë ran", false],
    ["[x* Ward", "a [x* here", true],
    ["  ", "anything", null],
  ])("%j in %j", (name, text, want) => {
    const re = firstWordPattern(name);
    expect(re === null ? null : re.test(text)).toBe(want);
  });
});

describe("the scans", () => {
  it("find characters on cards that do not list them, most matches first", () => {
    const found = characterMentions(board(), ["Ann Lee", "Bo", "Cy"]);
    expect(found.map((r) => [r.name, r.cards.map((c) => [c.slot, c.stack])])).toEqual([
      [
        "Ann Lee",
        [
          [1, 0],
          [2, null],
          [3, null],
        ],
      ],
      ["Bo", [[1, null]]],
    ]);
  });

  it("find a character by any word it is given: an alias as a phrase, as written or in capitals", () => {
    const words: Record<string, string[]> = { "Ann Lee": ["Ann"], Bo: ["Bo", "the Keeper"] };
    const b = { ...board(), titles: ["Ann at the dock", "THE KEEPER sleeps", "Chapter", "the keeper returns"] };
    const found = characterMentions(b, ["Ann Lee", "Bo"], (n) => words[n]);
    expect(found.map((r) => [r.name, r.cards.map((c) => [c.slot, c.stack])])).toEqual([
      [
        "Ann Lee",
        [
          [1, 0],
          [2, null],
        ],
      ],
      ["Bo", [[1, null]]],
    ]);
  });

  it("find objects on scene cards with a card id, skipping linked cards", () => {
    const found = objectMentions(board(), [
      { id: "o1", name: "Lantern", cardUids: ["s0"] },
      { id: "o2", name: "", cardUids: [] },
    ]);
    expect(found.map((r) => [r.id, r.uids])).toEqual([["o1", ["u1"]]]);
  });

  it("add the chosen character once to slot and stacked cards", () => {
    const b = withMentionedCharacter(board(), "Ann Lee", [
      { slot: 0, stack: null, title: "" },
      { slot: 3, stack: null, title: "" },
      { slot: 1, stack: 0, title: "" },
    ]);
    expect(b.sceneChars).toEqual([["Ann Lee"], null, null, ["Ann Lee"]]);
    expect(b.stackChars).toEqual([null, [["Ann Lee"]], null, null]);
  });

  it("grow a stack's character lists with empty ones up to the card, and keep names already there first", () => {
    const start = { ...board(), sceneChars: [["Bo"]], stackChars: [] };
    const b = withMentionedCharacter(start, "Ann Lee", [
      { slot: 0, stack: null, title: "" },
      { slot: 1, stack: 2, title: "" },
    ]);
    expect(b.sceneChars).toEqual([["Bo", "Ann Lee"]]);
    expect(JSON.parse(JSON.stringify(b.stackChars))).toEqual([null, [[], [], ["Ann Lee"]]]);
  });
});
