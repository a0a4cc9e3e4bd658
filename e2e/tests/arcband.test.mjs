// The chapter arc band over the Chapters view: the board's stages by name, a
// node added at a boundary and named, taken out again and brought back by
// Ctrl+Z; View ▸ Show Chapter Arc Band from the real menu hides the band and
// clears its check mark, and the band stays hidden after a restart.
import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchApp, launchWithProject } from "../lib/app.mjs";
import { difference, mainWindow, pressKeys } from "../lib/keys.mjs";
import { captureViewMenu, chooseViewItem } from "../lib/menus.mjs";
import { recordCommands, sentCommands } from "../lib/sentCommands.mjs";
import { pollUntil, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "8c3e5a71-2d4f-4b6a-9e18-5f0a7c2d9b34";
// "Show Chapter Arc Band" among the View menu's selectable items while a project is open.
const ARC_BAND_ITEM = 15;

/** Six scenes in three chapters, with a story structure of three stages. */
function project() {
  const titles = ["The letter", "A cold welcome", "The locked room", "Night visitor", "The fire", "Morning after", null];
  return {
    version: 2,
    containerId: "1f7b3d95-6a2c-4e8d-b041-3c9e5f7a2d68",
    savedAt: "2024-04-02T08:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "Ashgrove",
        slotIds: titles.map((t) => (t === null ? null : -1)),
        slotUids: titles.map((t, i) => (t === null ? null : `${BOARD_ID}-c${i}`)),
        titles,
        chapterTitles: ["Part One", null, null, null, null, null, null],
        slotChapterTags: ["Arrival", "Arrival", "The House", "The House", "Fire", "Fire", null],
        chapterOrder: ["Arrival", "The House", "Fire"],
        structureMarkers: [2, 4],
        structureLabels: ["Setup", "Confrontation", "Resolution"],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

const band = (driver) =>
  driver.executeScript(`
    const b = document.querySelector(".qm-arc-band");
    return b && {
      labels: [...b.querySelectorAll(".qm-arc-band-label")].map((l) => l.value),
      numbers: [...b.querySelectorAll(".qm-arc-band-number")].map((n) => n.textContent),
      ticks: b.querySelectorAll(".qm-arc-band-tick").length,
      focused: document.activeElement?.classList.contains("qm-arc-band-label") ? document.activeElement.value : null,
    };`);

async function openChapters(driver) {
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
  await driver.findElement(By.css(".qm-tb-view.is-group")).click();
  await waitFor("the chapters", async () => (await driver.findElements(By.css(".qm-chapter"))).length === 3);
}

async function labelsAre(driver, want) {
  const now = await pollUntil(
    () => band(driver),
    (b) => JSON.stringify(b?.labels) === JSON.stringify(want),
  );
  assert.deepEqual(now?.labels, want, JSON.stringify(now));
}

describe("the chapter arc band", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("names, adds and removes stages, undoes, and follows View ▸ Show Chapter Arc Band across a restart", async () => {
    const { app, dirs, path, driver } = await launchWithProject(running, project(), "Ashgrove.qlmr");
    const wid = (await mainWindow(dirs)).id;
    await openChapters(driver);
    await labelsAre(driver, ["Setup", "Confrontation", "Resolution"]);
    const shown = await band(driver);
    assert.deepEqual(shown.numbers, ["1", "2", "3"]);
    assert.equal(shown.ticks, 6);

    // The pointer near the boundary after the first scene offers "+"; the new stage opens for its name.
    const at = await driver.executeScript(`
      const b = document.querySelector(".qm-arc-band");
      const r = b.querySelector(".qm-arc-band-stages").getBoundingClientRect();
      return { x: Math.round(r.left + r.width / Number(b.dataset.slots)), y: Math.round(r.top + r.height / 2) };`);
    await driver
      .actions()
      .move({ x: at.x + 6, y: at.y, origin: "viewport" })
      .perform();
    const add = await waitFor(
      "the + at the boundary",
      async () => (await driver.findElements(By.css('.qm-arc-band-add[data-slot="1"]')))[0],
    );
    assert.equal(await add.getAttribute("title"), "Add a stage node here");
    await add.click();
    await labelsAre(driver, ["Setup", "New Stage", "Confrontation", "Resolution"]);
    assert.equal((await band(driver)).focused, "New Stage");
    await driver.switchTo().activeElement().sendKeys("Inciting Incident", Key.ENTER);
    await labelsAre(driver, ["Setup", "Inciting Incident", "Confrontation", "Resolution"]);

    // "−" on that node takes it and its stage's name away; Ctrl+Z brings both back.
    const remove = (await driver.findElements(By.css(".qm-arc-band-remove")))[0];
    assert.equal(await remove.getAttribute("title"), "Remove this node. The cards stay; only the line and its name go.");
    await driver.actions().move({ origin: remove }).pause(300).click().perform();
    await labelsAre(driver, ["Setup", "Confrontation", "Resolution"]);
    await driver.executeScript("document.activeElement?.blur?.()");
    await pressKeys(wid, "ctrl+z");
    await labelsAre(driver, ["Setup", "Inciting Incident", "Confrontation", "Resolution"]);

    // The real menu hides the band; the check mark goes with it.
    await recordCommands(driver);
    const checked = await captureViewMenu(wid);
    await chooseViewItem(wid, ARC_BAND_ITEM);
    await waitFor("the band hidden", async () => (await band(driver)) === null);
    const sent = (await sentCommands(driver)).filter((c) => c.cmd === "set_chapter_view_menu");
    assert.deepEqual(
      sent.map((c) => c.args),
      [{ arcBand: false }],
    );
    const unchecked = await captureViewMenu(wid);
    const changed = difference(checked, unchecked);
    assert.ok(changed.count > 0, "the mark is gone");
    assert.ok(changed.width <= 24 && changed.height <= 24, `only the mark changed: ${JSON.stringify(changed)}`);

    // After a restart the band stays hidden and the menu, told at start, shows it unchecked.
    await app.quit({ keepDirs: true });
    running.splice(running.indexOf(app), 1);
    const again = await launchApp({ args: [path], dirs });
    running.push(again);
    await waitFor("the board again", async () => (await again.driver.findElements(By.css(".qm-lane [data-slot], .qm-chapter"))).length > 0);
    if ((await again.driver.findElements(By.css(".qm-chapter"))).length === 0) await openChapters(again.driver);
    await waitFor("the chapters again", async () => (await again.driver.findElements(By.css(".qm-chapter"))).length === 3);
    assert.equal(await band(again.driver), null);
    const widAgain = (await mainWindow(dirs)).id;
    assert.equal(difference(unchecked, await captureViewMenu(widAgain)).count, 0, "the menu shows the band unchecked");
  });
});
