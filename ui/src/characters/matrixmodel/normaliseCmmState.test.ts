import { describe, expect, it } from "vitest";
import { countingIds } from "../mapmodel/testIds";
import { normaliseCmmState } from "./normaliseCmmState";

const read = (v: unknown) => normaliseCmmState(v, countingIds());
const entry = (char: string, entryId: string, type = "what") => ({ char, type, entryId });

describe("normaliseCmmState: the record's shape", () => {
  it.each([
    ["nothing", undefined],
    ["a number", 4],
    ["lists that are not lists", { groups: {}, links: "x" }],
  ])("%s reads as the empty record", (_, value) => {
    expect(read(value)).toEqual({ groups: [], links: [] });
  });

  it("keeps groups with an id, a one-line name and their members once; a blank name reads as New Group", () => {
    expect(read({ groups: [{ id: "grp-1", name: "The\nMarriage", chars: ["A", "A", "", 2, "B"] }, { chars: "A" }, 7] }).groups).toEqual([
      { id: "grp-1", name: "The Marriage", chars: ["A", "B"] },
      { id: "grp-new1", name: "New Group", chars: [] },
    ]);
  });

  it("keeps the notes set aside as texts, once each", () => {
    expect(read({ dismissedNotes: ["never:1:A:B", 3, "never:1:A:B", ""] }).dismissedNotes).toEqual(["never:1:A:B"]);
  });
});

describe("normaliseCmmState: links", () => {
  it("reads an older two-sided link as its entries, each side only when whole", () => {
    const links = read({
      links: [
        { id: "l1", charA: "Anne", typeA: "fear", entryIdA: "e1", charB: "Bob", typeB: "need", entryIdB: "e2", linkType: "clash" },
        { id: "l2", charA: "Anne", typeA: "fear", entryIdA: "e1", charB: "Bob", typeB: "need", linkType: "clash" },
      ],
    }).links;
    expect(links).toEqual([
      {
        id: "l1",
        entries: [entry("Anne", "e1", "fear"), entry("Bob", "e2", "need")],
        linkType: "clash",
        name: "",
        notes: "",
        isWritten: false,
      },
    ]);
  });

  it("reads an unknown kind as none, cuts texts and keeps a group id only when it is a text", () => {
    const [link] = read({
      links: [
        {
          entries: [entry("A", "1"), entry("B", "2")],
          linkType: "rivalry",
          name: `n\n${"x".repeat(300)}`,
          notes: "y".repeat(25000),
          isWritten: "yes",
          groupId: 5,
        },
      ],
    }).links;
    expect(link).toMatchObject({ id: "new1", linkType: null, isWritten: false });
    expect(link.name).toHaveLength(200);
    expect(link.name.startsWith("n x")).toBe(true);
    expect(link.notes).toHaveLength(20000);
    expect(link).not.toHaveProperty("groupId");
  });

  it("drops malformed entries and the links left with fewer than two", () => {
    const links = read({
      links: [
        { id: "keep", entries: [entry("A", "1"), { char: "B" }, "x", entry("C", "3"), entry("A", "1")] },
        { id: "one", entries: [entry("A", "1"), { char: "", type: "what", entryId: "2" }] },
        { id: "none" },
      ],
    }).links;
    expect(links.map((l) => [l.id, l.entries.map((e) => e.char)])).toEqual([["keep", ["A", "C"]]]);
  });

  it("keeps a listed entry without its entry's id as one that is gone, so the link and its name stay", () => {
    const [link] = read({
      links: [
        {
          id: "l",
          name: "The debt",
          entries: [
            { char: "Mara", type: "fear" },
            { char: "Tomas", type: "need" },
          ],
        },
      ],
    }).links;
    expect(link).toMatchObject({ id: "l", name: "The debt" });
    expect(link.entries).toEqual([
      { char: "Mara", type: "fear", entryId: "" },
      { char: "Tomas", type: "need", entryId: "" },
    ]);
  });

  it("gives a repeated link id a fresh one", () => {
    const two = [entry("A", "1"), entry("B", "2")];
    expect(
      read({
        links: [
          { id: "x", entries: two },
          { id: "x", entries: two },
        ],
      }).links.map((l) => l.id),
    ).toEqual(["x", "new1"]);
  });
});

describe("normaliseCmmState: perceptions", () => {
  it("keeps items with a focal character, gives ids to items and responses, and drops responses without a character", () => {
    const items = read({
      focusItems: [
        {
          groupId: "grp-1",
          focalChar: "Anne",
          focalType: "fear",
          focalEntryId: "e1",
          responses: [
            { char: "Bob", text: "t".repeat(20100), linkType: "mirror" },
            { id: "fr-r", char: "Cy", text: 4, linkType: "odd" },
            { text: "nobody" },
          ],
        },
        { focalChar: "", responses: [] },
      ],
    }).focusItems!;
    expect(items).toHaveLength(1);
    expect(items[0]).toMatchObject({ id: "fr-new1", groupId: "grp-1", focalChar: "Anne", focalType: "fear", focalEntryId: "e1" });
    expect(items[0].responses.map((r) => [r.id, r.char, r.text.length, r.linkType])).toEqual([
      ["fr-new2", "Bob", 20000, "mirror"],
      ["fr-r", "Cy", 0, null],
    ]);
  });
});
