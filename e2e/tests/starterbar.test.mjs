// The starter bar with the real window: its Photo Card dragged onto an empty
// slot of the board becomes a Photo Card there, a click on Note/List adds one
// after the track's last card, and the saved file holds both.

import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { readFileSync, statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { compactCards } from "../lib/board.mjs";
import { drag, pageOrigin, pointOf } from "../lib/drag.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { waitFor } from "../lib/wait.mjs";

const BOARD_ID = "0d3c5a71-8e2b-4f6a-9c1d-7b4e2f8a6c90";
const TITLES = ["Arrival", null, null, null];

function project() {
  const board = {
    id: BOARD_ID,
    name: "Starters",
    slotIds: TITLES.map((t) => (t ? -1 : null)),
    slotUids: TITLES.map((t, i) => (t ? `${BOARD_ID}-c${i}` : null)),
    titles: TITLES,
    chapterTitles: ["Part One", null, null, null],
  };
  return { version: 2, containerId: "4a9e2c17-6b3d-4f80-a5e1-3c7d9b2f4e68", planners: [board], activeId: BOARD_ID, savedBy: "1.11.7" };
}

describe("the starter bar", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("drops its Photo Card on an empty slot, adds a Note/List with a click, and saves both", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "Starters.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css("[data-drop-slot]"))).length >= 4);
    await compactCards(driver);
    await driver.findElement(By.css(".qm-tb-starter")).click();
    const bar = await waitFor("the starter bar", async () => (await driver.findElements(By.css(".qm-starter")))[0]);
    const labels = await driver.executeScript(`return [...document.querySelectorAll(".qm-starter-beat")].map((b) => b.textContent)`);
    assert.deepEqual(labels, ["Blank Scene Card", "Photo Card", "Note/List", "Time Craft"]);
    await driver.executeScript("arguments[0].scrollIntoView({ block: 'nearest' })", bar);
    await saveScreenshot(driver, "starter-bar.png");

    const wid = (await mainWindow(dirs)).id;
    execFileSync("xdotool", ["windowfocus", "--sync", wid]);
    const origin = await pageOrigin(driver, wid);
    const slotText = () => driver.executeScript(`return document.querySelector('[data-drop-slot="2"]')?.innerText ?? ""`);
    const empty = await slotText();
    const from = await pointOf(driver, '[data-tour="starter-beat-1"]');
    const to = await pointOf(driver, '[data-drop-slot="2"]');
    await drag(origin, from, to);
    await waitFor("a card on the third slot", async () => (await slotText()) !== empty);

    await driver.findElement(By.css('[data-tour="starter-beat-2"]')).click();

    const before = statSync(path).mtimeMs;
    await pressKeys(wid, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before);
    const saved = JSON.parse(readFileSync(path, "utf8")).planners.find((b) => b.id === BOARD_ID);
    const kinds = saved.slotIds.filter((k) => k !== null);
    assert.deepEqual(kinds, [-1, -10, -9], `the saved cards: ${JSON.stringify(saved.slotIds)}`);
    assert.equal(saved.slotIds[2], -10, "the Photo Card stands where it was dropped");
    assert.ok(saved.slotIds.indexOf(-9) > 2, "the Note/List card comes after the track's last card");
  });
});
