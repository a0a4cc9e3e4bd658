import { describe, expect, it } from "vitest";
import { opensSceneContext, withPurposeField } from "./scenePurpose";

describe("Scene Goals as the card's purpose", () => {
  it.each([
    {
      name: "a typed goal on a card with none",
      before: null,
      key: "goal",
      text: "Get the key",
      after: { goal: "Get the key", conflict: null, outcome: null },
    },
    {
      name: "an emptied field stores null",
      before: { goal: "x", conflict: "y", outcome: null },
      key: "goal",
      text: "",
      after: { goal: null, conflict: "y", outcome: null },
    },
    {
      name: "white space alone stores null",
      before: null,
      key: "outcome",
      text: "  \n ",
      after: { goal: null, conflict: null, outcome: null },
    },
    {
      name: "the text is kept as typed",
      before: null,
      key: "conflict",
      text: " The door ",
      after: { goal: null, conflict: " The door ", outcome: null },
    },
  ] as const)("$name", ({ before, key, text, after }) => {
    expect(withPurposeField(before, key, text)).toEqual(after);
  });

  it.each([
    { card: {}, opens: false },
    { card: { purpose: { goal: null, conflict: null, outcome: null } }, opens: false },
    { card: { purpose: { goal: null, conflict: " ", outcome: "Lost" } }, opens: true },
    { card: { slotMotivations: { Ada: [] } }, opens: false },
    { card: { slotMotivations: { Ada: [{ id: "m", type: "fear", text: "Water" }] } }, opens: true },
  ])("opens by itself for $card: $opens", ({ card, opens }) => {
    expect(opensSceneContext(card)).toBe(opens);
  });
});
