import { describe, expect, it } from "vitest";
import type { CharProfiles } from "../model";
import type { IdSource } from "../mapmodel";
import {
  addReaction,
  deleteReaction,
  perceptionItem,
  perceptionStacks,
  reactionCount,
  reactionSplit,
  sidebarThreads,
  toggleReactionType,
  type FocalEntry,
} from "./perceptions";
import { emptyCmmState, type CmmState, type MotivationLink } from "./cmmRecord";

function countingIds(): IdSource {
  let n = 0;
  return (prefix) => `${prefix}${++n}`;
}
const profiles: CharProfiles = {
  Anne: [
    { id: "e1", type: "fear", text: "deep water" },
    { id: "e2", type: "fear", text: "crowds" },
  ],
};
const focal: FocalEntry = { groupId: "grp-1", focalChar: "Anne", focalType: "fear", focalEntryId: "e1" };

describe("reactions", () => {
  it("makes the item on the first reaction and adds later ones to it; a blank one changes nothing", () => {
    const ids = countingIds();
    let cmm = addReaction(emptyCmmState(), focal, "Bob", "  He pities her ", ids);
    cmm = addReaction(cmm, focal, "Cy", "She uses it", ids);
    expect(addReaction(cmm, focal, "Dee", "   ", ids)).toBe(cmm);
    expect(cmm.focusItems).toEqual([
      {
        id: "fr-2",
        ...focal,
        responses: [
          { id: "fr-1", char: "Bob", text: "He pities her", linkType: null },
          { id: "fr-3", char: "Cy", text: "She uses it", linkType: null },
        ],
      },
    ]);
    expect(perceptionItem(cmm, { ...focal, groupId: null })).toBeNull();
  });

  it("sets a reaction's kind, clears it when chosen again, and deletes it", () => {
    const cmm = addReaction(emptyCmmState(), focal, "Bob", "x", countingIds());
    const item = cmm.focusItems![0];
    const r = item.responses[0];
    const typed = toggleReactionType(cmm, item.id, r.id, "mirror");
    expect(typed.focusItems![0].responses[0].linkType).toBe("mirror");
    expect(toggleReactionType(typed, item.id, r.id, "mirror").focusItems![0].responses[0].linkType).toBeNull();
    expect(toggleReactionType(typed, item.id, r.id, "clash").focusItems![0].responses[0].linkType).toBe("clash");
    expect(deleteReaction(typed, item.id, r.id).focusItems![0].responses).toEqual([]);
  });

  it("counts reactions per type in the group, none for an item whose entry is gone", () => {
    const ids = countingIds();
    let cmm = addReaction(emptyCmmState(), focal, "Bob", "a", ids);
    cmm = addReaction(cmm, { ...focal, focalEntryId: "e2" }, "Cy", "b", ids);
    cmm = addReaction(cmm, { ...focal, focalEntryId: "deleted" }, "Cy", "c", ids);
    cmm = addReaction(cmm, { ...focal, groupId: null }, "Cy", "d", ids);
    expect(reactionCount(cmm, profiles, "grp-1", "Anne", "fear")).toBe(2);
    expect(reactionCount(cmm, profiles, "grp-1", "Anne", "what")).toBe(0);
  });

  it("splits the group's others into reacted and yet to react, in the group's order", () => {
    const cmm = addReaction(emptyCmmState(), focal, "Cy", "a", countingIds());
    expect(reactionSplit(["Dee", "Anne", "Cy", "Bob"], "Anne", perceptionItem(cmm, focal))).toEqual({
      reacted: ["Cy"],
      yet: ["Dee", "Bob"],
    });
  });
});

describe("perception stacks", () => {
  const ids = countingIds();
  let cmm = addReaction(emptyCmmState(), focal, "Bob", "He pities her", ids);
  cmm = addReaction(cmm, focal, "Cy", "untyped", ids);
  cmm = addReaction(cmm, { ...focal, focalEntryId: "gone" }, "Bob", "typed but orphaned", ids);
  cmm = addReaction(cmm, { ...focal, groupId: "grp-old" }, "Cy", "in a deleted group", ids);
  for (const item of cmm.focusItems!) cmm = toggleReactionType(cmm, item.id, item.responses[0].id, "clash");
  cmm = { ...cmm, groups: [{ id: "grp-1", name: "Family", chars: [] }] };

  it("are the items whose entry exists and that hold a typed reaction with text", () => {
    const stacks = perceptionStacks(cmm, profiles);
    expect(stacks.map((s) => [s.item.groupId, s.entryText, s.views.map((v) => v.char)])).toEqual([
      ["grp-1", "deep water", ["Bob"]],
      ["grp-old", "deep water", ["Cy"]],
    ]);
  });

  it("sit under their group, or under Ungrouped when their group is gone, beside the links", () => {
    const link = (id: string, groupId?: string): MotivationLink => ({
      id,
      groupId,
      entries: [],
      linkType: "clash",
      name: "",
      notes: "",
      isWritten: false,
    });
    const withLinks: CmmState = { ...cmm, links: [link("in", "grp-1"), link("loose"), link("stray", "grp-none")] };
    const threads = sidebarThreads(withLinks, perceptionStacks(withLinks, profiles));
    expect(threads.groups.map((g) => [g.group.id, g.stacks.length, g.links.map((l) => l.id)])).toEqual([["grp-1", 1, ["in"]]]);
    expect([threads.ungrouped.stacks.length, threads.ungrouped.links.map((l) => l.id)]).toEqual([1, ["loose", "stray"]]);
  });
});
