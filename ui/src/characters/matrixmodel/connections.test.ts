import { describe, expect, it } from "vitest";
import { charactersNeeded, connectButtonText, deleteMotivationEntry, makeConnection, matrixHint, toggleCell } from "./connections";
import { emptyCmmState, type CmmState, type LinkEntry, type MotivationLink } from "./cmmRecord";

const cell = (char: string, entryId: string, type = "what"): LinkEntry => ({ char, type, entryId });
const ids = () => "new-link";

describe("selecting cells", () => {
  it("toggles an entry in and out", () => {
    const one = toggleCell([], cell("Anne", "a1"));
    expect(one).toEqual([cell("Anne", "a1")]);
    expect(toggleCell(one, cell("Anne", "a1"))).toEqual([]);
  });

  it.each<[string, LinkEntry[], number, string, string]>([
    [
      "nothing selected",
      [],
      2,
      "Select 2 more characters",
      "Click a motivation cell, then another on a different character, to connect them.",
    ],
    [
      "two entries of one character",
      [cell("Anne", "a1"), cell("Anne", "a2", "fear")],
      1,
      "Select 1 more character",
      "Select a cell on one more character, then press Make Connection above.",
    ],
    [
      "entries of two characters",
      [cell("Anne", "a1"), cell("Bob", "b1")],
      0,
      "Make Connection",
      "Ready. Press Make Connection above to link these characters.",
    ],
  ])("%s", (_, cells, needed, button, hint) => {
    expect(charactersNeeded(cells)).toBe(needed);
    expect(connectButtonText(cells)).toBe(button);
    expect(matrixHint(cells)).toBe(hint);
  });
});

describe("makeConnection", () => {
  const older: MotivationLink = {
    id: "old",
    entries: [cell("X", "x"), cell("Y", "y")],
    linkType: "mirror",
    name: "",
    notes: "",
    isWritten: false,
  };
  const cmm: CmmState = { ...emptyCmmState(), links: [older] };

  it("needs entries of two characters", () => {
    expect(makeConnection(cmm, { cells: [cell("Anne", "a1"), cell("Anne", "a2")], linkType: "clash", groupId: null }, ids)).toBeNull();
  });

  it("puts the new link at the front with the selection, the kind, the group and the notes handed over", () => {
    const made = makeConnection(
      cmm,
      { cells: [cell("Anne", "a1"), cell("Bob", "b1", "need")], linkType: "clash", groupId: "grp-1", notes: "From Bob" },
      ids,
    )!;
    expect(made.cmm.links.map((l) => l.id)).toEqual(["new-link", "old"]);
    expect(made.link).toEqual({
      id: "new-link",
      groupId: "grp-1",
      entries: [cell("Anne", "a1"), cell("Bob", "b1", "need")],
      linkType: "clash",
      name: "",
      notes: "From Bob",
      isWritten: false,
    });
  });

  it("leaves the group out when none is selected", () => {
    const made = makeConnection(cmm, { cells: [cell("Anne", "a1"), cell("Bob", "b1")], linkType: "trigger", groupId: null }, ids)!;
    expect(made.link).not.toHaveProperty("groupId");
    expect(made.link.notes).toBe("");
  });
});

describe("deleteMotivationEntry", () => {
  const link = (id: string, ...entries: LinkEntry[]): MotivationLink => ({
    id,
    entries,
    linkType: "clash",
    name: "",
    notes: "",
    isWritten: false,
  });
  const state = {
    profiles: {
      Anne: [
        { id: "a1", type: "what", text: "x" },
        { id: "a2", type: "fear", text: "y" },
      ],
      Bob: [{ id: "a1", type: "what", text: "same id" }],
    },
    cmm: {
      ...emptyCmmState(),
      links: [link("uses", cell("Anne", "a1"), cell("Bob", "b1")), link("other", cell("Anne", "a2"), cell("Bob", "a1"))],
    },
    cells: [cell("Anne", "a1"), cell("Bob", "a1")],
  };

  it("removes the entry, every link that used it, and its selection; another character's entry with the same id stays", () => {
    const got = deleteMotivationEntry(state, "Anne", "a1");
    expect(got.profiles.Anne.map((e) => e.id)).toEqual(["a2"]);
    expect(got.profiles.Bob).toBe(state.profiles.Bob);
    expect(got.cmm.links.map((l) => l.id)).toEqual(["other"]);
    expect(got.cells).toEqual([cell("Bob", "a1")]);
  });

  it("keeps the record itself when no link used the entry", () => {
    expect(deleteMotivationEntry(state, "Anne", "zz").cmm).toBe(state.cmm);
  });
});
