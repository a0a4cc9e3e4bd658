// Drafts and takes as a writer keeps them: a beat written in the Beat Writer,
// two takes kept, the text moved on to Draft 2, Ctrl+S, the saved file read
// back from disk, and after a restart on the same folders and file both
// takes are still in the beat's Drafts & takes.

import { strict as assert } from "node:assert";
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject } from "../lib/app.mjs";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { readProject, saveFinished, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "2f6a9c31-8d4e-4b7a-9c12-6e5d4f3a2b10";
const CONTAINER = "8c3d1e2f-4a5b-4c6d-8e7f-9a0b1c2d3e4f";

/** One track with one scene whose prose has not been written yet. */
function oneCardProject() {
  return {
    version: 2,
    containerId: CONTAINER,
    savedAt: "2024-03-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "The Ferry",
        slotIds: [-1, null],
        slotUids: [`${BOARD_ID}-c0`, null],
        titles: ["The last crossing", null],
        notes: [null, null],
        statuses: ["draft1", null],
        chapterTitles: ["Part One", null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

async function button(driver, text) {
  return waitFor(`the button "${text}"`, async () => {
    for (const b of await driver.findElements(By.css(".bw-sheet button"))) {
      if ((await b.getText()).trim() === text) return b;
    }
    return null;
  });
}

async function saveTake(driver, name) {
  await (await button(driver, "+ Save new take")).click();
  const field = await waitFor("the take's name field", async () => (await driver.findElements(By.css('input[aria-label="Name this take"]')))[0]);
  await field.sendKeys(name);
  await (await button(driver, "Save")).click();
  await waitFor(`the take "${name}"`, async () => (await takeLabels(driver)).includes(name));
}

/** Types into the Beat Writer's editor and waits until its text shows what was typed. */
async function type(editor, text) {
  await editor.sendKeys(text);
  await waitFor("the typed text", async () => (await editor.getText()).includes(text.trim()));
}

const takeLabels = (driver) =>
  driver.executeScript(`return [...document.querySelectorAll(".qm-versions-take .qm-versions-label")].map((el) => el.textContent)`);

describe("drafts and takes in the Beat Writer", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("keeps two takes and a second draft through a save and a restart", async () => {
    let { app, dirs, path, driver } = await launchWithProject(running, oneCardProject(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);

    // The first version of the beat, kept as a take.
    const editor = await openBeatWriter(driver, 0);
    const first = "The ferryman counted them twice and said nothing.";
    await type(editor, first);
    await clickTool(driver, "Versions");
    await waitFor("the Drafts & takes panel", async () => (await driver.findElements(By.css('[aria-label="Drafts & takes"]'))).length > 0);
    await saveTake(driver, "Silent ferryman");

    // A second take after more words.
    await editor.click();
    const more = " Then he spat into the river.";
    await type(editor, more);
    await saveTake(driver, "He spits");
    assert.equal((await (await driver.findElement(By.css(".bw-tool-versions"))).getText()).trim(), "Versions 2");

    // The text moves on to Draft 2; Draft 1 keeps it as it stood.
    await (await button(driver, "+ New draft")).click();
    await waitFor("Draft 2 live", async () =>
      driver.executeScript(`return document.querySelector(".qm-versions-draft.is-live .qm-versions-draft-name")?.textContent === "Draft 2"`),
    );
    await editor.click();
    const draft2 = " The far bank was closer than it had been.";
    await type(editor, draft2);
    await driver.findElement(By.css(".bw-close")).click();
    await waitFor("the Beat Writer to close", async () => (await driver.findElements(By.css(".bw-editor"))).length === 0);

    const before = statSync(path).mtimeMs;
    await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before && readProject(path).savedAt !== "2024-03-01T09:00:00.000Z");
    await saveFinished(dirs, path);

    const saved = readProject(path);
    const board = saved.planners.find((b) => b.id === BOARD_ID);
    const note = /^<span data-beat-id="([0-9a-f-]{36})" style="display:none"><\/span>(.*)$/s.exec(board.notes[0]);
    assert.ok(note, board.notes[0]);
    const beatId = note[1];
    assert.equal(note[2], `<p>${first}${more}${draft2}</p>`);
    assert.equal(board.statuses[0], "draft2");
    const list = saved.beatVersions?.[beatId];
    assert.ok(Array.isArray(list), JSON.stringify(saved.beatVersions));
    const takes = list.filter((v) => !v.stage && !v.auto);
    assert.deepEqual(
      takes.map((v) => [v.label, v.html, v.fromStage]),
      [
        ["He spits", `<p>${first}${more}</p>`, "draft1"],
        ["Silent ferryman", `<p>${first}</p>`, "draft1"],
      ],
    );
    const drafts = list.filter((v) => v.stage);
    assert.deepEqual(drafts.map((v) => [v.stage, v.html]), [["draft1", `<p>${first}${more}</p>`]]);
    // The working copy lives beside the data folder's other side files.
    const sideFile = readdirSync(dirs.appData, { recursive: true }).find((n) => String(n).endsWith(`-${beatId}.json`) && String(n).includes("qm-beat-snaps-v1-"));
    assert.ok(sideFile, "no side file of the beat's versions");

    // Restarted on the same folders and file: the beat still has both takes and Draft 2 is live.
    // Quitting waits for the copy to exit (and stops it if it stays); its lock is then stale and the next copy takes the file.
    await app.quit({ keepDirs: true });
    running.pop();
    app = await launchApp({ args: [path], dirs });
    running.push(app);
    driver = app.driver;
    await waitFor("the board again", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openBeatWriter(driver, 0);
    await clickTool(driver, "Versions 3");
    await waitFor("both takes", async () => {
      const labels = await takeLabels(driver);
      return labels.includes("Silent ferryman") && labels.includes("He spits") ? labels : null;
    });
    const live = await driver.executeScript(`return document.querySelector(".qm-versions-draft.is-live .qm-versions-draft-name")?.textContent`);
    assert.equal(live, "Draft 2");
    const text = await driver.executeScript(`return document.querySelector(".bw-editor").innerText.trim()`);
    assert.equal(text, `${first}${more}${draft2}`);
  });
});
