// A small project of two boards whose cards are set at the Harbour and the
// Mill, for the Location Engine's test and picture.

export const HARBOUR_SAVED_AT = "2024-06-01T09:00:00.000Z";
const A = "7c1d2e3f-4a5b-4c6d-8e7f-9a0b1c2d3e4f";
const B = "8d2e3f4a-5b6c-4d7e-9f8a-0b1c2d3e4f5a";

const board = (id, name, titles, places) => ({
  id,
  name,
  slotIds: titles.map(() => -1),
  slotUids: titles.map((_, i) => `${id}-c${i}`),
  titles,
  notes: titles.map(() => null),
  slotLocations: places,
  chapterTitles: titles.map((_, i) => (i === 0 ? "Part One" : null)),
});

export function harbourProject() {
  return {
    version: 2,
    containerId: "9e3f4a5b-6c7d-4e8f-8a9b-1c2d3e4f5a6b",
    savedAt: HARBOUR_SAVED_AT,
    planners: [
      board(A, "The Coast", ["Landing", "The climb", "Nets at dusk"], ["Harbour", "Mill", "Harbour"]),
      board(B, "Sequel", ["Return", "Storm"], ["Harbour", "Mill"]),
    ],
    activeId: A,
    extraLocations: [],
    savedBy: "1.11.7",
  };
}
