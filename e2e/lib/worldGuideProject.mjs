// The project the How-to Guide's map pictures are taken on: a valley crossed
// by road, ford and storm, with wolves on the hill path in the later scenes,
// and a space world beside it where a torch ship flies past a gas giant
// between two stars.

export const WORLD_BOARD_ID = "8192a3b4-cf0d-4e12-d354-6f708192a3b4";

const SCENES = [
  ["The crossing", "Harbour", ["Ada", "Bram"]],
  ["Flour and rumours", "Mill", ["Ada"]],
  ["Over the ford", "Keep", ["Ada", "Bram"]],
  ["The storm breaks", "Tower", ["Ada"]],
  ["Wolves on the hill path", "Keep", ["Bram"]],
  ["A signal from Kell", "Kell Station", ["Ivo"]],
  ["Landfall on Tessaly", "Tessaly", ["Ivo"]],
];

const look = (kind, seed, choices = {}) => ({ v: 1, kind, choices, seed, heightM: null, widthKm: null, turn: 30, tilt: 52 });
const feature = (id, kind, name, seed, extra = {}) => ({
  id,
  look: look(kind, seed, { name }),
  snap: null,
  frame: null,
  at: null,
  past: null,
  ...extra,
});

/** The project: one board of seven scenes, an invented valley and a space world. */
export function worldGuideProject() {
  return {
    version: 2,
    containerId: "92a3b4c5-d01e-4f23-e465-708192a3b4c5",
    savedAt: "2026-12-01T09:00:00.000Z",
    planners: [
      {
        id: WORLD_BOARD_ID,
        name: "The Valley Road",
        slotIds: SCENES.map(() => -1),
        slotUids: SCENES.map((_, i) => `${WORLD_BOARD_ID}-c${i}`),
        titles: SCENES.map(([t]) => t),
        notes: SCENES.map(() => null),
        slotLocations: SCENES.map(([, place]) => place),
        sceneChars: SCENES.map(([, , chars]) => chars),
      },
    ],
    activeId: WORLD_BOARD_ID,
    locationMap: {
      worlds: [
        { id: "world-1", name: "The Valley", kind: "invented", unit: "miles" },
        {
          id: "world-reach",
          name: "The Reach",
          kind: "space",
          unit: "light-years",
          craft: [{ id: "craft-torch", name: "Torch ship", kind: "sublight", topSpeedC: null, accelG: 1, brakes: null }],
        },
      ],
      places: {
        "Kell Station": { world: "world-reach", pin: null },
        Tessaly: { world: "world-reach", pin: null },
      },
      routes: [
        { id: "rt-guide-1", a: "Harbour", b: "Mill", distance: 14, mode: "coach", surface: { id: "road", era: "turnpike" } },
        {
          id: "rt-guide-2",
          a: "Mill",
          b: "Keep",
          distance: 22,
          mode: "horse",
          features: [
            feature("wf-guide-ford", "river", "The Mill Brook", 3, { at: 0.3, past: "ford" }),
            feature("wf-guide-wolves", "wolves", "Wolves of Carn Hill", 5, { at: 0.7, when: { from: 4, to: 6 } }),
          ],
        },
        {
          id: "rt-guide-3",
          a: "Keep",
          b: "Tower",
          distance: 6,
          mode: "foot",
          features: [feature("wf-guide-storm", "thunderstorm", "The autumn storm", 7, { past: "wait", when: { from: 3, to: 3 } })],
        },
        { id: "rt-guide-5", a: "Harbour", b: "Tower", distance: 30, mode: "ship" },
        {
          id: "rt-guide-4",
          a: "Kell Station",
          b: "Tessaly",
          distance: 4.2,
          craft: "craft-torch",
          features: [feature("wf-guide-giant", "gasgiant", "Orm", 11, { at: 0.45 })],
        },
      ],
    },
    savedBy: "1.11.7",
  };
}
