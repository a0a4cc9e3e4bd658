// The Schedule window as the docs show it: a novel in production eight weeks
// in, with days written, a range of days off, jobs, a milestone and a note on
// the calendar; the Forecast tab with its charts; and the settings' Schedule
// tab with the writing week.
import { By } from "selenium-webdriver";
import { launchWithProject, makeDirs } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { localDay, scheduleProject, SCHEDULE_BOARD_ID, SCHEDULE_CONTAINER } from "../lib/scheduleProject.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const words = (n) => `<p>${Array.from({ length: n }, (_, i) => (i % 7 === 0 ? "tide" : "stone")).join(" ")}</p>`;
const project = scheduleProject();
const board = project.planners[0];
board.notes = [`<p>Tom Marr watched the ropes.</p>${words(2600)}`, words(2400), words(1900), words(600), null, null, null];
board.statuses = ["draft1+done", "draft1+done", "draft1", "draft1", null, null, null];
board.slotChapterTags = ["Departure", "Departure", "The Crossing", "The Crossing", "Landfall", "Landfall", null];
board.sceneChars = [["Ada Quill"], ["Ada Quill", "Tom Marr"], ["Tom Marr"], null, null, null, null];
board.slotLocations = ["Harbour", null, "Ferry deck", null, null, null, null];
// Eight weeks of writing, lighter at weekends, with a few days missed.
const history = {};
let total = 0;
for (let i = 56; i >= 1; i--) {
  const weekday = new Date(`${localDay(-i)}T12:00:00`).getDay();
  const missed = i % 9 === 4;
  total += missed ? 0 : weekday === 0 || weekday === 6 ? 90 : 120 + ((i * 37) % 90);
  history[localDay(-i)] = total;
}
board.wordHistory = history;
const book = `${SCHEDULE_CONTAINER}:${SCHEDULE_BOARD_ID}`;
const targetLog = {};
for (let i = 28; i >= 1; i--) targetLog[localDay(-i)] = { [book]: 160 };
const job = (id, title, date, minutes, kind = "own") => ({ id, projectId: SCHEDULE_CONTAINER, kind, title, date, minutes, createdAt: 1 });
const schedule = {
  version: 1,
  week: {
    hours: [0.5, 1.5, 1.5, 1.5, 1.5, 1, 1],
    blocks: [{ id: "blk-1", from: localDay(9), to: localDay(12), label: "Research trip", hours: null }],
  },
  ownEstimate: 450,
  projects: {
    [SCHEDULE_CONTAINER]: {
      name: "The Crossing",
      path: null,
      state: "production",
      focus: true,
      books: [{ id: book, name: "The Crossing", deadline: localDay(60), history }],
    },
    "salt-road": { name: "Salt Road", path: null, state: "shelved", books: [{ id: "salt-road:b", name: "Salt Road", bookTarget: 70000 }] },
  },
  targetLog,
  jobs: [
    job("job-a", "Research: tide tables for the crossing", localDay(0), 30, "research"),
    job("job-b", "Send chapters to my editor", localDay(3), 20),
    { ...job("job-c", "Revise The ferry leaves", localDay(2), 45, "revise"), cardUid: `${SCHEDULE_BOARD_ID}-c0`, startStage: "draft1+done" },
  ],
  milestones: [{ id: "ms-1", projectId: SCHEDULE_CONTAINER, bookId: null, name: "Edits back", date: localDay(5) }],
  dayNotes: { [localDay(-2)]: "Stuck on the night crossing", [localDay(6)]: "Library, morning only" },
  sprints: { [localDay(-1)]: [{ workSec: 1500, words: 310 }] },
};

const dirs = makeDirs();
mkdirSync(dirs.appData, { recursive: true });
writeFileSync(join(dirs.appData, "qm-schedule-v1.json"), JSON.stringify(schedule));

const tab = async (driver, label) => {
  await driver.findElement(By.xpath(`//nav[contains(@class,'qm-sched-rail')]//button[normalize-space()="${label}"]`)).click();
  await pageAtRest(driver);
};

const running = [];
try {
  const { driver } = await launchWithProject(running, project, "The Crossing.qlmr", dirs);
  await driver.manage().window().setRect({ width: 1600, height: 1000 });
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-card"))).length >= 6);
  await waitFor("the Today button", async () => (await driver.findElements(By.css('[data-panel-button="today"]'))).length === 1);
  await driver.findElement(By.css('[data-panel-button="today"]')).click();
  await waitFor("Today", async () => (await driver.findElements(By.css(".qm-today-header"))).length === 1);
  await driver.findElement(By.xpath(`//*[contains(@class,'qm-today-header')]//button[normalize-space()="Open Schedule"]`)).click();
  await waitFor("the calendar", async () => (await driver.findElements(By.css(".qm-sched-month"))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "schedule-calendar.png"));
  await driver.findElement(By.xpath(`//*[contains(@class,'qm-sched-seg')]//button[normalize-space()="Year"]`)).click();
  await waitFor("the year", async () => (await driver.findElements(By.css(".qm-sched-year"))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "schedule-year.png"));
  await tab(driver, "Forecast");
  console.log(await saveScreenshot(driver, "schedule-forecast.png"));
  await tab(driver, "Chapters");
  await driver.findElement(By.css(".qm-sched-chapter-head")).click();
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "schedule-chapters.png"));
  await tab(driver, "Projects");
  console.log(await saveScreenshot(driver, "schedule-projects.png"));
  await driver.findElement(By.css(".qm-sched-close")).click();
  const wid = (await mainWindow(dirs)).id;
  await pressKeys(wid, "ctrl+comma");
  await waitFor("the Settings dialog", () => driver.findElements(By.css(".qm-settings-sheet")).then((l) => l.length > 0));
  await (await driver.findElement(By.css('[data-settings-tab="schedule"]'))).click();
  await waitFor("the Schedule tab", () => driver.findElements(By.css('[data-settings-panel="schedule"] .qm-schedule-settings')).then((l) => l.length > 0));
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "settings-schedule.png"));
} finally {
  for (const app of running) await app.quit();
}
