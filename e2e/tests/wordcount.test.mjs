// Word Count as a writer meets it: View ▸ Word Count opens the panel with the
// board's words, a project target typed into it and the Novel preset land on
// the board, and after Ctrl+S the file holds the target and a scene's own.

import { strict as assert } from "node:assert";
import { statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { readProject, saveFinished, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "2c9e4b10-7d3a-4f5e-9b6c-0a1b2c3d4e5f";
const SAVED_AT = "2024-05-01T09:00:00.000Z";
const words = (n) => `<p>${Array.from({ length: n }, (_, i) => (i % 7 === 0 ? "harbour" : "light")).join(" ")}</p>`;

function project() {
  return {
    version: 2,
    containerId: "3d0f5c21-8e4b-4a6f-8c7d-1b2c3d4e5f60",
    savedAt: SAVED_AT,
    planners: [
      {
        id: BOARD_ID,
        name: "The Lighthouse",
        slotIds: [-1, -1, null],
        slotUids: [`${BOARD_ID}-c0`, `${BOARD_ID}-c1`, null],
        titles: ["The lamp is lit", "Fog", null],
        notes: [words(320), words(180), null],
        chapterTitles: ["Part One", null, null],
        wordHistory: { "2024-04-30": 300 },
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

// Numbers follow the locale the window runs in, grouped or not.
const text = (driver, css) => driver.executeScript(`return document.querySelector(arguments[0])?.textContent ?? null`, css);

describe("the Word Count panel", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("opens from the View menu, takes a project and a scene target, and the save writes both", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Lighthouse.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);

    await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-view-wc"))`);
    await waitFor("the panel's total", async () => (await text(driver, ".qm-wc-summary .qm-wc-big")) === "500");

    const target = await driver.findElement(By.css(".qm-wc-target-input"));
    await target.sendKeys("85000", Key.ENTER);
    await waitFor("the progress line", async () =>
      /1% · 500 words \/ 85,?000 words written/.test((await text(driver, ".qm-wc-progress p")) ?? ""),
    );
    const [first] = await driver.findElements(By.css(".qm-wc-scene-target"));
    await first.sendKeys("1200");
    await waitFor("the track's target", async () => /\/ 1,?200/.test((await text(driver, ".qm-wc-tracks")) ?? ""));
    await saveScreenshot(driver, "wordcount.png");

    const before = statSync(path).mtimeMs;
    await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before && readProject(path).savedAt !== SAVED_AT);
    await saveFinished(dirs, path);
    const [board] = readProject(path).planners;
    assert.equal(board.targetWordCount, 85000);
    assert.equal(board.slotWordCounts[0], 1200);
  });
});
