// The Schedule as a writer meets it: the writing week set in Settings from
// Today, today's words in Today, a job added and tomorrow taken off in the
// Schedule window, both in the side file, and after the web view's storage
// is gone the Schedule comes back from that file.

import { strict as assert } from "node:assert";
import { existsSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchApp, launchWithProject, makeDirs } from "../lib/app.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { localDay, scheduleProject } from "../lib/scheduleProject.mjs";
import { webStorageFolders } from "../lib/webStorage.mjs";
import { pollUntil, waitFor } from "../lib/wait.mjs";

const scheduleFile = (dirs) => {
  const p = join(dirs.appData, "qm-schedule-v1.json");
  return existsSync(p) ? JSON.parse(readFileSync(p, "utf8")) : null;
};

const text = (driver, css) => driver.executeScript(`return document.querySelector(arguments[0])?.textContent ?? null`, css);

async function clickIn(driver, scope, label) {
  const [button] = await waitFor(`the button ${label}`, () =>
    driver.findElements(By.xpath(`//*[contains(@class,'${scope}')]//button[normalize-space()="${label}"]`)),
  );
  await driver.executeScript("arguments[0].scrollIntoView({ block: 'center' })", button);
  await button.click();
}

async function openToday(driver) {
  // Wide enough for the Today button to stand on the toolbar rather than in More.
  await driver.manage().window().setRect({ width: 1880, height: 1100 });
  await waitFor("the Today button", async () => (await driver.findElements(By.css('[data-panel-button="today"]'))).length === 1);
  await driver.findElement(By.css('[data-panel-button="today"]')).click();
  await waitFor("Today", async () => (await driver.findElements(By.css(".qm-today"))).length === 1);
}

async function openSchedule(driver) {
  await clickIn(driver, "qm-today-header", "Open Schedule");
  await waitFor("the Schedule window", async () => (await driver.findElements(By.css(".qm-sched-month"))).length === 1);
}

/** Chooses a day on the month view, going a month on when the day is not drawn yet. */
async function chooseDay(driver, day) {
  const find = () => driver.findElements(By.css(`.qm-sched-month [data-day="${day}"]`));
  if ((await find()).length === 0) await clickIn(driver, "qm-sched-cal-nav", "Later ›");
  const [cell] = await waitFor(`the day ${day}`, find);
  await cell.click();
  await waitFor("the day's pane", async () => (await text(driver, ".qm-sched-pane h3")) !== null);
}

async function setMinutes(driver, label, minutes) {
  const field = await driver.findElement(By.css(`[data-settings-panel="schedule"] input[aria-label="${label}"]`));
  // The field holds "0" or a few digits: empty it key by key, then type the minutes.
  await field.click();
  await field.sendKeys(Key.END, ...Array(5).fill(Key.BACK_SPACE), String(minutes), Key.TAB);
}

describe("the Schedule window", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("keeps the week, a job and a day off in the side file and brings them back without the web view's storage", async () => {
    const dirs = makeDirs();
    const { app, path, driver } = await launchWithProject(running, scheduleProject(), "The Crossing.qlmr", dirs);
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await saveWithKeys(dirs, path, "2026-11-02T09:00:00.000Z");
    await pollUntil(
      () => scheduleFile(dirs),
      (f) => f?.projects?.[scheduleProject().containerId] !== undefined,
    );

    // No week yet: Today offers to set it, and the settings open on their Schedule tab.
    await openToday(driver);
    await clickIn(driver, "qm-today", "Set your writing week");
    await waitFor("the Schedule settings", async () => (await driver.findElements(By.css('[data-settings-panel="schedule"]'))).length === 1);
    for (const day of ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]) await setMinutes(driver, day, 120);
    await setMinutes(driver, "Your own pace, in words an hour", 500);
    const week = await pollUntil(
      () => scheduleFile(dirs),
      (f) => f?.week?.hours?.every((h) => h === 2) && f?.ownEstimate === 500,
    );
    assert.deepEqual(week.week.hours, [2, 2, 2, 2, 2, 2, 2]);
    await driver.findElement(By.css(".qm-settings-sheet")).sendKeys(Key.ESCAPE);
    await waitFor("the settings closed", async () => (await driver.findElements(By.css(".qm-settings-sheet"))).length === 0);

    await waitFor("today's words", async () => (await text(driver, ".qm-today-book .qm-today-big")) === "200");
    assert.match(await text(driver, ".qm-today-book"), /The harbour master/);

    // Tomorrow in the Schedule window: a job of the writer's own, then the day off.
    await openSchedule(driver);
    const tomorrow = localDay(1);
    await chooseDay(driver, tomorrow);
    await clickIn(driver, "qm-sched-pane", "+ Add a job");
    await clickIn(driver, "qm-sched-pane", "Your own job");
    await driver.findElement(By.css(".qm-sched-pane input[aria-label='The job']")).sendKeys("Walk the harbour wall");
    await clickIn(driver, "qm-sched-pane", "Add the job");
    await waitFor("the job on the calendar", async () =>
      /Walk the harbour wall/.test((await text(driver, `.qm-sched-month [data-day="${tomorrow}"]`)) ?? ""),
    );
    await clickIn(driver, "qm-sched-pane", "Make it a day off");
    await waitFor("tomorrow off", async () =>
      (await driver.findElement(By.css(`.qm-sched-month [data-day="${tomorrow}"]`)).getAttribute("class")).includes("qm-sched-day-off"),
    );
    const file = await pollUntil(
      () => scheduleFile(dirs),
      (f) => f?.jobs?.some((j) => j.title === "Walk the harbour wall") && f?.week?.blocks?.length === 1,
    );
    assert.equal(file.jobs.find((j) => j.title === "Walk the harbour wall").date, tomorrow);
    assert.deepEqual(
      file.week.blocks.map((b) => [b.from, b.to, b.hours]),
      [[tomorrow, tomorrow, null]],
    );

    await app.quit({ keepDirs: true });
    running.splice(running.indexOf(app), 1);
    const folders = webStorageFolders(dirs);
    assert.ok(folders.length > 0, "the web view kept its storage somewhere under the data folder");
    for (const f of folders) rmSync(f, { recursive: true, force: true });

    const again = await launchApp({ args: [path], dirs });
    running.push(again);
    await waitFor("the board", async () => (await again.driver.findElements(By.css(".qm-lane"))).length > 0);
    await openToday(again.driver);
    await openSchedule(again.driver);
    await chooseDay(again.driver, tomorrow);
    const cell = `.qm-sched-month [data-day="${tomorrow}"]`;
    await waitFor("the day off back from the side file", async () =>
      (await again.driver.findElement(By.css(cell)).getAttribute("class")).includes("qm-sched-day-off"),
    );
    assert.match(await text(again.driver, cell), /Walk the harbour wall/);
    assert.match(await text(again.driver, ".qm-sched-head"), /1 project in production · 14 hours a week/);
  });
});
