import { describe, expect, it } from "vitest";
import type { CharProfiles } from "../model";
import {
  firstSharedSlot,
  focalCharacter,
  perceptionGroup,
  perceptionHead,
  slotsWithMotivation,
  typeButtonTitle,
  yetToReactText,
} from "./perceptionView";
import { emptyCmmState, type CmmState } from "./cmmRecord";

describe("the focal character and group", () => {
  const groups = [{ id: "g", name: "Family", chars: ["Bob", "Cy"] }];

  it.each([
    ["a selected group", "g", { id: "g", name: "Family", members: ["Bob", "Cy"] }],
    ["no group: the whole cast", null, { id: null, name: "All Characters", members: ["Anne", "Bob", "Cy"] }],
    ["a group that is gone: the whole cast", "old", { id: null, name: "All Characters", members: ["Anne", "Bob", "Cy"] }],
  ])("%s", (_, selected, want) => {
    expect(perceptionGroup(groups, selected, ["Anne", "Bob", "Cy"])).toEqual(want);
  });

  it.each([
    [["Bob", "Cy"], "Cy", "Cy"],
    [["Bob", "Cy"], "Anne", "Bob"],
    [[], "Anne", null],
  ])("in %j, choosing %s focuses on %s", (members, chosen, want) => {
    expect(focalCharacter(members, chosen)).toBe(want);
  });
});

describe("the head", () => {
  it.each([
    [
      { entryText: "deep water", members: ["Anne", "Bob"] },
      "deep water",
      "How the others in the group see this. Each reaction can become an Orphan Scene.",
    ],
    [{ entryText: "deep water", members: ["Anne"] }, "deep water", "Add more characters to this group to collect their reactions."],
    [
      { entryText: null, members: ["Anne", "Bob"] },
      "Anne has no fears yet",
      "Add them in the Matrix view, or choose another motivation below.",
    ],
  ])("%j", (p, text, hint) => {
    expect(perceptionHead({ focal: "Anne", type: "fear", groupName: "Family", ...p })).toEqual({
      title: "Anne · Fears · Family",
      text,
      hint,
    });
  });

  it.each([
    [false, 0, "Anne has no wants yet"],
    [true, 0, "Nobody has reacted to this yet"],
    [true, 1, "1 reaction"],
    [true, 3, "3 reactions"],
  ])("type button with entries %s and %i reactions", (has, n, want) => {
    expect(typeButtonTitle("Anne", "what", has, n)).toBe(want);
  });
});

describe("yet to react", () => {
  const profiles: CharProfiles = {
    Anne: [
      { id: "e1", type: "fear", text: "x" },
      { id: "e2", type: "what", text: "y" },
    ],
  };
  const cmm: CmmState = {
    ...emptyCmmState(),
    focusItems: [
      {
        id: "i1",
        groupId: null,
        focalChar: "Anne",
        focalType: "what",
        focalEntryId: "e2",
        responses: [{ id: "r", char: "Bob", text: "t", linkType: null }],
      },
      {
        id: "i2",
        groupId: null,
        focalChar: "Anne",
        focalType: "what",
        focalEntryId: "gone",
        responses: [{ id: "r2", char: "Dee", text: "t", linkType: null }],
      },
    ],
  };

  it.each([
    ["some reacted to something else", ["Bob", "Cy", "Dee"], "Not reacting to anything of Anne's yet: Cy, Dee."],
    ["none reacted to anything", ["Cy", "Dee"], "None of them has reacted to any of Anne's motivations yet."],
    ["everyone has reacted", [], ""],
  ])("%s", (_, yet, want) => {
    expect(yetToReactText(cmm, profiles, null, "Anne", yet)).toBe(want);
  });
});

describe("scenes", () => {
  it("finds the first slot whose own card names both", () => {
    expect(firstSharedSlot([["Anne"], null, ["Bob", "Anne"], ["Anne", "Bob"]], "Anne", "Bob")).toBe(2);
    expect(firstSharedSlot([["Anne"]], "Anne", "Bob")).toBeNull();
  });

  it("lists the slots where the focal character holds exactly this motivation", () => {
    const slots = [
      null,
      { Anne: [{ id: "m", type: "fear", text: "deep water" }] },
      { Anne: [{ id: "m", type: "fear", text: "Deep water" }] },
      { Bob: [{ text: "deep water" }] },
    ];
    expect(slotsWithMotivation(slots, "Anne", "deep water")).toEqual([1]);
  });
});
