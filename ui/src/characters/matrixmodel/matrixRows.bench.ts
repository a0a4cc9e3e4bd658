// The matrix's first paint for a large cast: 40 characters with 400 motivation
// entries among them and 120 connections, columns chosen and ordered, then the grid.

import { bench, describe } from "vitest";
import { MOTIVATION_TYPES, type CharProfiles } from "../model";
import { matrixColumns, matrixRows, type ColumnInput } from "./matrixColumns";
import type { MotivationLink } from "./cmmRecord";

const CHARACTERS = 40;
const ENTRIES = 400;
const LINKS = 120;
const name = (i: number) => `Character ${i % CHARACTERS}`;

const profiles: CharProfiles = {};
for (let i = 0; i < ENTRIES; i++) {
  (profiles[name(i * 7)] ??= []).push({ id: `e${i}`, type: MOTIVATION_TYPES[i % MOTIVATION_TYPES.length].type, text: `Entry ${i}` });
}
const links: MotivationLink[] = Array.from({ length: LINKS }, (_, i) => ({
  id: `l${i}`,
  entries: [
    { char: name(i), type: "what", entryId: `e${i}` },
    { char: name(i + 3), type: "fear", entryId: `e${i + 1}` },
  ],
  linkType: "clash",
  name: "",
  notes: "",
  isWritten: false,
}));
const input: ColumnInput = {
  cast: Array.from({ length: CHARACTERS }, (_, i) => name(i)),
  profiles,
  cmm: { groups: [], links },
  selectedGroupId: null,
  hidden: new Set(),
  filter: "content",
  order: "connections",
  namedOnBoard: new Set(),
};

describe("matrix of 40 characters and 400 entries", () => {
  bench("columns and rows", () => {
    matrixRows(matrixColumns(input), profiles);
  });
});
