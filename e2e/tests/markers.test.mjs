// Story markers with the real window: the starter bar's Marker adds a marker
// after the last card and opens its label, the label is typed, the marker is
// dragged with the X pointer onto the second card, and Ctrl+S writes it to
// the file at that place with the typed label.
import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { readFileSync, statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { compactCards } from "../lib/board.mjs";
import { drag, pageOrigin, pointOf } from "../lib/drag.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { waitFor } from "../lib/wait.mjs";

const BOARD_ID = "5b1e7d20-3c4a-4f8e-8d6b-2a9c0e7f1b35";
const TITLES = ["Arrival", "Border", "Ditch", null];

function project() {
  const board = {
    id: BOARD_ID,
    name: "Markers",
    slotIds: TITLES.map((t) => (t ? -1 : null)),
    slotUids: TITLES.map((t, i) => (t ? `${BOARD_ID}-c${i}` : null)),
    titles: TITLES,
    chapterTitles: ["Part One", null, null, null],
  };
  return { version: 2, containerId: "0c8e4a61-2b7d-4e19-a3f5-6d2c9b1e8a47", planners: [board], activeId: BOARD_ID, savedBy: "1.11.7" };
}

/** The marker ids and slot numbers of the lane in drawing order, e.g. ["s0", "m-…", "s1"]. */
const laneOrder = (driver) =>
  driver.executeScript(`return [...document.querySelectorAll(".qm-lane:not(.qm-lane-orphan) [data-marker-id], .qm-lane:not(.qm-lane-orphan) [data-drop-slot]")]
    .map((el) => el.dataset.markerId ?? "s" + el.dataset.dropSlot);`);

describe("story markers on the board", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("adds a marker from the starter bar, takes its typed label, moves it by drag before the second card and saves it there", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "Markers.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css("[data-drop-slot]"))).length >= 4);
    // Compact cards keep the lane on the screen.
    await compactCards(driver);

    await driver.findElement(By.css(".qm-tb-starter")).click();
    await waitFor("the starter bar", async () => (await driver.findElements(By.css(".qm-starter"))).length === 1);
    await driver.findElement(By.css(".qm-starter-marker")).click();

    const input = await waitFor("the new marker's label editor", async () => (await driver.findElements(By.css(".qm-story-marker-input")))[0]);
    assert.equal(await input.getAttribute("value"), "Day 1");
    const id = await driver.executeScript(`return document.querySelector("[data-marker-id]").dataset.markerId`);
    assert.match(id, /^m-\d+-[0-9a-z]+$/);
    assert.deepEqual(await laneOrder(driver), ["s0", "s1", "s2", "s3", id], "the new marker stands after the last slot");

    // The label's text is selected on opening, so typing replaces it.
    await input.sendKeys("Night falls", Key.ENTER);
    await waitFor("the editor closed", async () => (await driver.findElements(By.css(".qm-story-marker-input"))).length === 0);
    assert.equal(await driver.executeScript(`return document.querySelector("[data-marker-id]").textContent`), "Night falls×");

    const wid = (await mainWindow(dirs)).id;
    execFileSync("xdotool", ["windowfocus", "--sync", wid]);
    const origin = await pageOrigin(driver, wid);
    const card = await driver.executeScript(`const b = document.querySelector('[data-drop-slot="1"]').getBoundingClientRect(); return { x: b.left + b.width * 0.8, y: b.top + 40 };`);
    const from = await pointOf(driver, `[data-marker-id="${id}"] .qm-story-marker-label`);
    // Drop strips open before every card once the drag starts and push the cards right: aiming at the card's right part still lands on it.
    await drag(origin, from, card);
    await waitFor("the marker before the second card", async () => JSON.stringify(await laneOrder(driver)) === JSON.stringify(["s0", id, "s1", "s2", "s3"]));
    assert.equal((await driver.findElements(By.css("[data-marker-strip]"))).length, 0, "the drop strips close with the drag");

    const before = statSync(path).mtimeMs;
    await pressKeys(wid, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before);
    const saved = JSON.parse(readFileSync(path, "utf8")).planners.find((b) => b.id === BOARD_ID);
    assert.equal(saved.storyMarkers.length, 1);
    assert.deepEqual(
      { id: saved.storyMarkers[0].id, label: saved.storyMarkers[0].label, position: saved.storyMarkers[0].position, style: saved.storyMarkers[0].style },
      { id, label: "Night falls", position: 1, style: "solid" },
    );
    assert.equal(saved.storyMarkers[0].color, "#1d3866", "a first marker takes the first chapter colour");
  });
});
