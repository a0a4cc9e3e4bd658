// A small book with stems for the Stem Studio: lines of several forms, one
// pinned to a scene whose prose holds it, a place with a photo and a
// character with a portrait; scene text that names a character it does not
// list, for the mentions review.

import { png } from "./pictures.mjs";

export const STEMS_BOARD = "7e1a2b3c-4d5e-4f60-8a71-b2c3d4e5f607";
const at = (minutes) => Date.UTC(2024, 4, 1, 9, minutes);

// A dusk sky over a dark sea, as a stand-in photo of the place.
const harbour = png((x, y) => (y < 40 ? [190 - y * 2, 120 + y, 90 + y * 2] : [20 + (x % 7), 40 + (y % 5), 70 + y / 2]), 96, 72);
const portrait = png((x, y) => ((x - 16) ** 2 + (y - 14) ** 2 < 90 ? [210, 170, 140] : [70, 90, 120]), 32, 32);
const dataUrl = (bytes) => `data:image/png;base64,${bytes.toString("base64")}`;

const stems = [
  {
    id: "pn-1714554000000-s001",
    text: "The sea keeps what it is given, and gives back only what it cannot hold.",
    stem: "line",
    stemColor: "fill:#1d3866",
    stemFont: "marcellus",
    bloom: true,
    chars: ["Mara"],
    locations: ["Old harbour wall"],
    slotIndex: 0,
    stackPos: null,
    boardId: STEMS_BOARD,
  },
  {
    id: "pn-1714554000000-s002",
    text: "“You counted them twice,” he said.",
    stem: "dialogue",
    stemColor: "strip:#dd5e3f",
    stemFont: "courier",
    chars: ["Tomas"],
  },
  {
    id: "pn-1714554000000-s003",
    text: "Salt on the window, rope burn on her palms.",
    stem: "description",
    stemColor: "blueprint",
    stemFont: "caveat",
  },
].map((n, i) => ({
  color: "yellow",
  category: null,
  chars: [],
  locations: null,
  arcs: null,
  done: false,
  createdAt: at(i + 1),
  slotIndex: null,
  stackPos: null,
  cardUid: null,
  boardId: null,
  plannerIds: null,
  action: null,
  ...n,
}));

export function stemsProject() {
  return {
    version: 2,
    containerId: "8f2b3c4d-5e6f-4a70-9b81-c3d4e5f60718",
    savedAt: "2024-05-01T09:00:00.000Z",
    planners: [
      {
        id: STEMS_BOARD,
        name: "The Salt House",
        slotIds: [-1, -1, -1, null],
        slotUids: [`${STEMS_BOARD}-c0`, `${STEMS_BOARD}-c1`, `${STEMS_BOARD}-c2`, null],
        titles: ["Harbour at dawn", "Tomas counts the nets", "Crossing", null],
        notes: [
          "<p>Mara stood on the wall. The sea keeps what it is given, and gives back only what it cannot hold.</p>",
          "<p>Mara watched him count the nets twice.</p>",
          null,
          null,
        ],
        sceneChars: [["Mara"], ["Tomas"], null, null],
        slotLocations: ["Old harbour wall", null, null, null],
        slotChapterTags: ["Arrivals", "Arrivals", null, null],
        chapterTitles: ["Arrivals", null, null, null],
        stickyNotes: stems,
      },
    ],
    activeId: STEMS_BOARD,
    extraChars: ["Mara", "Tomas"],
    charPhotos: { Mara: dataUrl(portrait) },
    locationProfiles: { "Old harbour wall": { notes: "", photo: dataUrl(harbour), entries: [] } },
    savedBy: "1.11.7",
  };
}
