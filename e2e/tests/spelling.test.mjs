// Spell checking in the Beat Writer: misspellings are underlined, a
// right-click on one offers suggestions that replace it, and a made-up name
// added to the dictionary stays accepted after a restart.
import { strict as assert } from "node:assert";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject } from "../lib/app.mjs";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { buttonIn, focusedOrigin, oneScene, openSpellCheck, rightClickWord, underlined } from "../lib/spelling.mjs";
import { waitFor } from "../lib/wait.mjs";

const oneCardProject = () =>
  oneScene({
    boardId: "5b0e7c2a-3f41-4d8e-9a6b-1c2d3e4f5a60",
    containerId: "6c1f8d3b-4a52-4e9f-8b7c-2d3e4f5a6b71",
    name: "The Ferry",
    title: "The last crossing",
  });

const popoverButton = (driver, label) => buttonIn(driver, '[aria-label="Spelling"]', label);
const panelButton = (driver, label) => buttonIn(driver, '[aria-label="Spell Check"]', label);

/** The word the panel shows and its place, as "word N of M", or the panel's closing title. */
const panelShows = (driver) =>
  driver.executeScript(`const p = document.querySelector('[aria-label="Spell Check"]');
    if (!p) return null;
    const w = p.querySelector(".qm-spc-word");
    return w ? w.firstChild.textContent + " " + w.lastChild.textContent : p.querySelector(".qm-spc-done-title")?.textContent ?? p.textContent;`);

async function expectPanel(driver, shown) {
  await waitFor(`the panel to show ${shown}`, async () => (await panelShows(driver)) === shown);
}

describe("spell checking in the Beat Writer", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("underlines, fixes from the popover, and keeps an added name across a restart", async () => {
    const { app, dirs, driver, path } = await launchWithProject(running, oneCardProject(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    const editor = await openBeatWriter(driver, 0);
    await editor.sendKeys("Teh ferryman didn't wait for Zorblax. A gull cried.");
    await waitFor("both underlines", async () => (await underlined(driver)).length === 2);
    assert.deepEqual(await underlined(driver), ["Teh", "Zorblax"]);

    const origin = await focusedOrigin(dirs, driver);

    await rightClickWord(driver, origin, "Teh");
    await (await popoverButton(driver, "The")).click();
    await waitFor("the fixed word", async () => (await editor.getText()).startsWith("The ferryman"));
    await waitFor("one underline left", async () => (await underlined(driver)).join() === "Zorblax");

    await rightClickWord(driver, origin, "Zorblax");
    await (await popoverButton(driver, "Add to Dictionary")).click();
    await waitFor("no underline", async () => (await underlined(driver)).length === 0);
    assert.deepEqual(JSON.parse(readFileSync(join(dirs.appData, "custom-words.json"), "utf8")), ["zorblax"]);

    // A new run on the same data folder: the name is still a word.
    await app.quit({ keepDirs: true });
    running.length = 0;
    // The same file as it was left: autosave may have written it, and a rewrite here would ask which copy to keep.
    const again = await launchApp({ args: [path], dirs });
    running.push(again);
    await waitFor("the board", async () => (await again.driver.findElements(By.css(".qm-lane"))).length > 0);
    const editor2 = await openBeatWriter(again.driver, 0);
    await editor2.sendKeys("Zorblax sailed. Recieve");
    await waitFor("the new misspelling underlined", async () => (await underlined(again.driver)).length > 0);
    assert.deepEqual(await underlined(again.driver), ["Recieve"]);
  });

  it("walks the misspellings in the Spell Check panel and starts again in American English", async () => {
    const { dirs, driver } = await launchWithProject(running, oneCardProject(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    const editor = await openBeatWriter(driver, 0);
    await editor.sendKeys("Teh colour of teh sky. Recieve it.");
    await clickTool(driver, "Spell check");

    await expectPanel(driver, "Teh 1 of 3");
    await (await panelButton(driver, "Change")).click();
    await waitFor("the changed word", async () => (await editor.getText()).startsWith("The colour"));
    await expectPanel(driver, "teh 1 of 2");
    await (await panelButton(driver, "Ignore all")).click();
    await expectPanel(driver, "Recieve 1 of 1");

    // American English: the same prose has one more misspelling, and what was ignored counts again.
    await (await panelButton(driver, "US")).click();
    await expectPanel(driver, "colour 1 of 3");
    await (await panelButton(driver, "Ignore once")).click();
    await expectPanel(driver, "teh 2 of 3");
    await (await panelButton(driver, "Ignore all")).click();
    await expectPanel(driver, "Recieve 2 of 2");
    await (await panelButton(driver, "Add to dictionary")).click();
    await expectPanel(driver, "All done");
    assert.deepEqual(JSON.parse(readFileSync(join(dirs.appData, "custom-words.json"), "utf8")), ["recieve"]);
    await (await panelButton(driver, "Close")).click();
    await waitFor("the panel closed", async () => (await panelShows(driver)) === null);
  });
});
