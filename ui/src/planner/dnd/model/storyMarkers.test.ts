import { describe, expect, it } from "vitest";
import type { Board } from "../../model/board";
import { dropStoryMarker, lastMarkerLook } from "./storyMarkers";

const board = (markers: Board["storyMarkers"]): Board => ({ id: "b", name: "B", slotIds: [null, null, null], storyMarkers: markers });

describe("lastMarkerLook", () => {
  it.each<[string, Record<string, string>, { color: string; style: string }]>([
    ["nothing stored gives the first chapter colour, solid", {}, { color: "#1d3866", style: "solid" }],
    [
      "a stored colour and faint style are used",
      { "qm-last-marker-color": "#ff0000", "qm-last-marker-style": "faint" },
      { color: "#ff0000", style: "faint" },
    ],
    [
      "a stored text that is no colour falls back",
      { "qm-last-marker-color": "url(x)", "qm-last-marker-style": "bold" },
      { color: "#1d3866", style: "solid" },
    ],
  ])("%s", (_name, stored, expected) => {
    expect(lastMarkerLook((k) => stored[k] ?? null)).toEqual(expected);
  });
});

describe("dropStoryMarker", () => {
  const ctx = { now: 1700, look: { color: "#abc", style: "faint" as const }, random: () => 0.5 };

  it("the new-marker mode adds a marker in the last look before the slot", () => {
    const out = dropStoryMarker(board([]), { kind: "new" }, 2, ctx);
    expect(out?.board.storyMarkers).toEqual([{ id: "m-1700-i", label: "Day 1", color: "#abc", position: 2, style: "faint" }]);
  });

  it.each<[string, string, Board["storyMarkers"], number, unknown]>([
    ["a dragged marker moves and loses its stack position", "m1", [{ id: "m1", position: 0, stackPos: 2 }], 2, [{ id: "m1", position: 2 }]],
    ["a marker dropped where it stands changes nothing", "m1", [{ id: "m1", position: 1 }], 1, null],
    ["an unknown marker changes nothing", "zz", [{ id: "m1", position: 1 }], 2, null],
  ])("%s", (_name, markerId, markers, position, expected) => {
    const out = dropStoryMarker(board(markers), { kind: "move", markerId }, position, ctx);
    expect(out ? out.board.storyMarkers : null).toEqual(expected);
  });
});
