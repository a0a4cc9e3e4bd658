import { describe, expect, it } from "vitest";
import type { CharProfiles } from "../model";
import { emptyMatrixText, matrixColumns, matrixRows, type ColumnInput } from "./matrixColumns";
import type { MotivationLink } from "./cmmRecord";

const e = (id: string, type: string, text = id) => ({ id, type, text });
const link = (id: string, ...chars: string[]): MotivationLink => ({
  id,
  entries: chars.map((char, i) => ({ char, type: "what", entryId: `${id}${i}` })),
  linkType: "clash",
  name: "",
  notes: "",
  isWritten: false,
});

// Anne has all four core types; Bob two entries; Cy one; Dee none. Dee and Bob are on the board.
const profiles: CharProfiles = {
  Anne: [e("a1", "what"), e("a2", "need"), e("a3", "fear"), e("a4", "lie")],
  Bob: [e("b1", "what"), e("b2", "ghosts")],
  Cy: [e("c1", "nonsense")],
};
const base: ColumnInput = {
  cast: ["Dee", "Cy", "Bob", "Anne"],
  profiles,
  cmm: {
    groups: [
      { id: "g1", name: "Family", chars: ["Bob", "Dee"] },
      { id: "g0", name: "Empty", chars: [] },
    ],
    links: [link("l1", "Cy", "Bob"), link("l2", "Cy", "Anne"), link("l3", "Cy", "Cy")],
  },
  selectedGroupId: null,
  hidden: new Set(),
  filter: "all",
  order: "az",
  namedOnBoard: new Set(["Dee", "Bob"]),
};

describe("matrixColumns", () => {
  it.each<[string, Partial<ColumnInput>, string[]]>([
    ["All, A–Z", {}, ["Anne", "Bob", "Cy", "Dee"]],
    ["With content", { filter: "content" }, ["Anne", "Bob", "Cy"]],
    ["Needs work: lacking one of the core types", { filter: "needswork" }, ["Bob", "Cy", "Dee"]],
    ["In scenes", { filter: "inscenes" }, ["Bob", "Dee"]],
    ["Connections: links taken part in, then name", { order: "connections" }, ["Cy", "Anne", "Bob", "Dee"]],
    ["Most developed: entries, then name", { order: "developed" }, ["Anne", "Bob", "Cy", "Dee"]],
    ["a selected group's members", { selectedGroupId: "g1" }, ["Bob", "Dee"]],
    ["less the hidden ones", { hidden: new Set(["Anne", "Cy"]) }, ["Bob", "Dee"]],
  ])("%s", (_, change, want) => {
    expect(matrixColumns({ ...base, ...change })).toEqual(want);
  });

  it.each<[string, Partial<ColumnInput>, string]>([
    ["an empty group", { selectedGroupId: "g0" }, "Add characters to this group using the bar above"],
    ["everyone hidden", { hidden: new Set(base.cast) }, "All characters are hidden. Use the toggles above to show some."],
    [
      "no one with content",
      { filter: "content", profiles: {} },
      "No characters have motivations yet. Switch to “All” above, or start filling a column.",
    ],
    ["everyone developed", { filter: "needswork", cast: ["Anne"] }, "Every visible character has the core motivations filled."],
    ["no one on the board", { filter: "inscenes", namedOnBoard: new Set() }, "No characters appear in scenes yet."],
  ])("says so for %s", (_, change, want) => {
    const input = { ...base, ...change };
    expect(emptyMatrixText(input, matrixColumns(input))).toBe(want);
  });

  it("says nothing while a column shows", () => {
    expect(emptyMatrixText(base, matrixColumns(base))).toBeNull();
  });
});

describe("matrixRows", () => {
  it("puts each entry in its type's row and an unknown type in the first", () => {
    const rows = matrixRows(["Bob", "Cy", "Dee"], profiles);
    expect(rows).toHaveLength(10);
    expect(rows[0].cells.map((c) => c.map((x) => x.id))).toEqual([["b1"], ["c1"], []]);
    expect(rows.find((r) => r.type === "ghosts")!.cells[0].map((x) => x.id)).toEqual(["b2"]);
  });
});
