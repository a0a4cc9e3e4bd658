// A small story told out of order, for the story-day and continuity screens:
// two chapters; a wreck and an inquiry on 5 March 1888, both at 09:00 with
// Mara in two places; a scene dated 2 March after them, in the evening; then three undated
// screenplay scenes headed NIGHT, MORNING and CONTINUOUS, the middle one with
// a stacked card. A Continuity list card and a quick note marked Continuity
// give the writer's own items to check.

export const STORY_BOARD_ID = "3f1a2b4c-5d6e-4f70-8a91-b2c3d4e5f607";
export const STORY_SAVED_AT = "2026-12-01T09:00:00.000Z";

export const storyUid = (i) => `${STORY_BOARD_ID}-c${i}`;

const slug = (heading, line) => `<p class="s-slug">${heading}</p><p class="s-action">${line}</p>`;

const SCENES = [
  { title: "The wreck", chapter: "Arrival", date: "1888-03-05T09:00", chars: ["Mara"], location: "Harbour" },
  { title: "The inquiry", chapter: "Arrival", date: "1888-03-05T09:00", chars: ["Mara", "Tomas"], location: "Town Hall" },
  {
    title: "Letters home",
    chapter: "Arrival",
    date: "1888-03-02",
    note: slug("INT. MILL - EVENING", "Tomas writes by the stove."),
    chars: ["Tomas"],
    location: "Mill",
  },
  { title: "Night watch", chapter: "The Storm", note: slug("EXT. HARBOUR - NIGHT", "The lamp swings in the wind."), chars: ["Mara"] },
  {
    title: "Morning tide",
    chapter: "The Storm",
    note: slug("EXT. BEACH - MORNING", "Wreckage on the sand."),
    chars: ["Mara", "Tomas"],
    stack: { title: "Tomas counts the crates", note: "<p>He counts twice.</p>" },
  },
  { title: "The cove", chapter: "The Storm", note: slug("EXT. COVE - CONTINUOUS", "They follow the tracks."), chars: ["Tomas"] },
];

const LIST = JSON.stringify({
  t: "cont",
  i: [
    { x: "Which hand does Mara write with?", c: false },
    { x: "Tide times match the almanac", c: true },
  ],
});

const NOTE_LIST = -9;

export function storyTimeProject() {
  const n = SCENES.length;
  const slots = [...SCENES.map(() => -1), NOTE_LIST, null];
  const col = (pick, list = null) => [...SCENES.map(pick), list, null];
  return {
    version: 2,
    containerId: "4a2b3c5d-6e7f-4081-9ba2-c3d4e5f60718",
    savedAt: STORY_SAVED_AT,
    planners: [
      {
        id: STORY_BOARD_ID,
        name: "The Wreck of the Alder",
        slotIds: slots,
        slotUids: [...SCENES.map((_, i) => storyUid(i)), storyUid(n), null],
        titles: col((s) => s.title, "Things to verify"),
        notes: col((s) => s.note ?? null, LIST),
        sceneChars: col((s) => s.chars),
        slotLocations: col((s) => s.location ?? null),
        slotDateValues: col((s) => s.date ?? null),
        slotChapterTags: col((s) => s.chapter),
        chapterOrder: ["Arrival", "The Storm"],
        slotStacks: col((s) => (s.stack ? [-1] : []), []),
        stackUids: col((s, i) => (s.stack ? [`${storyUid(i)}-s0`] : []), []),
        stackTitles: col((s) => (s.stack ? [s.stack.title] : []), []),
        stackNotes: col((s) => (s.stack ? [s.stack.note] : []), []),
        stackChars: col((s) => (s.stack ? [["Tomas"]] : []), []),
        stickyNotes: [
          {
            id: "sn-cont-1",
            text: "Is the lamp lit during the storm?",
            color: "#1ec1cb",
            category: null,
            chars: [],
            locations: null,
            arcs: null,
            done: false,
            createdAt: 1764579600000,
            slotIndex: null,
            stackPos: null,
            cardUid: null,
            boardId: null,
            plannerIds: null,
            action: "continuity",
            stem: null,
          },
        ],
      },
    ],
    activeId: STORY_BOARD_ID,
    savedBy: "1.11.7",
  };
}

/** The same story with a lamp among its objects and a storm lamp planted in "Night watch", not yet paid off. */
export function storyWithLampProject() {
  return {
    ...storyTimeProject(),
    objects: [{ id: "obj-lamp", name: "The lamp", cardUids: [storyUid(3)], steps: {} }],
    plantPayoffs: [
      { id: "pp-lamp", name: "The storm lamp", type: "object", status: "open", cardUid: storyUid(3), boardId: STORY_BOARD_ID },
    ],
  };
}
