import { describe, expect, it } from "vitest";
import type { Board } from "../../../planner/model";
import { linkPlace, linkedSceneTitle, sceneCardsOf, sceneLinkChoices } from "./engineScenes";

// Slot 0 a titled card with one stack card, slot 1 empty, slot 2 an untitled card.
const board = {
  id: "b",
  slotIds: ["beat", null, "beat"],
  titles: ["The quay", "Gone", ""],
  slotUids: ["u0", null, "u2"],
  slotStacks: [["beat"], [], []],
  stackTitles: [[""], [], []],
  stackUids: [["s0"], [], []],
} as unknown as Board;

const cards = sceneCardsOf(board);

describe("the cards an entry links to", () => {
  it("lists every slot, a filled one followed by its stack cards, with their uids, labels and titles", () => {
    expect(cards).toEqual([
      { slot: 0, stack: null, uid: "u0", label: "01", title: "The quay" },
      { slot: 0, stack: 0, uid: "s0", label: "01.1", title: null },
      { slot: 1, stack: null, uid: null, label: "02", title: "Gone", empty: true },
      { slot: 2, stack: null, uid: "u2", label: "03", title: null },
    ]);
  });

  it.each([
    ["a slot's titled card", 0, null, "The quay"],
    ["an untitled stack card", 0, 0, "Stack 2 ↳"],
    ["an untitled slot's card", 2, null, "Scene 03"],
    ["a slot emptied since, by the title it kept", 1, null, "Gone"],
    ["a place the board no longer has", 7, null, "Scene 08"],
  ])("names %s", (_name, slot, stack, title) => {
    expect(linkedSceneTitle(cards, slot, stack)).toBe(title);
  });

  it("finds a linked card where its uid stands now, and offers only the cards not linked yet", () => {
    // Linked when the card stood in slot 5; it has moved to slot 2 since.
    const entry = { id: "e", sceneRefs: [5], sceneRefStacks: [null], sceneRefUids: ["u2"] };
    expect(linkPlace(cards, { slot: 5, stack: null, uid: "u2" })).toEqual({ slot: 2, stack: null });
    expect(sceneLinkChoices(cards, entry).map((c) => [c.value, c.label])).toEqual([
      ["0", "The quay"],
      ["0.0", "↳ Stack 2"],
    ]);
  });
});
