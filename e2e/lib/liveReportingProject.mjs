// A novel board that Live Reporting has something to say about: three Static
// scenes in a row, a character who leaves after the third scene, and a plant
// last seen in scene 12 that never pays off in the eight scenes after it.

export const LIVE_BOARD_ID = "6a0f1e2d-3c4b-4a59-8e7d-1f2a3b4c5d60";

const SCENES = [
  "The drowned bell",
  "Salt in the well",
  "A quiet supper",
  "Wren is gone",
  "The search",
  "Ferry tolls",
  "Ledger pages",
  "Cold harbour",
  "The mill race",
  "Lamps at noon",
  "A second letter",
  "The key again",
  "Fog",
  "The climb",
  "Storm light",
  "The keeper's room",
  "Tide turns",
  "Morning",
  "The bell rings",
  "Home water",
];

const uid = (i) => `${LIVE_BOARD_ID}-c${i}`;

// Ten short sentences, or two long ones: prose that reads fast or slow beside its neighbour.
const SHORT = `<p>${"The bell rang out. ".repeat(10).trim()}</p>`;
const LONG = `<p>${"The bell went on ringing over the harbour long after the last boat had come in and the keeper had gone home to his cold supper. ".repeat(2).trim()}</p>`;

/** The pictures' form: prose in scenes 4 to 9, two chapters, a question answered in the second and two scenes' dates in the wrong order. */
function pictureParts(id) {
  return {
    notes: SCENES.map((_, i) => (i >= 3 && i <= 8 ? (i % 2 === 0 ? LONG : SHORT) : null)),
    slotChapterTags: SCENES.map((_, i) => (i < 10 ? "The Bell" : "The Key")),
    chapterOrder: ["The Bell", "The Key"],
    slotDates: SCENES.map((_, i) => (i === 5 ? "2031-03-09" : i === 6 ? "2031-03-02" : null)),
    question: {
      id: "sq-bell",
      text: "Who rang the drowned bell?",
      type: "mystery",
      status: "answered",
      raisedAt: 1,
      stages: [],
      answeredAt: 12,
      stackIdx: null,
      cardUid: uid(1),
      boardId: id,
      stageCardUids: [],
      endCardUid: uid(12),
      notes: "",
      plannerIds: [id],
    },
  };
}

export function liveReportingProject({ forPictures = false } = {}) {
  const id = LIVE_BOARD_ID;
  const extra = forPictures ? pictureParts(id) : null;
  return {
    version: 2,
    containerId: "7b1f2e3d-4c5b-4a6a-9f8e-2a3b4c5d6e71",
    savedAt: "2031-05-02T09:00:00.000Z",
    planners: [
      {
        id,
        name: "The Bell",
        slotIds: SCENES.map(() => -1),
        slotUids: SCENES.map((_, i) => uid(i)),
        titles: SCENES,
        // The first three hold still; after them the pace keeps changing.
        slotSwt: SCENES.map((_, i) => ({ s: i < 3 ? "Static" : i % 2 === 0 ? "Acceleration" : "Deceleration" })),
        sceneChars: SCENES.map((_, i) => (i < 3 ? ["Mara", "Wren"] : ["Mara"])),
        ...(extra
          ? { notes: extra.notes, slotChapterTags: extra.slotChapterTags, chapterOrder: extra.chapterOrder, slotDateValues: extra.slotDates }
          : {}),
      },
    ],
    activeId: id,
    savedBy: "1.11.7",
    ...(extra ? { storyQuestions: [extra.question] } : {}),
    plantPayoffs: [
      {
        id: "pp-bell",
        name: "The brass key",
        type: "object",
        status: "open",
        plantedAt: 2,
        appearances: [11],
        payoffAt: null,
        stackIdx: null,
        cardUid: uid(2),
        boardId: id,
        stageCardUids: [uid(11)],
        endCardUid: null,
        notes: "",
        plannerIds: [id],
      },
    ],
  };
}

/** In the Chapters view, drags the first chapter into the second act with the real pointer. */
export async function dragFirstChapterToSecondAct(driver, windowId) {
  const { drag, pageOrigin, pointOf } = await import("./drag.mjs");
  const origin = await pageOrigin(driver, windowId);
  const from = await pointOf(driver, ".qm-chapter .qm-chapter-head .qm-chapter-name");
  const zone = await driver.executeScript(`const b = document.querySelectorAll(".qm-zone-end")[1].getBoundingClientRect();
    return { x: b.left + b.width / 2, y: b.top + b.height / 2 };`);
  await drag(origin, from, zone);
}

export const RING_BOARD_ID = "8c2a3b4d-5e6f-4a70-8b91-3c4d5e6f7a82";

/** Five scenes and the empty slot at the end; the ring is in the first and the third. */
export function ringProject() {
  const id = RING_BOARD_ID;
  const titles = ["The ring is lost", "A long road", "The ring again", "Harbour", "Home", null];
  const uids = titles.map((t, i) => (t === null ? null : `${id}-c${i}`));
  return {
    version: 2,
    containerId: "9d3b4c5e-6f70-4b81-9ca2-4d5e6f7a8b93",
    savedAt: "2031-06-01T09:00:00.000Z",
    planners: [{ id, name: "The Ring", slotIds: titles.map((t) => (t === null ? null : -1)), slotUids: uids, titles }],
    activeId: id,
    savedBy: "1.11.7",
    objects: [{ id: "obj-ring", name: "The ring", cardUids: [uids[0], uids[2]], steps: {} }],
  };
}
