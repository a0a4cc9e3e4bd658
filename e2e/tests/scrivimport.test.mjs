// A Scrivener project brought in from the File menu as a writer does, over a
// saved project: the package chosen in the folder dialog, its binder routed
// in the import dialog, and Build Project drawing the new board unsaved while
// the open project's file stays as it was.

import { strict as assert } from "node:assert";
import { readFileSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { discardIfAsked, launchTrialForImport } from "../lib/importFiles.mjs";
import { pressKeys } from "../lib/keys.mjs";
import { choosePackage, IMPORT_SCRIV_KEYS, writeScrivPackage } from "../lib/scrivPackage.mjs";
import { waitFor } from "../lib/wait.mjs";

describe("Scrivener import", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("routes a package's binder and builds it as a new unsaved board, leaving the open file as it was", async () => {
    const { driver, path, dirs, wid, before } = await launchTrialForImport(running);
    writeScrivPackage(dirs.home);

    await pressKeys(wid, ...IMPORT_SCRIV_KEYS);
    await choosePackage(wid);
    const dialog = await waitFor("the import dialog", async () => (await driver.findElements(By.css(".qm-scriv-import")))[0]);
    const text = await driver.executeScript("return arguments[0].innerText", dialog);
    for (const line of [
      /Import from Scrivener/,
      /Harbour Lights\s+· 2/,
      /2 chapters, 3 scenes/,
      /1 character: Maren Holt/,
      /1 place: Gull Pier/,
      /Any project you have open will close, and its saved file isn't changed\./,
    ])
      assert.match(text, line);
    assert.equal(readFileSync(path, "utf8"), before, "nothing is written while the dialog is open");

    await dialog.findElement(By.xpath(".//button[normalize-space()='Build Project']")).click();
    const board = await waitFor("the imported board", async () => {
      await discardIfAsked(driver);
      const s = await driver.executeScript(`return {
        unsaved: document.querySelector(".qm-unsaved") !== null,
        dialog: document.querySelector(".qm-scriv-import") !== null,
        text: document.body.innerText,
      }`);
      return !s.dialog && /Harbour Lights/.test(s.text) && /The Crossing/.test(s.text) ? s : null;
    });
    assert.equal(board.unsaved, true, "the imported project starts unsaved");
    assert.doesNotMatch(board.text, /A night in the cells/, "the open project's board is gone");
    assert.equal(readFileSync(path, "utf8"), before, "the open project's file is untouched");
  });
});
