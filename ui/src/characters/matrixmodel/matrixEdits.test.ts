import { describe, expect, it } from "vitest";
import {
  addGroup,
  addMotivationEntry,
  connectionTitle,
  deleteLink,
  editLink,
  newCastName,
  toggleGroupMember,
  toggleHidden,
} from "./matrixEdits";
import { emptyCmmState, type CmmState } from "./cmmRecord";
import { testLink } from "./testLinks";

const link = testLink({ groupId: "grp-1" });
const cmm: CmmState = { ...emptyCmmState(), links: [link] };

describe("groups", () => {
  it.each([
    ["  The   Marriage ", "The Marriage"],
    ["   ", "New Group"],
  ])("typed %j makes a group named %j", (typed, name) => {
    const made = addGroup(emptyCmmState(), typed, 99);
    expect(made.group).toEqual({ id: "grp-99", name, chars: [] });
    expect(made.cmm.groups).toEqual([made.group]);
  });

  it("adds and removes members", () => {
    const { cmm: withGroup, group } = addGroup(emptyCmmState(), "G", 1);
    const added = toggleGroupMember(withGroup, group.id, "Anne");
    expect(added.groups[0].chars).toEqual(["Anne"]);
    expect(toggleGroupMember(added, group.id, "Anne").groups[0].chars).toEqual([]);
  });
});

describe("the character bar and entries", () => {
  it("adds a trimmed motivation entry, and nothing for a blank one", () => {
    const profiles = addMotivationEntry({}, "Anne", "fear", "  deep water ", () => "e1");
    expect(profiles).toEqual({ Anne: [{ id: "e1", type: "fear", text: "deep water" }] });
    expect(addMotivationEntry(profiles, "Anne", "fear", "  ")).toBe(profiles);
  });

  it("hides and shows a character", () => {
    const hidden = toggleHidden(new Set(), "Anne");
    expect([...hidden]).toEqual(["Anne"]);
    expect([...toggleHidden(hidden, "Anne")]).toEqual([]);
  });

  it.each([
    [" Cy ", "Cy"],
    ["Anne", null],
    ["  ", null],
  ])("Add Character %j gives %j", (typed, want) => {
    expect(newCastName(["Anne", "Bob"], typed)).toBe(want);
  });
});

describe("a connection card", () => {
  it.each([
    [{ name: "The Deal", notes: "x" }, "The Deal"],
    [{ notes: "She must cross" }, "She must cross"],
    [{}, "Anne & Bob"],
  ])("is titled by %j", (change, want) => {
    expect(connectionTitle({ ...link, ...change })).toBe(want);
  });

  it("edits its name as one line, its notes, its group and its written mark", () => {
    let next = editLink(cmm, "l", { name: "The\nDeal" });
    next = editLink(next, "l", { notes: "Line one\nLine two" });
    next = editLink(next, "l", { isWritten: true });
    next = editLink(next, "l", { groupId: null });
    expect(next.links[0]).toEqual({ ...link, groupId: undefined, name: "The Deal", notes: "Line one\nLine two", isWritten: true });
    expect(next.links[0]).not.toHaveProperty("groupId");
    expect(deleteLink(next, "l").links).toEqual([]);
  });
});
