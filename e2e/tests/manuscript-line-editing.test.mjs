// Line Editing, spelling and Spotlight in the Manuscript's Edit mode: a
// doubled word in one beat is flagged in amber, its popover's fix takes the
// second word out and the prose reaches the file with Ctrl+S; a word both
// misspelled and flagged opens the spelling popover with the flag under it.

import { strict as assert } from "node:assert";
import { statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { buttonStartingWith, flagCentre, flagsByBeat } from "../lib/lineFlags.mjs";
import { recordCommands, sentCommands } from "../lib/sentCommands.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { focusedOrigin, rightClickWord, underlined } from "../lib/spelling.mjs";
import { readProject, saveFinished, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "6a2c4e81-3b5d-4f7a-9c12-8e0f1a2b3c4d";

function project() {
  return {
    version: 2,
    containerId: "7b3d5f92-4c6e-4a8b-8d23-9f1a2b3c4d5e",
    savedAt: "2024-03-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "Tidewater",
        slotIds: [-1, -1, -1, null],
        slotUids: [0, 1, 2].map((i) => `${BOARD_ID}-c${i}`).concat([null]),
        titles: ["Low tide", "The crossing", "Harbour lights", null],
        notes: [
          "<p>The boats lay on their sides in the mud.</p>",
          "<p>The ferry left at dawn. The gulls wheeled over the the harbour wall.</p>",
          "<p>By evening the lamps were lit along teh teh quay.</p>",
          null,
        ],
        chapterTitles: ["Part One", null, null, null],
        slotChapterTags: ["One", "One", "Two", null],
        chapterOrder: ["One", "Two"],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

const flagged = (driver) => flagsByBeat(driver, "qm-lineedit-doc");

async function openEditMode(driver) {
  await driver.findElement(By.css(".qm-tb-view.is-manuscript")).click();
  await waitFor("the manuscript", async () => (await driver.findElements(By.css(".qm-ms [data-beat-key]"))).length === 3);
  await driver.findElement(By.xpath("//div[@aria-label='Mode']/button[normalize-space()='Edit']")).click();
  await waitFor(
    "editable beats",
    async () => (await driver.findElement(By.css(".qm-ms [data-beat-key]")).getAttribute("contenteditable")) === "true",
  );
}

describe("Line Editing in the Manuscript's Edit mode", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("flags a doubled word in its beat, fixes it from the popover, and the fix reaches the file", async () => {
    const { driver, dirs, path } = await launchWithProject(running, project(), "Tidewater.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await recordCommands(driver);
    await openEditMode(driver);
    // The View menu's Line Editing is enabled while the Manuscript edits prose Line Editing reads.
    const menuStates = [];
    await waitFor("the View menu's Line Editing enabled", async () => {
      for (const c of await sentCommands(driver)) if (c.cmd === "set_line_edit_menu") menuStates.push(c.args);
      return menuStates.at(-1)?.enabled === true;
    });
    assert.equal(menuStates.at(-1).on, true);
    await waitFor("the flag on the doubled word", async () => (await flagged(driver)).some(([, t]) => t === "the the"));
    await waitFor("both beats' flags", async () => (await flagged(driver)).length === 2);
    assert.deepEqual((await flagged(driver)).sort(), [
      ["1:-1", "the the"],
      ["2:-1", "teh teh"],
    ]);
    assert.match(await (await buttonStartingWith(driver, ".qm-ms-format", "Line Editing")).getText(), /^Line Editing\s*2$/);
    // The editors' own spell checking is off: the checks here paint their own.
    assert.equal(await driver.findElement(By.css('.qm-ms [data-beat-key="1:-1"]')).getAttribute("spellcheck"), "false");
    await saveScreenshot(driver, "manuscript-lineedit.png");

    const at = await flagCentre(driver, 0, "qm-lineedit-doc");
    await driver.actions().move({ x: at.x, y: at.y, origin: "viewport" }).contextClick().perform();
    const popover = await waitFor("the flag's popover", async () => (await driver.findElements(By.css(".qm-line-popover")))[0]);
    assert.match(await popover.getText(), /LINE EDITING · MECHANICS/i);
    await (await popover.findElement(By.css(".is-fix"))).click();
    const beat = driver.findElement(By.css('.qm-ms [data-beat-key="1:-1"]'));
    await waitFor("the fixed prose", async () => /wheeled over the harbour wall/.test(await beat.getText()));
    await waitFor("the flag gone", async () => (await flagged(driver)).length === 1);

    // The beat's edit is committed to its card 800 ms after it; Ctrl+S then writes it.
    await waitFor("the edit committed", () =>
      driver.executeScript(`return !document.querySelector('.qm-ms [data-beat-key="1:-1"]')?.textContent.includes("the the");`),
    );
    await new Promise((r) => setTimeout(r, 1200));
    const before = statSync(path).mtimeMs;
    await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before);
    await saveFinished(dirs, path);
    const note = readProject(path).planners[0].notes[1];
    assert.match(note, /<p>The ferry left at dawn\. The gulls wheeled over the harbour wall\.<\/p>$/);

    // A misspelled word that is also flagged: the spelling popover, with the flag under it and its fix.
    await waitFor("the misspellings underlined", async () => (await underlined(driver)).filter((w) => w === "teh").length === 2);
    const spelling = await rightClickWord(driver, await focusedOrigin(dirs, driver), "teh");
    assert.match(await spelling.getText(), /SPELLING[\s\S]*Add to Dictionary[\s\S]*LINE EDITING · MECHANICS/i);
    await (await spelling.findElement(By.css(".qm-line-details .is-fix"))).click();
    const third = driver.findElement(By.css('.qm-ms [data-beat-key="2:-1"]'));
    await waitFor("the doubled misspelling fixed", async () => /along teh quay\./.test(await third.getText()));
    await waitFor("no flags left", async () => (await flagged(driver)).length === 0);

    // Reading, the squiggles go and the menu item is disabled again.
    await driver.findElement(By.xpath("//div[@aria-label='Mode']/button[normalize-space()='Review']")).click();
    await waitFor("the View menu's Line Editing disabled", async () => {
      for (const c of await sentCommands(driver)) if (c.cmd === "set_line_edit_menu") menuStates.push(c.args);
      return menuStates.at(-1)?.enabled === false;
    });
    assert.equal(await driver.executeScript(`return CSS.highlights.get("qm-spell")?.size ?? 0`), 0);
  });
});
