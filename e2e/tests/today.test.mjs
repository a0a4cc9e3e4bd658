// Today as a writer meets it: a saved novel with a target and a deadline
// joins the Schedule, Today shows the day's words and scenes, a job is added
// and the day taken off, a card's revision is planned from its stage control,
// the Beat Writer's status line reads the day, the side file holds it all, and
// after the web view's storage is gone the Schedule comes back from that file.

import { strict as assert } from "node:assert";
import { existsSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject, makeDirs } from "../lib/app.mjs";
import { cardField, openBeatWriter } from "../lib/board.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { localDay, SCHEDULE_BOARD_ID, scheduleProject, seedScheduleFile } from "../lib/scheduleProject.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { webStorageFolders } from "../lib/webStorage.mjs";
import { pollUntil, waitFor } from "../lib/wait.mjs";

const scheduleFile = (dirs) => {
  const p = join(dirs.appData, "qm-schedule-v1.json");
  return existsSync(p) ? JSON.parse(readFileSync(p, "utf8")) : null;
};

const text = (driver, css) => driver.executeScript(`return document.querySelector(arguments[0])?.textContent ?? null`, css);

async function openToday(driver) {
  // Wide enough for the Today button to stand on the toolbar rather than in More.
  await driver.manage().window().setRect({ width: 1880, height: 1100 });
  await waitFor("the Today button", async () => (await driver.findElements(By.css('[data-panel-button="today"]'))).length === 1);
  await driver.findElement(By.css('[data-panel-button="today"]')).click();
  await waitFor("Today", async () => (await driver.findElements(By.css(".qm-today"))).length === 1);
}

async function clickText(driver, label) {
  const [button] = await waitFor(`the button ${label}`, () =>
    driver.findElements(By.xpath(`//aside[contains(@class,'qm-today')]//button[normalize-space()="${label}"]`)),
  );
  await driver.executeScript("arguments[0].scrollIntoView({ block: 'center' })", button);
  await button.click();
}

describe("Today", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("shows the day's words and scenes, plans a job and a day off, and returns from the side file", async () => {
    const dirs = makeDirs();
    seedScheduleFile(dirs);
    const { app, path, driver } = await launchWithProject(running, scheduleProject(), "The Crossing.qlmr", dirs);
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    // The first save brings the project with its deadline into the Schedule.
    await saveWithKeys(dirs, path, "2026-11-02T09:00:00.000Z");
    await pollUntil(
      () => scheduleFile(dirs),
      (f) => f?.projects?.[scheduleProject().containerId] !== undefined,
    );

    await openToday(driver);
    await waitFor("today's words", async () => (await text(driver, ".qm-today-book .qm-today-big")) === "200");
    const bookText = await text(driver, ".qm-today-book");
    assert.match(bookText, /of \d/);
    assert.match(bookText, /The harbour master/);
    assert.match(await text(driver, ".qm-today"), /joined your Schedule\./);

    await clickText(driver, "+ Add a job");
    await clickText(driver, "Your own job");
    const field = await driver.findElement(By.css(".qm-today-editor input[aria-label='The job']"));
    await field.sendKeys("Read act one aloud");
    await clickText(driver, "Add the job");
    await waitFor("the job row", async () => /Read act one aloud/.test((await text(driver, ".qm-today-list")) ?? ""));
    await saveScreenshot(driver, "today.png");

    // Today off (the calendar for later days is the Schedule window's): the heading says so and its words move on.
    await clickText(driver, "I can't work today");
    await waitFor("the day off", async () => (await text(driver, ".qm-today-heading")) === "Today is a day off");
    assert.match(await text(driver, ".qm-today-book"), /A day off\. Its .+ move to the days ahead\./);
    const file = await pollUntil(
      () => scheduleFile(dirs),
      (f) => f?.jobs?.some((j) => j.title === "Read act one aloud") && f?.week?.daysOff?.includes(localDay(0)),
    );
    assert.equal(file.jobs.find((j) => j.title === "Read act one aloud").date, localDay(0));

    // "Revise on…" in a card's stage control plans its revision from tomorrow, the first day with hours.
    const badge = await cardField(driver, 1, "qm-stage-badge");
    // The badge of a card without a stage shows on hover; a click reaches it all the same.
    await driver.executeScript("arguments[0].click()", badge);
    const [reviseRow] = await waitFor("Revise on…", () =>
      driver.findElements(By.xpath(`//button[contains(@class,'qm-menu-row')][normalize-space()="↻ Revise on…"]`)),
    );
    await reviseRow.click();
    await waitFor("the task dialog", async () => (await text(driver, ".qm-task-dialog .qm-modal-title")) === "Revise Salt in the ledger");
    const [plan] = await driver.findElements(
      By.xpath(`//div[contains(@class,'qm-task-dialog')]//button[normalize-space()="Plan the revision"]`),
    );
    await plan.click();
    const planned = await pollUntil(
      () => scheduleFile(dirs),
      (f) => f?.jobs?.some((j) => j.kind === "revise" && j.cardUid === `${SCHEDULE_BOARD_ID}-c1`),
    );
    assert.deepEqual(
      (({ title, date, minutes, done }) => ({ title, date, minutes, done }))(planned.jobs.find((j) => j.kind === "revise")),
      { title: "Revise Salt in the ledger", date: localDay(1), minutes: 45, done: false },
    );

    // Today is off, so the Beat Writer's line gives the job left for today.
    await openBeatWriter(driver, 0);
    await waitFor("today's line", async () => (await text(driver, ".bw-schedule-today")) === "Today: 1 job left");

    await app.quit({ keepDirs: true });
    running.splice(running.indexOf(app), 1);
    const folders = webStorageFolders(dirs);
    assert.ok(folders.length > 0, "the web view kept its storage somewhere under the data folder");
    for (const f of folders) rmSync(f, { recursive: true, force: true });

    const again = await launchApp({ args: [path], dirs });
    running.push(again);
    await waitFor("the board", async () => (await again.driver.findElements(By.css(".qm-lane"))).length > 0);
    await openToday(again.driver);
    await waitFor("the job back from the side file", async () => /Read act one aloud/.test((await text(again.driver, ".qm-today")) ?? ""));
  });
});
