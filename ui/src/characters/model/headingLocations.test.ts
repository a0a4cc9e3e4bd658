// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import type { Board } from "../../planner/model";
import { locationsFromHeadings } from "./headingLocations";
import { headingLocation, sceneHeadingOf } from "./sceneHeading";

describe("headingLocation", () => {
  it.each([
    ["INT. OLD MILL - NIGHT", "OLD MILL"],
    ["ext. the quay — dawn.", "the quay"],
    ["INT./EXT. CAR - MOMENTS LATER", "CAR"],
    ["I/E TRAIN", "TRAIN"],
    ["EST. HARBOUR...", "HARBOUR"],
    ["INT. KITCHEN - BREAKFAST", "KITCHEN - BREAKFAST"],
    ["INTERIOR KITCHEN", null],
    ["INT. - NIGHT", null],
    ["A kitchen", null],
  ])("%s → %s", (heading, place) => {
    expect(headingLocation(heading)).toBe(place);
  });

  it("reads the first scene-heading paragraph of a note", () => {
    expect(sceneHeadingOf('<p class="s-action">Rain.</p><p class="s-slug">INT. OLD MILL - NIGHT</p><p class="s-slug">EXT. YARD</p>')).toBe(
      "INT. OLD MILL - NIGHT",
    );
    expect(sceneHeadingOf("<p>No heading here.</p>")).toBeNull();
  });
});

describe("locations from changed headings", () => {
  const heading = (text: string) => (text === "" ? null : text);
  const board = (notes: string[], extra: Partial<Board> = {}): Board => ({
    id: "b",
    name: "b",
    writingStyle: "script",
    slotIds: notes.map(() => -1),
    notes,
    slotLocations: notes.map(() => null),
    ...extra,
  });
  const known = ["Old Mill", "Quay", "Yard"];
  const start = locationsFromHeadings(null, board(["", "", "", ""]), known, heading).memory;

  it("fills one changed card's empty location with the known place its heading names", () => {
    const { fills } = locationsFromHeadings(start, board(["INT. OLD MILL - NIGHT", "", "", ""]), known, heading);
    expect(fills).toEqual([{ slot: 0, stack: null, location: "Old Mill" }]);
  });

  it("fills nothing when three headings change at once", () => {
    const { fills } = locationsFromHeadings(start, board(["INT. OLD MILL", "EXT. QUAY", "EXT. YARD", ""]), known, heading);
    expect(fills).toEqual([]);
  });

  it.each([
    ["the first reading of a board", null, board(["INT. OLD MILL", "", "", ""])],
    ["a card that has a location", start, board(["INT. OLD MILL", "", "", ""], { slotLocations: ["Quay", null, null, null] })],
    ["a board in book style", start, board(["INT. OLD MILL", "", "", ""], { writingStyle: "book" })],
    ["a place no location has", start, board(["INT. NEW PLACE", "", "", ""])],
  ])("fills nothing for %s", (_label, memory, b) => {
    expect(locationsFromHeadings(memory, b, known, heading).fills).toEqual([]);
  });
});
