import { describe, expect, it } from "vitest";
import type { ChangeItem } from "./changeList";
import { comparisonOf } from "./mergeComparison";

type Rec = Record<string, unknown>;
const row = (kind: ChangeItem["kind"], more: Partial<ChangeItem> = {}): ChangeItem => ({ id: "0", kind, label: kind, ...more });

describe("the comparison beside a replacing row", () => {
  it.each<[string, ChangeItem, Rec, Rec, string[], string[]]>([
    [
      "a bio by its members",
      row("char-bio", { subject: "Al" }),
      { charBios: { Al: { born: "1900", role: "" } } },
      { charBios: { Al: "Tall" } },
      ["Born: 1900"],
      ["Tall"],
    ],
    [
      "a tier, automatic when none",
      row("char-tier", { subject: "Al" }),
      {},
      { charOrder: { zones: { main: ["Al"] }, protagonists: [] } },
      ["Automatic, from scenes"],
      ["Main"],
    ],
    [
      "a question with its steps",
      row("sq-changed", { affected: ["sq-1"] }),
      { storyQuestions: [{ id: "sq-1", text: "Who?" }] },
      {
        storyQuestions: [
          { id: "sq-1", text: "Who?", notes: "n", cardUid: "c1", endCardUid: "c2", arcNotes: { c1: { word: " Raise ", note: "x  y" } } },
        ],
      },
      ["Who?"],
      ["Who?", "", "n", "", "Steps"],
    ],
    [
      "no arc groups",
      row("arc-groups"),
      {},
      { arcGroups: [{ id: "g", name: " ", arcIds: ["a"] }] },
      ["No arc groups"],
      ["Untitled group (1 arc)"],
    ],
    [
      "a map has at least one world",
      row("loc-map"),
      {},
      { locationMap: { worlds: [1, 2], routes: [1] } },
      ["1 world, 0 routes"],
      ["2 worlds, 1 route"],
    ],
    [
      "an object: all rows here, only what differs there",
      row("obj-changed", { affected: ["o"] }),
      { objects: [{ id: "o", name: "Key", kind: "key", tier: "key", roles: ["Clue"], description: "Brass" }] },
      { objects: [{ id: "o", name: "Old key", kind: "key", tier: "key", roles: ["Clue"], description: "" }] },
      ["Key or code · Key object · Clue", "Description: Brass", "On 0 scenes"],
      ["Called Old key", "Description: none"],
    ],
    [
      "an object that differs only in pictures",
      row("obj-changed", { affected: ["o"] }),
      { objects: [{ id: "o", name: "Key" }] },
      { objects: [{ id: "o", name: "Key", photo: "data:," }] },
      ["Other · Supporting", "On 0 scenes"],
      ["The same in words (a photo or reference picture differs)"],
    ],
  ])("%s", (_name, item, mine, theirs, yours, their) => {
    expect(comparisonOf(item, mine, theirs)).toEqual({ yours, theirs: their });
  });

  it("shows the steps of an arc with their words and notes, cut to five lines", () => {
    const q = { id: "sq-1", text: "Who?", cardUid: "c1", stageCardUids: ["c2"], arcNotes: { c1: { word: " Raise ", note: "a  b" } } };
    const { theirs } = comparisonOf(row("sq-changed", { affected: ["sq-1"] }), {}, { storyQuestions: [q] });
    expect(theirs).toEqual(["Who?", "", "Steps", "1. Raise: a b", "2. No beat word"]);
  });
});
