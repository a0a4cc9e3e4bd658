import { describe, expect, it } from "vitest";
import { newBoard, type Board } from "../../model/board";
import { focalLabel, hasMatrixConnections, matrixConnections, slotConnections, type CharacterLinks } from "./matrixConnections";

const PROFILES = { Ada: [{ id: "e1", type: "fear", text: "Deep water" }] };

describe("connections of the matrix", () => {
  it.each([
    {
      name: "a named link with entries",
      link: { linkType: "clash", name: "  Old debt ", entries: [{ char: "Ada" }, { char: "Bo" }, { char: "Ada" }] },
      got: [{ kind: "clash", label: "Old debt", chars: ["Ada", "Bo"] }],
    },
    {
      name: "an unnamed link is labelled by its characters",
      link: { linkType: "mirror", name: "", entries: [{ char: "Ada" }, { char: "Bo" }] },
      got: [{ kind: "mirror", label: "Ada & Bo", chars: ["Ada", "Bo"] }],
    },
    {
      name: "an older link keeps only its whole sides",
      link: { linkType: "trigger", charA: "Ada", typeA: "fear", entryIdA: "e1", charB: "Bo", typeB: "need" },
      got: [{ kind: "trigger", label: "Ada", chars: ["Ada"] }],
    },
    { name: "a link of an unknown type is left out", link: { linkType: "rivalry", entries: [{ char: "Ada" }, { char: "Bo" }] }, got: [] },
  ])("$name", ({ link, got }) => {
    expect(matrixConnections({ cmmState: { links: [link] }, profiles: PROFILES })).toEqual(got);
  });

  it.each([
    {
      name: "a typed response to a motive that exists",
      entryId: "e1",
      linkType: "complement",
      got: [{ kind: "complement", label: "Bo on Ada’s fear", chars: ["Ada", "Bo"] }],
    },
    { name: "a motive since deleted", entryId: "gone", linkType: "complement", got: [] },
    { name: "a response without a type", entryId: "e1", linkType: null, got: [] },
  ])("perceptions: $name", ({ entryId, linkType, got }) => {
    const cmmState = {
      links: [],
      focusItems: [{ focalChar: "Ada", focalType: "fear", focalEntryId: entryId, responses: [{ char: "Bo", text: "x", linkType }] }],
    };
    const records: CharacterLinks = { cmmState, profiles: PROFILES };
    expect(matrixConnections(records)).toEqual(got);
    expect(hasMatrixConnections(records)).toBe(linkType !== null);
  });

  it.each([
    ["what", "Ada’s want"],
    ["ghosts", "Ada’s ghost"],
    ["need", "Ada’s need"],
    ["facing-lie", "Ada facing the lie"],
    ["threshold", "Ada’s threshold"],
  ])("the motive %s is named %s", (type, label) => {
    expect(focalLabel("Ada", type)).toBe(label);
  });

  it.each([{ cmmState: null }, { cmmState: { links: "x" } }, { cmmState: { links: [{ linkType: null }] } }])(
    "nothing to offer in $cmmState",
    ({ cmmState }) => {
      expect(hasMatrixConnections({ cmmState, profiles: {} })).toBe(false);
    },
  );
});

describe("connections in play per scene", () => {
  const board: Board = {
    ...newBoard("B", 3, () => "b"),
    slotIds: [-1, -1, -1],
    titles: ["The quay", null, "Court"],
    sceneChars: [["Ada"], ["Ada", "Bo"], ["Ada", "Cy"]],
    stackChars: [[["Bo", "Cy"]], null, null],
  };
  const items = [{ kind: "clash" as const, label: "Three ways", chars: ["Ada", "Bo", "Cy"] }];

  it("keeps an item where two of its characters stand on the slot's cards, with only those characters", () => {
    expect(slotConnections(board, items)).toEqual([
      { title: "The quay", items: [{ kind: "clash", label: "Three ways", chars: ["Ada", "Bo", "Cy"] }] },
      { title: "Untitled scene", items: [{ kind: "clash", label: "Three ways", chars: ["Ada", "Bo"] }] },
      { title: "Court", items: [{ kind: "clash", label: "Three ways", chars: ["Ada", "Cy"] }] },
    ]);
  });

  it("leaves a slot with one of the characters without connections", () => {
    const one = { ...board, sceneChars: [["Ada"], ["Bo"], []], stackChars: null };
    expect(slotConnections(one, items)).toEqual([null, null, null]);
  });
});
