// A story set in real places: three scenes in three cities of a real world
// with a route between the first two, none of them pinned yet.

export const REAL_BOARD_ID = "6f708192-adbe-4fc0-b132-4d5e6f708192";

const SCENES = [
  ["The boat train", "London", ["Nell"]],
  ["Rain on the boulevard", "Paris", ["Nell", "Ivo"]],
  ["A letter from home", "Bristol", ["Ivo"]],
];

export function realMapProject() {
  return {
    version: 2,
    containerId: "708192a3-becf-4d01-c243-5e6f708192a3",
    savedAt: "2026-12-01T09:00:00.000Z",
    planners: [
      {
        id: REAL_BOARD_ID,
        name: "Crossings",
        slotIds: SCENES.map(() => -1),
        slotUids: SCENES.map((_, i) => `${REAL_BOARD_ID}-c${i}`),
        titles: SCENES.map(([t]) => t),
        notes: SCENES.map(() => null),
        slotLocations: SCENES.map(([, place]) => place),
        sceneChars: SCENES.map(([, , chars]) => chars),
      },
    ],
    activeId: REAL_BOARD_ID,
    locationMap: {
      worlds: [{ id: "world-1", name: "Europe", kind: "real", unit: "km" }],
      places: {},
      routes: [{ id: "route-london-paris", a: "London", b: "Paris" }],
    },
    savedBy: "1.11.7",
  };
}
