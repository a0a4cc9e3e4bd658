import { describe, expect, it } from "vitest";
import type { Board } from "../../planner/model";
import { carryOverMotivations, linkSlotMotivations, withSlotMotivations, type CharProfiles } from "./slotMotivations";

const want = (id: string, text = id) => ({ id, type: "what", text });

describe("setSlotMotivations: the profiles linked to exactly the scene's entries", () => {
  const profiles: CharProfiles = {
    Mara: [
      { ...want("a"), sceneRefs: [1], sceneRefStacks: [null], sceneRefUids: ["u1"] },
      { ...want("b"), sceneRefs: [2, 4], sceneRefStacks: [0, null], sceneRefUids: ["s2", "u4"] },
    ],
    Ren: [{ ...want("r"), sceneRefs: [2], sceneRefStacks: [null], sceneRefUids: ["u2"] }],
  };

  it.each([
    [
      "a listed entry gains the scene, the character's others and unlisted characters lose it",
      { Mara: [want("a")] },
      {
        Mara: [
          { ...want("a"), sceneRefs: [1, 2], sceneRefStacks: [null, null], sceneRefUids: ["u1", "u2"] },
          { ...want("b"), sceneRefs: [4], sceneRefStacks: [null], sceneRefUids: ["u4"] },
        ],
        Ren: [{ ...want("r"), sceneRefs: [], sceneRefStacks: [], sceneRefUids: [] }],
      },
    ],
    [
      "an entry linked through a stacked card of the scene counts as linked; a new entry is appended",
      { Mara: [want("b")], Ren: [want("r"), want("new")] },
      {
        Mara: [profiles.Mara[0], profiles.Mara[1]],
        Ren: [profiles.Ren[0], { ...want("new"), sceneRefs: [2], sceneRefStacks: [null], sceneRefUids: ["u2"] }],
      },
    ],
    [
      "a character not yet in the profiles gets the entries",
      { Ivo: [want("i")], Mara: [want("b")], Ren: [want("r")] },
      { ...profiles, Ivo: [{ ...want("i"), sceneRefs: [2], sceneRefStacks: [null], sceneRefUids: ["u2"] }] },
    ],
  ])("%s", (_label, map, expected) => {
    expect(linkSlotMotivations(profiles, 2, map, "u2")).toEqual(expected);
  });

  it("gives back the same profiles when nothing changes", () => {
    expect(linkSlotMotivations(profiles, 2, { Mara: [want("b")], Ren: [want("r")] }, "u2")).toBe(profiles);
  });

  it("writes the scene's own map to the board, null for an empty one", () => {
    const board: Board = { id: "b", name: "b", slotIds: [-1, -1], slotCharMotivations: [null, null] };
    expect(withSlotMotivations(board, 1, { Mara: [want("a")] }).slotCharMotivations).toEqual([null, { Mara: [want("a")] }]);
    expect(withSlotMotivations(board, 0, {}).slotCharMotivations).toEqual([null, null]);
  });
});

describe("carrying a board's scene motivations into the profiles", () => {
  it("appends missing entries and links present ones, once", () => {
    const board: Board = {
      id: "b",
      name: "b",
      slotIds: [-1, -1, -1],
      slotCharMotivations: [null, { Mara: [want("a"), want("n")] }, { Mara: [want("a")] }],
    };
    const profiles: CharProfiles = { Mara: [{ ...want("a"), sceneRefs: [1], sceneRefStacks: [null], sceneRefUids: ["u1"] }] };
    const once = carryOverMotivations(profiles, board);
    expect(once).toEqual({
      Mara: [
        { ...want("a"), sceneRefs: [1, 2], sceneRefStacks: [null, null], sceneRefUids: ["u1", null] },
        { ...want("n"), sceneRefs: [1], sceneRefStacks: [null], sceneRefUids: [null] },
      ],
    });
    expect(carryOverMotivations(once, board)).toBe(once);
  });
});
