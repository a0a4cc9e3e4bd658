// Today as the docs show it: a novel in production with the day's words and
// scenes, a job planned for today, one left over from earlier in the week,
// a draft the board suggests revising and the next milestone; then a card's
// revision being planned on a day.
import { By } from "selenium-webdriver";
import { launchWithProject, makeDirs } from "../lib/app.mjs";
import { cardField } from "../lib/board.mjs";
import { localDay, scheduleProject, SCHEDULE_BOARD_ID, SCHEDULE_CONTAINER } from "../lib/scheduleProject.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const project = scheduleProject();
project.planners[0].statuses = ["draft1+done", "draft1", null, null, null, null, null];
const book = `${SCHEDULE_CONTAINER}:${SCHEDULE_BOARD_ID}`;
const job = (id, title, date, minutes, kind = "own") => ({ id, projectId: SCHEDULE_CONTAINER, kind, title, date, minutes, createdAt: 1 });
const schedule = {
  version: 1,
  week: { hours: [1, 2, 2, 2, 2, 3, 1] },
  ownEstimate: 450,
  projects: {
    [SCHEDULE_CONTAINER]: {
      name: "The Crossing",
      path: null,
      state: "production",
      focus: true,
      books: [{ id: book, name: "The Crossing", deadline: localDay(60) }],
    },
  },
  showPlanOnCards: true,
  jobs: [
    job("job-a", "Research: tide tables for the crossing", localDay(0), 30, "research"),
    job("job-b", "Send chapters to my editor", localDay(-2), 20),
    { ...job("job-c", "Polish the ferry scene", localDay(1), 40, "revise"), cardUid: `${SCHEDULE_BOARD_ID}-c1`, startStage: "draft1" },
  ],
  milestones: [{ id: "ms-1", projectId: SCHEDULE_CONTAINER, bookId: null, name: "Edits back", date: localDay(12) }],
};

const dirs = makeDirs();
mkdirSync(dirs.appData, { recursive: true });
writeFileSync(join(dirs.appData, "qm-schedule-v1.json"), JSON.stringify(schedule));

const running = [];
try {
  const { driver } = await launchWithProject(running, project, "The Crossing.qlmr", dirs);
  await driver.manage().window().setRect({ width: 1880, height: 1000 });
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-card"))).length >= 6);
  await waitFor("the Today button", async () => (await driver.findElements(By.css('[data-panel-button="today"]'))).length === 1);
  await driver.findElement(By.css('[data-panel-button="today"]')).click();
  await waitFor("today's book", async () => (await driver.findElements(By.css(".qm-today-book"))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "today.png"));

  // "Revise on…" from a card's stage control: the Schedule task dialog in its card form.
  await driver.executeScript("arguments[0].click()", await cardField(driver, 2, "qm-stage-badge"));
  const [revise] = await waitFor("Revise on…", () =>
    driver.findElements(By.xpath(`//button[contains(@class,'qm-menu-row')][normalize-space()="↻ Revise on…"]`)),
  );
  await revise.click();
  await waitFor("the task dialog", async () => (await driver.findElements(By.css(".qm-task-dialog"))).length === 1);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "schedule-task.png"));
} finally {
  for (const app of running) await app.quit();
}
