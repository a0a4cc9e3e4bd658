// A story set in real places: three scenes in three cities of a real world
// with a route between the first two, none of them pinned yet; and a picture a place
// can be given as its own.

import { pngWithAlpha } from "./pictures.mjs";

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

/** A small picture of a hill with a tower on it, see-through round the edge, as a place's own picture with its frame. */
export function hillPicture() {
  const W = 240;
  const H = 140;
  const ridge = (x) => H - 10 - 92 * Math.exp(-(((x - W / 2) / 62) ** 2));
  const bytes = pngWithAlpha(
    (x, y) => {
      const top = ridge(x);
      const tower = x >= 110 && x < 130 && y >= ridge(120) - 34 && y < top + 2;
      if (tower) return x < 116 ? [150, 132, 110, 255] : [120, 104, 88, 255];
      // The foot of the hill fades out rather than running on as a thin strip.
      if (y < top || y >= H - 10 || H - 10 - top < 4) return [0, 0, 0, 0];
      const shade = (y - top) / (H - top);
      return [Math.round(120 - 44 * shade), Math.round(156 - 50 * shade), Math.round(92 - 32 * shade), 255];
    },
    W,
    H,
  );
  return {
    look: { v: 1, kind: "hill", choices: {}, seed: 3, heightM: null, widthKm: null, turn: 30, tilt: 52 },
    lookSnap: `data:image/png;base64,${bytes.toString("base64")}`,
    lookFrame: { span: W, ox: W / 2, oy: H - 10, x: 0, y: 0, w: W, h: H },
  };
}
