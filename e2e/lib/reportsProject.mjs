// A small finished-enough book for the reports: scenes with prose, statuses,
// places, in-story dates, a guide curve and acts, plants and questions on
// the scenes, and two weeks of word history against a target.

import { arcsOn } from "./arcRecord.mjs";

export const REPORTS_BOARD_ID = "4d1e2f30-4152-4a63-8b74-9c8d7e6f5a41";
export const REPORTS_PROJECT_FILE = "A & <B>.qlmr";

const words = (n, seed) => `<p>${Array.from({ length: n }, (_, i) => `${seed}${i % 7}`).join(" ")}</p>`;

const SCENES = [
  ["The ferry at dawn", "Harbour", "2031-03-01", 0.7, "done", 320],
  ["A letter in the ledger", "Counting House", "2031-03-02", 0.6, "done", 410],
  ["Storm over the sound", "Harbour", "2031-03-02", 0.4, "draft2", 260],
  ["The keeper lies", "Lighthouse", "2031-02-20", 0.5, "wip", 180],
  ["Night crossing", "Harbour", "2031-03-09", 0.15, null, 0],
  ["What the tide left", "The Old Mill", "2031-03-10", 0.3, null, 0],
];

const uid = (i) => `${REPORTS_BOARD_ID}-c${i}`;

const arc = arcsOn(REPORTS_BOARD_ID);

/** The project; `titleOf` lets a test make an earlier draft with other titles. */
export function reportsProject({ titleOf = (t) => t, extraWords = 0 } = {}) {
  const id = REPORTS_BOARD_ID;
  return {
    version: 2,
    containerId: "5e2f3041-5263-4b74-9c85-0d9e8f7a6b52",
    savedAt: "2031-03-12T09:00:00.000Z",
    planners: [
      {
        id,
        name: "The Sound",
        slotIds: SCENES.map(() => -1),
        slotUids: SCENES.map((_, i) => uid(i)),
        titles: SCENES.map(([t]) => titleOf(t)),
        notes: SCENES.map(([, , , , , n], i) => (n > 0 ? words(n + (i === 0 ? extraWords : 0), "w") : null)),
        statuses: SCENES.map(([, , , , s]) => s),
        slotLocations: SCENES.map(([, l]) => l),
        slotDates: SCENES.map(([, , d]) => d),
        guideCurve: SCENES.map(([, , , c]) => c),
        sceneChars: [["Mara"], ["Mara", "Tomas"], ["Tomas"], ["Ilse"], ["Mara", "Tomas"], ["Mara"]],
        scenePurposes: SCENES.map((_, i) => (i < 3 ? { goal: "Reach shore", conflict: "The storm", outcome: "Wrecked" } : null)),
        actMarkers: [2, 4],
        chapterTitles: ["Part One", null, null, null, null, null],
        targetWordCount: 5000,
        targetDeadline: "2031-04-01",
        wordHistory: {
          "2031-03-01": 200,
          "2031-03-03": 520,
          "2031-03-05": 800,
          "2031-03-08": 1000,
          "2031-03-11": 1170,
        },
      },
    ],
    activeId: id,
    savedBy: "1.11.7",
    plantPayoffs: [
      arc("pp-1", { name: "The brass key", type: "object", status: "paid-off", plantedAt: 0, appearances: [2], payoffAt: 4 }, 0, [2], 4),
      arc("pp-2", { name: "Ilse's limp", type: "trait", status: "open", plantedAt: 3, appearances: [], payoffAt: null }, 3, [], null),
    ],
    storyQuestions: [
      arc(
        "sq-1",
        { text: "Who sank the night boat?", type: "mystery", status: "open", raisedAt: 1, stages: [], answeredAt: null },
        1,
        [],
        null,
      ),
    ],
  };
}
