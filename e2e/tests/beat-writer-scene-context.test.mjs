// Scene Context and the neighbouring beats in the real window: a Scene Goal
// typed in the panel reaches the file on Ctrl+S, and the next beat's peek
// hands the open beat back and opens the next one.
import { strict as assert } from "node:assert";
import { readFileSync, statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { waitFor } from "../lib/wait.mjs";

const BOARD_ID = "3e7a9c15-6b2d-4f80-9a41-c5d8e2f7b093";

function project() {
  return {
    version: 2,
    containerId: "4f8b0d26-7c3e-4a91-8b52-d6e9f3a8c1a4",
    planners: [
      {
        id: BOARD_ID,
        name: "The Ferry",
        slotIds: [-1, -1, null],
        slotUids: [`${BOARD_ID}-c0`, `${BOARD_ID}-c1`, null],
        titles: ["The last crossing", "Landfall", null],
        notes: ["<p>The engine thudded under her feet.</p>", "<p>They smelled the harbour first.</p>", null],
        sceneChars: [["Mara", "Tomas"], ["Tomas"], null],
        statuses: [null, "draft2", null],
        chapterTitles: ["Part One", null, null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

const savedBoard = (path) => JSON.parse(readFileSync(path, "utf8")).planners.find((b) => b.id === BOARD_ID);

async function save(dirs, path) {
  const before = statSync(path).mtimeMs;
  await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
  await waitFor("the save", () => statSync(path).mtimeMs > before);
}

describe("Scene Context and neighbours in the Beat Writer", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("stores a typed Scene Goal as the card's purpose", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Ferry.qlmr");
    await openBeatWriter(driver, 0);
    await clickTool(driver, "Scene Context");
    const goal = await waitFor(
      "the Scene Goal field",
      async () => (await driver.findElements(By.css('.qm-scx textarea[aria-label="Scene Goal"]')))[0],
    );
    await goal.click();
    await goal.sendKeys("Reach the mainland before the storm");
    await save(dirs, path);
    assert.deepEqual(savedBoard(path).scenePurposes?.[0], { goal: "Reach the mainland before the storm", conflict: null, outcome: null });

    // The card now has a purpose, so the panel opens by itself next time.
    await driver.findElement(By.css(".qm-scx-close")).click();
    await driver.findElement(By.css(".bw-close")).click();
    await waitFor("the Beat Writer closed", async () => (await driver.findElements(By.css(".bw-editor"))).length === 0);
    await openBeatWriter(driver, 0);
    await waitFor("the panel open on its own", async () => (await driver.findElements(By.css(".qm-scx"))).length === 1);
  });

  it("opens the next beat from its peek after handing back the open one", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Ferry.qlmr");
    const editor = await openBeatWriter(driver, 0);
    assert.equal((await driver.findElements(By.css(".bw-peek-prev"))).length, 0, "the first beat has no previous one");
    const next = await waitFor("the next beat's peek", async () => (await driver.findElements(By.css(".bw-peek-next")))[0]);
    assert.equal(await next.getAttribute("aria-label"), "Next beat: 02 Landfall");
    assert.match(await next.getAttribute("textContent"), /Draft 2/);

    await editor.sendKeys(" The gulls followed.");
    await next.click();
    await waitFor("the next beat open", async () => {
      const text = await driver.executeScript(`return document.querySelector(".bw-editor")?.textContent ?? ""`);
      return text.includes("They smelled the harbour first.");
    });
    const prev = await waitFor("the previous beat's peek", async () => (await driver.findElements(By.css(".bw-peek-prev")))[0]);
    assert.equal(await prev.getAttribute("aria-label"), "Previous beat: 01 The last crossing");

    await save(dirs, path);
    assert.match(savedBoard(path).notes[0], /The gulls followed\./, "the beat left was handed back to its card");
  });
});
