// A project of 150 places, each with a scene on the board, joined by 300
// routes: a ring round them all and a chord from each to a place far off.
// The world, the places' records and the routes' lengths and modes are the
// caller's.

export const PLACES = 150;
export const place = (i) => `Place ${String(i).padStart(3, "0")}`;

/**
 * The project: `placeOf(i)` gives each place's record, `ring(i)` and `chord(i)` the rest of each route
 * (its mode, and its distance where the world has one).
 */
export function crowdedMapProject({ boardId, containerId, name, world, placeOf, ring, chord }) {
  const names = Array.from({ length: PLACES }, (_, i) => place(i));
  return {
    version: 2,
    containerId,
    savedAt: "2026-12-01T09:00:00.000Z",
    planners: [
      {
        id: boardId,
        name,
        slotIds: names.map(() => -1),
        slotUids: names.map((_, i) => `${boardId}-c${i}`),
        titles: names.map((_, i) => `Scene ${i + 1}`),
        notes: names.map(() => null),
        slotLocations: names,
        sceneChars: names.map(() => []),
      },
    ],
    activeId: boardId,
    locationMap: {
      worlds: [world],
      places: Object.fromEntries(names.map((n, i) => [n, placeOf(i)])),
      routes: [
        ...names.map((n, i) => ({ id: `ring-${i}`, a: n, b: place((i + 1) % PLACES), ...ring(i) })),
        ...names.map((n, i) => ({ id: `chord-${i}`, a: n, b: place((i * 37 + 11) % PLACES), ...chord(i) })),
      ],
    },
    savedBy: "1.11.7",
  };
}
