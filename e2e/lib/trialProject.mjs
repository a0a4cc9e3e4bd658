// A short courtroom story for the Story Timeline's cases and pictures: two
// chapters of dated scenes (a day in the cells, the trial's two days), a
// scene still waiting in Orphan Scenes, and the story's zones when given.

export const TRIAL_BOARD_ID = "4e8a2c61-9b3d-4f5e-8a7c-6d5e4f3a2b10";
export const TRIAL_SAVED_AT = "2024-07-01T09:00:00.000Z";

const scenes = [
  ["The arrest", "2024-03-05T07:30:00", "Chapter One", "Part One"],
  ["A night in the cells", "2024-03-05T22:00:00", "Chapter One", null],
  ["Opening speeches", "2024-03-07T10:00:00", "Chapter Two", null],
  ["The witness lies", "2024-03-07T15:00:00", "Chapter Two", null],
  ["Verdict", "2024-03-08T11:00:00", "Chapter Two", null],
  ["An idea for the appeal", null, null, "Orphan Scenes"],
];

/** The project, with `zones` and the slots' zones when given. */
export function trialProject({ zones, slotDates } = {}) {
  const id = TRIAL_BOARD_ID;
  return {
    version: 2,
    containerId: "5f9b3d72-0c4e-4a6f-9b8d-7e6f5a4b3c21",
    savedAt: TRIAL_SAVED_AT,
    planners: [
      {
        id,
        name: "The Trial of Ada Vale",
        slotIds: scenes.map(() => -1),
        slotUids: scenes.map((_, i) => `${id}-c${i}`),
        titles: scenes.map((s) => s[0]),
        slotDateValues: scenes.map((s) => s[1]),
        slotChapterTags: scenes.map((s) => s[2]),
        chapterOrder: ["Chapter One", "Chapter Two"],
        chapterTitles: scenes.map((s) => s[3]),
        ...(slotDates ? { slotDates } : {}),
      },
    ],
    activeId: id,
    ...(zones ? { storyDateZones: zones } : {}),
    savedBy: "1.11.7",
  };
}
