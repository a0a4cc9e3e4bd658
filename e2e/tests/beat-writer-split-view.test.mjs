// Split view as a writer uses it: the Beat Writer open on one scene, a second
// scene opened beside it from the chooser, a sentence typed in that pane, the
// Beat Writer closed and the project saved with Ctrl+S; the saved file holds
// the new sentence in the second scene's own note, under its own beat id, with
// the text it had at opening kept as its "Before edits" copy.

import { strict as assert } from "node:assert";
import { statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { readProject, saveFinished, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "5b7c2d41-9e3f-4a6b-8c21-7f6e5d4c3b20";
const CONTAINER = "6d4e2f3a-5b6c-4d7e-9f80-1a2b3c4d5e6f";
const MAIN_ID = "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0";
const HARBOUR_ID = "1a2b3c4d-5e6f-4a7b-8c9d-0e1f2a3b4c5d";
const MAIN_PROSE = "<p>The ferry left at dawn.</p>";
const HARBOUR_PROSE = "<p>The harbour was empty but for the gulls.</p>";
const span = (id) => `<span data-beat-id="${id}" style="display:none"></span>`;

/** Two scenes with prose on one track. */
function twoScenes() {
  return {
    version: 2,
    containerId: CONTAINER,
    savedAt: "2024-03-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "The Ferry",
        slotIds: [-1, -1, null],
        slotUids: [`${BOARD_ID}-c0`, `${BOARD_ID}-c1`, null],
        titles: ["The last crossing", "Harbour", null],
        notes: [span(MAIN_ID) + MAIN_PROSE, span(HARBOUR_ID) + HARBOUR_PROSE, null],
        chapterTitles: ["Part One", null, null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

async function button(driver, css, text) {
  return waitFor(`the button "${text}"`, async () => {
    for (const b of await driver.findElements(By.css(css))) {
      if ((await b.getAttribute("textContent")).includes(text)) return b;
    }
    return null;
  });
}

describe("split view in the Beat Writer", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("writes a second scene beside the first and saves it into that scene", async () => {
    const { dirs, path, driver } = await launchWithProject(running, twoScenes(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openBeatWriter(driver, 0);

    await clickTool(driver, "Split View");
    const choices = await waitFor("the chooser", async () => {
      const list = await driver.findElements(By.css(".bw-split-chooser .bw-split-choice"));
      return list.length > 0 ? list : null;
    });
    // The scene being written is not offered; the other one is, by its board label.
    assert.deepEqual(await Promise.all(choices.map((c) => c.getAttribute("textContent"))), ["02Harbour"]);
    await choices[0].click();

    const pane = await waitFor("the second pane", async () => (await driver.findElements(By.css(".bw-split-editor")))[0]);
    await waitFor("the second pane's prose", async () => (await pane.getText()).includes("the gulls"));
    assert.equal(await (await driver.findElement(By.css(".bw-split-title"))).getAttribute("textContent"), "Harbour");
    await pane.click();
    await driver.executeScript(`
      const el = document.querySelector(".bw-split-editor");
      const sel = getSelection();
      sel.selectAllChildren(el);
      sel.collapseToEnd();`);
    const added = " A bell rang twice.";
    await pane.sendKeys(added);
    await waitFor("the typed sentence", async () => (await pane.getText()).includes(added.trim()));

    // Closing the Beat Writer at once, well within the pane's own 2 s, still hands the sentence back.
    await driver.findElement(By.css(".bw-close")).click();
    await waitFor("the Beat Writer to close", async () => (await driver.findElements(By.css(".bw-editor"))).length === 0);
    const before = statSync(path).mtimeMs;
    await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before && readProject(path).savedAt !== "2024-03-01T09:00:00.000Z");
    await saveFinished(dirs, path);

    const saved = readProject(path);
    const board = saved.planners.find((b) => b.id === BOARD_ID);
    assert.equal(board.notes[1], `${span(HARBOUR_ID)}<p>The harbour was empty but for the gulls.${added}</p>`);
    assert.equal(board.notes[0], span(MAIN_ID) + MAIN_PROSE);
    const kept = (saved.beatVersions?.[HARBOUR_ID] ?? []).filter((v) => v.auto);
    assert.deepEqual(
      kept.map((v) => v.html),
      [HARBOUR_PROSE],
      JSON.stringify(saved.beatVersions),
    );
    assert.equal(saved.beatVersions?.[MAIN_ID], undefined);
  });
});
