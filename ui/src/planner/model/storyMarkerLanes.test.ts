import { describe, expect, it } from "vitest";
import type { Board, StoryMarker } from "./board";
import { changeMarker, markerText, markersBySlot, withLabel, withLook } from "./storyMarkerLanes";

const board = (markers: StoryMarker[], n = 3): Board => ({ id: "b", name: "B", slotIds: Array(n).fill(null), storyMarkers: markers });

describe("markersBySlot", () => {
  it.each<{ name: string; markers: StoryMarker[]; want: Record<number, string[]> }>([
    {
      name: "each marker stands before the slot at its position",
      markers: [
        { id: "a", position: 0 },
        { id: "b", position: 2 },
      ],
      want: { 0: ["a"], 2: ["b"] },
    },
    {
      name: "markers of one slot keep the board's order",
      markers: [
        { id: "a", position: 1 },
        { id: "b", position: 1 },
      ],
      want: { 1: ["a", "b"] },
    },
    {
      name: "a marker at or past the slot count goes after the last slot",
      markers: [
        { id: "a", position: 3 },
        { id: "b", position: 9 },
      ],
      want: { [-1]: ["a", "b"] },
    },
    {
      name: "a marker without a usable position is left out",
      markers: [
        { id: "a", position: Number.NaN },
        { id: "b", position: 1 },
      ],
      want: { 1: ["b"] },
    },
    { name: "a marker stored without an id is drawn all the same", markers: [{ position: 0 }], want: { 0: ["@0"] } },
  ])("$name", ({ markers, want }) => {
    const got: Record<number, string[]> = {};
    for (const [at, items] of markersBySlot(board(markers))) got[at] = items.map((m) => m.id ?? `@${m.index}`);
    expect(got).toEqual(want);
  });
});

describe("changeMarker", () => {
  const markers: StoryMarker[] = [
    { id: "a", label: "Day 1", position: 0, color: "#1d3866", style: "solid" },
    { id: "b", label: "Night", position: 2 },
  ];

  it.each<{
    name: string;
    ref: { index: number; id: string | null };
    change: (m: StoryMarker) => StoryMarker | null;
    want: StoryMarker[] | null;
  }>([
    { name: "a new label", ref: { index: 1, id: "b" }, change: withLabel("Dawn"), want: [markers[0], { ...markers[1], label: "Dawn" }] },
    { name: "the same label changes nothing", ref: { index: 1, id: "b" }, change: withLabel("Night"), want: null },
    {
      name: "a new style keeps the colour",
      ref: { index: 0, id: "a" },
      change: withLook({ style: "faint" }),
      want: [{ ...markers[0], style: "faint" }, markers[1]],
    },
    { name: "the same colour changes nothing", ref: { index: 0, id: "a" }, change: withLook({ color: "#1d3866" }), want: null },
    { name: "removal", ref: { index: 0, id: "a" }, change: () => null, want: [markers[1]] },
    {
      name: "a reference whose id no longer matches its place changes nothing",
      ref: { index: 0, id: "b" },
      change: () => null,
      want: null,
    },
    { name: "a reference past the list changes nothing", ref: { index: 5, id: null }, change: () => null, want: null },
  ])("$name", ({ ref, change, want }) => {
    const out = changeMarker(board(markers), ref, change);
    expect(out === null ? null : out.storyMarkers).toEqual(want);
  });
});

it.each([
  [{ label: "Day 3", position: 0 }, "Day 3"],
  [{ label: "", position: 0 }, "·"],
  [{ label: "   ", position: 0 }, "·"],
  [{ position: 0 }, "·"],
])("markerText(%o) is %s", (marker, want) => {
  expect(markerText(marker)).toBe(want);
});
