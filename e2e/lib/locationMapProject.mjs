// A small story for the Location Map: four scenes at four places, with the
// people who travel between them, and two boards so renames reach both.

export const MAP_BOARD_ID = "3c4d5e6f-7a8b-4c9d-8e0f-1a2b3c4d5e6f";
const SECOND_BOARD_ID = "4d5e6f70-8b9c-4dae-9f10-2b3c4d5e6f70";

const SCENES = [
  ["The crossing", "Harbour", ["Ada", "Bram"]],
  ["Flour and rumours", "Mill", ["Ada"]],
  ["The gate at night", "Keep", ["Bram"]],
  ["A lamp in the tower", "Tower", ["Ada"]],
];

function board(id, name, scenes) {
  return {
    id,
    name,
    slotIds: scenes.map(() => -1),
    slotUids: scenes.map((_, i) => `${id}-c${i}`),
    titles: scenes.map(([t]) => t),
    notes: scenes.map(() => null),
    slotLocations: scenes.map(([, place]) => place),
    sceneChars: scenes.map(([, , chars]) => chars),
  };
}

/** The project: the story board first, a second board that also visits the Tower. */
export function locationMapProject() {
  return {
    version: 2,
    containerId: "5e6f7081-9cad-4ebf-a021-3c4d5e6f7081",
    savedAt: "2026-12-01T09:00:00.000Z",
    planners: [board(MAP_BOARD_ID, "The Valley", SCENES), board(SECOND_BOARD_ID, "Notes", [["Up the stairs", "Tower", []]])],
    activeId: MAP_BOARD_ID,
    savedBy: "1.11.7",
  };
}
