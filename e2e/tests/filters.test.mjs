// Filtering the board as a writer meets it: the toolbar's Filter button
// opens the matrix, choosing a character leaves only that character's cards
// on the board (a card that holds them only in its stack shows that stack),
// the button's badge counts the filter, and Clear all brings the board back.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { waitFor } from "../lib/wait.mjs";

const BOARD_ID = "3b1c2d4e-5f60-4a7b-8c9d-0e1f2a3b4c5d";
const CONTAINER = "4c2d3e5f-6071-4b8c-9d0e-1f2a3b4c5d6e";

function project() {
  const uid = (i) => `${BOARD_ID}-c${i}`;
  return {
    version: 2,
    containerId: CONTAINER,
    savedAt: "2024-06-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "The Lighthouse",
        slotIds: [-1, -1, -1, -1, null],
        slotUids: [uid(0), uid(1), uid(2), uid(3), null],
        titles: ["Storm warning", "The keeper's log", "A boat at dawn", "Signals", null],
        notes: [null, null, null, null, null],
        sceneChars: [["Wren"], ["Oskar"], ["Wren", "Oskar"], ["Tamsin"], null],
        slotLocations: ["Lamp room", "Kitchen, Keeper's cottage", "Jetty", "Cliff path", null],
        statuses: ["draft1", "wip", null, "done", null],
        slotStacks: [null, null, null, [-1], null],
        stackUids: [null, null, null, [`${uid(3)}-0`], null],
        stackTitles: [null, null, null, ["Wren sees the light"], null],
        stackChars: [null, null, null, [["Wren"]], null],
        sceneColors: [null, "fill:#bfddf0", null, null, null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

const shownSlots = (driver) =>
  driver.executeScript(
    `return [...document.querySelectorAll("[data-drop-slot]")].map((e) => Number(e.dataset.dropSlot)).filter((s) => s < 4)`,
  );
const shownStacked = (driver) =>
  driver.executeScript(
    `return [...document.querySelectorAll("[data-slot][data-stack]")].map((e) => e.dataset.slot + "." + e.dataset.stack)`,
  );
const text = (driver, css) => driver.executeScript(`return document.querySelector(arguments[0])?.textContent ?? null`, css);

describe("filters on the board", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("filters by a character and shows only that character's cards", async () => {
    const { driver } = await launchWithProject(running, project(), "The Lighthouse.qlmr");
    // Wide enough for the Filter button to stand on the toolbar rather than in More.
    await driver.manage().window().setRect({ width: 1880, height: 1000 });
    await waitFor("the board", async () => (await shownSlots(driver)).length === 4);
    await waitFor("the Filter button", async () => (await driver.findElements(By.css('[data-panel-button="filter"]'))).length === 1);

    await driver.findElement(By.css('[data-panel-button="filter"]')).click();
    await waitFor("the matrix", async () => (await text(driver, ".qm-fm-title")) === "Filter beats");
    assert.equal(await text(driver, ".qm-fm-count"), "4 beats, nothing filtered");

    const wren = await driver.findElement(By.xpath(`//button[contains(@class,"qm-fm-option")][.//span[text()="Wren"]]`));
    await wren.click();
    await waitFor("the count", async () => (await text(driver, ".qm-fm-count")) === "Showing 3 of 4 beats");

    await driver.findElement(By.css(".qm-fm-close")).click();
    await waitFor("the matrix closed", async () => (await driver.findElements(By.css(".qm-fm"))).length === 0);
    assert.deepEqual(await shownSlots(driver), [0, 2], "Oskar's scene and Tamsin's slot card are hidden");
    assert.deepEqual(await shownStacked(driver), ["3.0"], "Wren's stacked card shows in its laid-out stack");
    assert.equal(await text(driver, '[data-panel-button="filter"] .qm-tb-badge'), "1");
    assert.match(await text(driver, ".qm-filter-banner"), /showing 3 of 4 beats/);

    const clear = await driver.findElement(By.xpath(`//div[contains(@class,"qm-filter-banner")]//button[text()="Clear all"]`));
    await clear.click();
    await waitFor("the whole board", async () => (await shownSlots(driver)).length === 4);
    assert.deepEqual(await shownStacked(driver), []);
    assert.equal(await text(driver, '[data-panel-button="filter"] .qm-tb-badge'), null);
  });
});
