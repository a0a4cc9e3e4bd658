import { describe, expect, it } from "vitest";
import { byUse, kindsNamedIn, nearestArcWords, ROLE_SUGGESTIONS, suggestWords } from "./wordSuggestions";
import { stemToken } from "./wordStem";

const ids = (ks: readonly { id: string }[]) => ks.map((k) => k.id);

describe("the stem of a note's word", () => {
  it.each([
    ["running", "runn"],
    ["sing", "sing"],
    ["stories", "story"],
    ["ties", "tie"],
    ["betrayed", "betray"],
    ["bed", "bed"],
    ["confesses", "confess"],
    ["boxes", "box"],
    ["waltzes", "waltz"],
    ["matches", "match"],
    ["wishes", "wish"],
    ["lies", "lie"],
    ["bus", "bus"],
    ["kiss", "kiss"],
    ["clues", "clue"],
  ])("%s → %s", (token, stem) => {
    expect(stemToken(token)).toBe(stem);
  });
});

describe("the kinds a note names", () => {
  it.each([
    ["She lies to him, then confesses.", ["confession", "lie"]],
    ["He betrayed them all", ["betrayal"]],
    ["A turning point for her", ["turning-point"]],
    ["the point of turning back", []],
    ["A cover-up at the ministry", ["cover-up"]],
    ["Nothing here", []],
    ["", []],
  ])("%j names %j", (note, expected) => {
    expect(ids(kindsNamedIn(note))).toEqual(expected);
  });

  it("lists a longer word first", () => {
    expect(ids(kindsNamedIn("Her surrender to love, at last"))).toEqual(["surrender-to-love", "surrender", "love"]);
  });
});

describe("the picker's suggestions", () => {
  it("start with the kinds the note names, then their kin", () => {
    const out = ids(suggestWords({ note: "She lies to him, then confesses.", role: "mid" }));
    expect(out.slice(0, 2)).toEqual(["confession", "lie"]);
    // Confession's kin: cyan Communication nearest height 3, then lie's yellow Deception kin.
    expect(out).toEqual(["confession", "lie", "gossip", "persuasion", "rumour", "cover-up"]);
  });

  it("never offer the current word nor a word twice, and stop at six", () => {
    const out = ids(suggestWords({ note: "a betrayal", current: "betrayal", arcWords: ["climax", "climax", "twist"], role: "start" }));
    expect(out).not.toContain("betrayal");
    expect(new Set(out).size).toBe(out.length);
    expect(out.length).toBeLessThanOrEqual(6);
  });

  it("go on with the arc's words, the project's most used, then the role's", () => {
    const out = ids(suggestWords({ note: "", arcWords: ["twist", "nope"], projectWords: ["calm", "duel", "duel"], role: "end" }));
    expect(out).toEqual(["twist", "duel", "calm", "revelation", "consequence", "climax"]);
  });

  it.each([
    ["start", ROLE_SUGGESTIONS.start],
    ["mid", ROLE_SUGGESTIONS.mid],
    ["end", ROLE_SUGGESTIONS.end],
  ] as const)("for a bare %s step are the role's six", (role, words) => {
    expect(ids(suggestWords({ note: "", role }))).toEqual(words);
  });

  it("count project words by use, ties by id, and order arc words by distance", () => {
    expect(byUse(["b", "a", "c", "c", "b"])).toEqual(["b", "c", "a"]);
    expect(nearestArcWords(["climax", null, "twist", undefined, "duel"], 3)).toEqual(["twist", "duel", "climax"]);
  });
});
