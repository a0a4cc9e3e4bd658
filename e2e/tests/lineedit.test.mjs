// Line Editing as a writer meets it in the Beat Writer: a doubled word typed
// into the prose is underlined in amber and counted on the toolbar; a
// right-click on it explains the flag and its fix takes the second word out;
// a slip allowed where it stands is kept in the project's line sheet; the
// toolbar's Line Editing turns the squiggles off and the setting stays off.

import { strict as assert } from "node:assert";
import { existsSync, readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { buttonStartingWith, flagCentre, flagTexts } from "../lib/lineFlags.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { readProject, saveFinished, waitFor } from "../lib/wait.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";

const BOARD_ID = "4e7a1c20-9b3d-4f6e-8a51-2c3d4e5f6a70";

function project() {
  return {
    version: 2,
    containerId: "5f8b2d31-0c4e-4a7f-9b62-3d4e5f6a7b81",
    savedAt: "2024-03-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "The Ferry",
        slotIds: [-1, null],
        slotUids: [`${BOARD_ID}-c0`, null],
        titles: ["The last crossing", null],
        notes: ["<p>The ferry left at dawn. Mara watched the the gulls wheel over the harbour wall.</p>", null],
        chapterTitles: ["Part One", null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

const flagged = (driver) => flagTexts(driver);
const toolbarButton = (driver, prefix) => buttonStartingWith(driver, ".bw-toolbar", prefix);

describe("Line Editing in the Beat Writer", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("flags a doubled word, fixes it from its popover, and turns off from the toolbar", async () => {
    const { driver, dirs, path } = await launchWithProject(running, project(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    const editor = await openBeatWriter(driver, 0);
    await waitFor("the flag on the doubled word", async () => (await flagged(driver)).some((t) => /\bthe\b/i.test(t)));
    assert.match(await (await toolbarButton(driver, "Line Editing")).getText(), /^Line Editing 1$/);

    // Where the second "the" sits on the screen, to right-click it as a writer would.
    const at = await flagCentre(driver, 0);
    await driver.actions().move({ x: at.x, y: at.y, origin: "viewport" }).contextClick().perform();
    const popover = await waitFor("the flag's popover", async () => (await driver.findElements(By.css(".qm-line-popover")))[0]);
    assert.match(await popover.getText(), /LINE EDITING · MECHANICS/i);
    await saveScreenshot(driver, "lineedit-popover.png");
    await (await popover.findElement(By.css(".is-fix"))).click();
    await waitFor("the fixed prose", async () => /watched the gulls/.test(await editor.getText()));
    await waitFor("the flag gone", async () => (await flagged(driver)).length === 0);

    // A new slip allowed where it stands: the squiggle goes and the project keeps the place after Ctrl+S.
    await editor.sendKeys(Key.END, " It it rained.");
    await waitFor("a new flag", async () => (await flagged(driver)).length > 0);
    const flagsBefore = (await flagged(driver)).length;
    const slip = await flagCentre(driver, -1);
    await driver.actions().move({ x: slip.x, y: slip.y, origin: "viewport" }).contextClick().perform();
    const second = await waitFor("the second flag's popover", async () => (await driver.findElements(By.css(".qm-line-popover")))[0]);
    const allow = await waitFor("Allow here", async () => {
      for (const b of await second.findElements(By.css("button"))) if ((await b.getText()).trim() === "Allow here") return b;
      return null;
    });
    await allow.click();
    await waitFor("the allowed flag gone", async () => (await flagged(driver)).length === flagsBefore - 1);
    const before = statSync(path).mtimeMs;
    await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before);
    await saveFinished(dirs, path);
    const sheet = readProject(path).lineSheet;
    assert.equal(sheet.allowed.length, 1);
    assert.match(sheet.allowed[0].ctx, /it rained/);

    // Another slip, then Line Editing off: no squiggle, and the setting keeps it off.
    await editor.sendKeys(Key.END, " So so cold.");
    await waitFor("a third flag", async () => (await flagged(driver)).length >= flagsBefore);
    await (await toolbarButton(driver, "Line Editing")).click();
    await waitFor("no squiggles", async () => (await flagged(driver)).length === 0);
    const settingsFile = join(dirs.data, "quillmere", "qm-settings-v1.json");
    await waitFor(
      "the setting written",
      () => existsSync(settingsFile) && JSON.parse(readFileSync(settingsFile, "utf8")).writing?.lineEdit === false,
    );
  });
});
