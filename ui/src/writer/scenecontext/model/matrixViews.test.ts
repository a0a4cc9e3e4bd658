import { describe, expect, it } from "vitest";
import { matrixViews, seenBetween, type MatrixViews } from "./matrixViews";

const PROFILES = { Ada: [{ id: "e1", type: "fear", text: "Deep water" }], Bo: [{ id: "e2", type: "facing-lie", text: "He is not owed" }] };
const CLASH = { label: "Clash", fill: "#7f1d1d", ink: "#fecaca" };

describe("connections read from the matrix", () => {
  it.each([
    {
      name: "a named link: trimmed name and notes, distinct characters, its type's chip",
      link: {
        id: "l1",
        linkType: "clash",
        name: " Old debt ",
        notes: " owed ",
        entries: [{ char: "Ada" }, { char: "Bo" }, { char: "Ada" }],
      },
      got: { id: "l1", label: "Old debt", characters: ["Ada", "Bo"], notes: "owed", tag: CLASH },
    },
    {
      name: "an unnamed link is named by its characters",
      link: { id: "l2", linkType: "mirror", name: "  ", entries: [{ char: "Ada" }, { char: "Bo" }] },
      got: { id: "l2", label: "Ada & Bo", characters: ["Ada", "Bo"], notes: "", tag: { label: "Mirror", fill: "#312e81", ink: "#c7d2fe" } },
    },
    {
      name: "a link of a type without a chip keeps no tag",
      link: { id: "l3", linkType: "rivalry", entries: [{ char: "Ada" }, { char: "Cy" }] },
      got: { id: "l3", label: "Ada & Cy", characters: ["Ada", "Cy"], notes: "", tag: null },
    },
    {
      name: "an older link names its two sides, each only when whole",
      link: { id: "l4", linkType: "clash", charA: "Ada", typeA: "fear", entryIdA: "e1", charB: "Bo", typeB: "", entryIdB: "e2" },
      got: { id: "l4", label: "Ada", characters: ["Ada"], notes: "", tag: CLASH },
    },
    {
      name: "an older link with both sides whole",
      link: { id: "l5", linkType: "clash", charA: "Ada", typeA: "fear", entryIdA: "e1", charB: "Bo", typeB: "facing-lie", entryIdB: "e2" },
      got: { id: "l5", label: "Ada & Bo", characters: ["Ada", "Bo"], notes: "", tag: CLASH },
    },
  ])("$name", ({ link, got }) => {
    expect(matrixViews({ links: [link] }, PROFILES).connections).toEqual([got]);
  });
});

describe("perceptions read from the matrix", () => {
  const item = (over: Record<string, unknown>) => ({ focalChar: "Ada", focalType: "fear", focalEntryId: "e1", ...over });

  it("names the motive and carries its text, one per written response", () => {
    const cmm = {
      links: [],
      focusItems: [
        item({
          responses: [
            { id: "r1", char: "Bo", text: "He laughs at it", linkType: "clash" },
            { id: "r2", char: "Cy", text: "   " },
            { id: "r3", char: "Bo", text: "He laughs at it" },
          ],
        }),
        item({ focalChar: "Bo", focalType: "facing-lie", focalEntryId: "e2", responses: [{ id: "r4", char: "Ada", text: "She waits" }] }),
      ],
    };
    expect(matrixViews(cmm, PROFILES).perceptions).toEqual([
      { id: "r1", focalChar: "Ada", about: "Ada’s fear", motive: "Deep water", char: "Bo", text: "He laughs at it", tag: CLASH },
      { id: "r4", focalChar: "Bo", about: "Bo facing the lie", motive: "He is not owed", char: "Ada", text: "She waits", tag: null },
    ]);
  });

  it("drops a perception whose motive is no longer in the profile", () => {
    const cmm = { focusItems: [item({ focalEntryId: "gone", responses: [{ id: "r", char: "Bo", text: "x" }] })] };
    expect(matrixViews(cmm, PROFILES).perceptions).toEqual([]);
  });

  it.each([null, "x", { links: "x" }])("reads nothing from %j", (cmm) => {
    expect(matrixViews(cmm, PROFILES)).toEqual({ connections: [], perceptions: [] });
  });
});

describe("what a scene's characters share", () => {
  const views: MatrixViews = {
    connections: [
      { id: "a", label: "Three ways", characters: ["Ada", "Bo", "Cy"], notes: "", tag: null },
      { id: "b", label: "Pair", characters: ["Ada", "Dee"], notes: "", tag: null },
    ],
    perceptions: [
      { id: "p1", focalChar: "Ada", about: "Ada’s fear", motive: "", char: "Bo", text: "x", tag: null },
      { id: "p2", focalChar: "Ada", about: "Ada’s fear", motive: "", char: "Ada", text: "self", tag: null },
      { id: "p3", focalChar: "Ada", about: "Ada’s fear", motive: "", char: "Dee", text: "off the card", tag: null },
    ],
  };

  it("keeps connections with two of the card's characters, naming only those, and perceptions between two of them", () => {
    const seen = seenBetween(views, ["Ada", "Bo"]);
    expect(seen.connections.map((c) => [c.id, c.characters])).toEqual([["a", ["Ada", "Bo"]]]);
    expect(seen.perceptions.map((p) => p.id)).toEqual(["p1"]);
  });
});
