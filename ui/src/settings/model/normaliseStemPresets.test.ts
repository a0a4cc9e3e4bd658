import { describe, expect, it } from "vitest";
import { mergeStemPresets, normaliseStemPresets, type StemPresetSlot } from "./normaliseStemPresets";

const A = { font: "lato", color: "fill:#aabbcc" };
const B = { font: "bebas", color: "accent:#112233" };
const C = { font: "caveat", color: "fill:#445566" };
const none = (n: number): null[] => Array.from({ length: n }, () => null);
const six = (...slots: StemPresetSlot[]): StemPresetSlot[] => [...slots, ...none(6 - slots.length)];

describe("normaliseStemPresets", () => {
  it.each<[string, unknown, StemPresetSlot[]]>([
    ["not a list", { 0: A }, none(6)],
    ["missing", undefined, none(6)],
    ["two slots are filled up to six", [A, B], six(A, B)],
    ["eight slots keep the first six", [A, B, C, A, B, C, A, B], [A, B, C, A, B, C]],
    [
      "an unknown font becomes courier and an upper-case colour stays",
      [{ font: "Wingdings", color: "accent:#ABCDEF" }],
      six({ font: "courier", color: "accent:#ABCDEF" }),
    ],
    ["a missing font becomes courier", [{ color: "fill:#abcdef" }], six({ font: "courier", color: "fill:#abcdef" })],
    ["slots that are not objects are empty", [null, 3, "lato", [A], A], six(null, null, null, null, A)],
    ["keys beside font and colour are dropped", [{ ...A, size: 40 }], six(A)],
  ])("%s", (_label, value, expected) => {
    expect(normaliseStemPresets(value)).toEqual(expected);
  });

  it.each([["fill:#abc"], ["#abcdef"], ["fill:#abcdeg"], ["stroke:#abcdef"], ["fill:#abcdef "], ["FILL:#abcdef"], [42]])(
    "a slot whose colour is %j is empty",
    (color) => {
      expect(normaliseStemPresets([{ font: "lato", color }])).toEqual(none(6));
    },
  );
});

describe("mergeStemPresets", () => {
  const full = [
    A,
    B,
    C,
    { font: "anton", color: "fill:#000001" },
    { font: "anton", color: "fill:#000002" },
    { font: "anton", color: "fill:#000003" },
  ];
  it.each<[string, unknown, unknown, StemPresetSlot[] | null]>([
    ["a new look goes into the first empty slot", [A], [B], six(A, B)],
    ["an empty slot between looks is used first", [A, null, B], [C], six(A, C, B)],
    ["a look already present adds nothing", [A, B], [B], null],
    ["the same font in another colour is a new look", [A], [{ ...A, color: "fill:#000000" }], six(A, { ...A, color: "fill:#000000" })],
    ["a look twice in the other list goes in once", [], [C, C], six(C)],
    ["a full list takes nothing", full, [{ font: "modak", color: "fill:#123456" }], null],
    [
      "filling stops when the slots run out",
      full.slice(0, 5),
      [
        { font: "modak", color: "fill:#123456" },
        { font: "allan", color: "fill:#654321" },
      ],
      [...full.slice(0, 5), { font: "modak", color: "fill:#123456" }],
    ],
    ["a malformed other list adds nothing", [A], "looks", null],
    ["a malformed own list starts empty", "looks", [A], six(A)],
  ])("%s", (_label, own, other, expected) => {
    expect(mergeStemPresets(own, other)).toEqual(expected);
  });
});
