// Bringing work in from the File menu as a writer does, over a saved project:
// an OPML outline through the open dialog becomes a new board at once; a
// Fountain script shows its summary first and becomes a board on Build
// Project. Each new board is drawn unsaved, and the files on disk stay as
// they were.

import { strict as assert } from "node:assert";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { pressKeys } from "../lib/keys.mjs";
import {
  discardIfAsked,
  IMPORT_OUTLINE_KEYS,
  IMPORT_SCRIPT_KEYS,
  launchTrialForImport,
  LIGHTHOUSE_OPML as OPML,
  NIGHT_FERRY_FOUNTAIN as FOUNTAIN,
} from "../lib/importFiles.mjs";
import { chooseInOpenDialog } from "../lib/openDialog.mjs";
import { TRIAL_BOARD_ID } from "../lib/trialProject.mjs";
import { waitFor } from "../lib/wait.mjs";

const bodyText = (driver) => driver.executeScript("return document.body.innerText");
const boardState = (driver) =>
  driver.executeScript(`return {
    unsaved: document.querySelector(".qm-unsaved") !== null,
    text: document.body.innerText,
  }`);

describe("outline and script imports", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("brings in an OPML outline and a Fountain script as new unsaved boards, leaving the files as they were", async () => {
    const { driver, path, dirs, wid, before } = await launchTrialForImport(running);
    const outlinePath = join(dirs.home, "lighthouse.opml");
    const scriptPath = join(dirs.home, "night_ferry.fountain");
    writeFileSync(outlinePath, OPML);
    writeFileSync(scriptPath, FOUNTAIN);

    // File ▸ Import MultiMarkdown / OPML…: the new board straight away.
    await pressKeys(wid, ...IMPORT_OUTLINE_KEYS);
    await chooseInOpenDialog(wid, outlinePath);
    const outline = await waitFor("the imported outline", async () => {
      await discardIfAsked(driver);
      const s = await boardState(driver);
      return /The Lighthouse Keeper/.test(s.text) && /Chapter Three/.test(s.text) ? s : null;
    });
    assert.equal(outline.unsaved, true, "the imported project starts unsaved");
    assert.match(outline.text, /Track 1\s+7 cards/, "three chapters with four scenes stacked on them");
    assert.doesNotMatch(outline.text, /A night in the cells/, "the open project's board is gone");
    assert.equal(await driver.executeScript(`return document.querySelectorAll("script:not([src]), img[onerror]").length`), 0);
    assert.equal(readFileSync(path, "utf8"), before, "the open project's file is untouched");

    // File ▸ Import Fountain / Final Draft…: the summary, then Build Project after the unsaved-work question.
    await pressKeys(wid, ...IMPORT_SCRIPT_KEYS);
    await chooseInOpenDialog(wid, scriptPath);
    const summary = await waitFor("the script summary", async () => (await driver.findElements(By.css(".qm-script-summary")))[0]);
    const summaryText = await driver.executeScript("return arguments[0].innerText", summary);
    for (const line of [
      /Import Script\s+night_ferry\.fountain/,
      /Board\s+Night Ferry/,
      /Cards\s+3 cards, one for each scene heading/,
      /Characters\s+2, from who speaks/,
      /Locations\s+3, from the scene headings/,
      /Acts\s+Three even acts/,
      /Written by\s+Ann Lee/,
      /1 note and hidden text left out\./,
      /1 dual dialogue passage brought in one speech after the other\./,
    ])
      assert.match(summaryText, line);
    await summary.findElement(By.xpath(".//button[normalize-space()='Build Project']")).click();
    // The outline is unsaved, so the question comes before the script replaces it.
    await waitFor("the unsaved-work question", async () => (await driver.findElements(By.css('[role="alertdialog"]'))).length === 1);
    const script = await waitFor("the imported script", async () => {
      await discardIfAsked(driver);
      const s = await boardState(driver);
      return /Ferry Cabin/.test(s.text) && /Pier/.test(s.text) && !/Lighthouse Keeper/.test(s.text) ? s : null;
    });
    assert.equal(script.unsaved, true);
    assert.match(await bodyText(driver), /Kitchen/);
    assert.equal(readFileSync(path, "utf8"), before, "the first project's file is still untouched");
    assert.equal(readFileSync(outlinePath, "utf8"), OPML);
    assert.equal(readFileSync(scriptPath, "utf8"), FOUNTAIN);
    assert.ok(before.includes(TRIAL_BOARD_ID));
  });
});
