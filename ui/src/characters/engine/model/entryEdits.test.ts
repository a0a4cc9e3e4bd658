import { describe, expect, it } from "vitest";
import { ENTRY_KINDS } from "./entryKinds";
import { bioIsEmpty, bioOf, editedText, withNewEntry } from "./entryEdits";
import { entryLinks, linkCount, withLink, withoutLink } from "./entryLinks";

describe("entry edits", () => {
  it("appends a trimmed entry under the list's own category field, and nothing for a blank text", () => {
    expect(withNewEntry([], ENTRY_KINDS.motivations, "fear", "  the dark ", "id1")).toEqual([
      { id: "id1", type: "fear", text: "the dark" },
    ]);
    expect(withNewEntry([], ENTRY_KINDS.facts, "skills", "knots", "id2")).toEqual([{ id: "id2", category: "skills", text: "knots" }]);
    expect(withNewEntry([{ id: "x" }], ENTRY_KINDS.facts, "skills", "   ")).toEqual([{ id: "x" }]);
  });

  it.each([
    ["   ", null],
    ["same", null],
    [" same ", null],
    [" new text ", "new text"],
  ])("editing the text to %j keeps %j", (text, want) => {
    expect(editedText({ id: "1", text: "same" }, text)?.text ?? null).toBe(want);
  });

  it("reads a bio of spaces as empty, and anything but an object as no bio", () => {
    expect(bioIsEmpty(bioOf({ age: "  ", occupation: "" }))).toBe(true);
    expect(bioIsEmpty(bioOf({ occupation: "Keeper" }))).toBe(false);
    expect(bioOf("a note")).toEqual({});
    expect(bioOf({ age: 34, gender: "f" })).toEqual({ gender: "f" });
  });
});

describe("entry links", () => {
  it("keeps the slot, stack and uid lists aligned through linking and unlinking", () => {
    let e: Record<string, unknown> = { id: "1", sceneRefs: [4], sceneRefStacks: null, sceneRefUids: ["u4"] };
    e = withLink(e, { slot: 2, stack: 0, uid: "s2" });
    e = withLink(e, { slot: 2, stack: 0, uid: "again" });
    expect(e).toMatchObject({ sceneRefs: [4, 2], sceneRefStacks: [null, 0], sceneRefUids: ["u4", "s2"] });
    e = withoutLink(e, { slot: 4, stack: null });
    expect(e).toMatchObject({ sceneRefs: [2], sceneRefStacks: [0], sceneRefUids: ["s2"] });
  });

  it("skips malformed slots and counts links on other boards", () => {
    const e = { sceneRefs: [1, "x", -2, 3.5, 6], awayRefs: [{}, {}] };
    expect(entryLinks(e).map((l) => l.slot)).toEqual([1, 6]);
    expect(linkCount(e)).toBe(4);
  });
});
