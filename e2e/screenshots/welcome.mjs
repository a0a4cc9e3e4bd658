// The Welcome screen as the docs show it: a few recent projects of different
// sizes and one whose file has gone, in a 1500 × 940 window, in both looks.
import { mkdirSync, utimesSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { setLook } from "../lib/library.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { pageAtRest, pollUntil } from "../lib/wait.mjs";

const PROSE =
  "<p>The ferry left at dawn and nobody on the quay admitted to having seen her board it, though the ticket was in her coat.</p>";

/** A board of `chapters` chapters (or none), each a Chapter Header card and `perChapter` scenes with prose. */
function board(id, name, chapters, perChapter) {
  const slotIds = [];
  const notes = [];
  for (let c = 0; c < Math.max(chapters, 1); c++) {
    if (chapters > 0) {
      slotIds.push(-2);
      notes.push(null);
    }
    for (let s = 0; s < perChapter; s++) {
      slotIds.push(-1);
      notes.push(PROSE);
    }
  }
  return {
    id,
    name,
    slotIds,
    slotUids: slotIds.map((_, i) => `${id}-c${i}`),
    notes,
    chapterTitles: ["Part One", ...slotIds.slice(1).map(() => null)],
  };
}

function project(id, boards) {
  return { version: 2, containerId: `${id}-ns`, planners: boards, activeId: boards[0].id };
}

const dirs = makeDirs();
const folder = join(dirs.home, "Writing");
mkdirSync(folder, { recursive: true });
mkdirSync(dirs.appData, { recursive: true });
const files = [
  ["The Salt House.qlmr", project("salt", [board("salt-1", "The Salt House", 12, 3)]), "2026-12-20T10:00:00.000Z"],
  [
    "Harbour Lights Trilogy.qlmr",
    project("harbour", [board("h-1", "Book One", 8, 4), board("h-2", "Book Two", 6, 4), board("h-3", "Book Three", 2, 3)]),
    "2026-12-11T10:00:00.000Z",
  ],
  ["Night Ferry (screenplay).qlmr", project("ferry", [board("ferry-1", "Night Ferry", 0, 9)]), "2026-11-02T10:00:00.000Z"],
  ["Untitled idea.qlmr", project("idea", [board("idea-1", "Board", 0, 0)]), "2025-06-30T10:00:00.000Z"],
];
const recent = files.map(([name, record, savedAt]) => {
  const path = join(folder, name);
  writeFileSync(path, JSON.stringify(record, null, 2));
  // The files were last written when the list says, so the dates shown are those.
  const at = new Date(savedAt);
  utimesSync(path, at, at);
  return { path, name, savedAt };
});
recent.push({ path: join(dirs.home, "USB stick", "Old Draft.qlmr"), name: "Old Draft.qlmr", savedAt: "2025-09-14T10:00:00.000Z" });
writeFileSync(join(dirs.appData, "qm-recent-files-v1.json"), JSON.stringify(recent));

// Word counts are grouped as a writer's own desktop groups them, whatever the machine making the pictures uses.
process.env.LANG = "en_GB.UTF-8";
let app;
try {
  app = await launchApp({ dirs });
  const { driver } = app;
  await sizeForScreenshots(driver);
  await pollUntil(
    () => driver.executeScript(`return [...document.querySelectorAll(".qm-welcome-recent-summary")].map((e) => e.textContent)`),
    (lines) => lines.length === 4 && lines.every((l) => l !== ""),
  );
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "welcome.png"));
  await setLook(driver, true);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "welcome-dark.png"));
} finally {
  await app?.quit();
}
