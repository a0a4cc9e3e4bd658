// A small novel with a target and a deadline for the schedule's screens, and
// the writing week the schedule's side file starts with.

import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";

export const SCHEDULE_BOARD_ID = "5e1f2a3b-4c5d-4e6f-8a7b-9c0d1e2f3a4b";
export const SCHEDULE_CONTAINER = "6f2a3b4c-5d6e-4f70-9b8c-0d1e2f3a4b5c";

/** A local day as "YYYY-MM-DD", `offset` days from today. */
export function localDay(offset = 0) {
  const t = new Date();
  t.setDate(t.getDate() + offset);
  const p = (n) => String(n).padStart(2, "0");
  return `${t.getFullYear()}-${p(t.getMonth() + 1)}-${p(t.getDate())}`;
}

const words = (n) => `<p>${Array.from({ length: n }, (_, i) => (i % 5 === 0 ? "tide" : "stone")).join(" ")}</p>`;

/** Three written scenes (500 words, 300 of them there yesterday) and three to write, due in sixty days. */
export function scheduleProject() {
  const titles = ["The ferry leaves", "Salt in the ledger", "Night crossing", "The harbour master", "A letter unsent", "Landfall"];
  return {
    version: 2,
    containerId: SCHEDULE_CONTAINER,
    savedAt: "2026-11-02T09:00:00.000Z",
    planners: [
      {
        id: SCHEDULE_BOARD_ID,
        name: "The Crossing",
        slotIds: [...titles.map(() => -1), null],
        slotUids: [...titles.map((_, i) => `${SCHEDULE_BOARD_ID}-c${i}`), null],
        titles: [...titles, null],
        notes: [words(200), words(200), words(100), null, null, null, null],
        chapterTitles: ["Part One", null, null, null, null, null, null],
        targetWordCount: 20000,
        targetDeadline: localDay(60),
        wordHistory: { [localDay(-1)]: 300 },
      },
    ],
    activeId: SCHEDULE_BOARD_ID,
    savedBy: "1.11.7",
  };
}

/** Writes a schedule side file with two hours a day and an own pace, as the settings would have left it. */
export function seedScheduleFile(dirs) {
  mkdirSync(dirs.appData, { recursive: true });
  writeFileSync(
    join(dirs.appData, "qm-schedule-v1.json"),
    JSON.stringify({ version: 1, week: { hours: [2, 2, 2, 2, 2, 2, 2] }, ownEstimate: 500 }),
  );
}
