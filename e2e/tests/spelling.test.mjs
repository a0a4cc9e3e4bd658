// Spell checking in the Beat Writer: misspellings are underlined, a
// right-click on one offers suggestions that replace it, and a made-up name
// added to the dictionary stays accepted after a restart.
import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { pageOrigin, xdotool } from "../lib/drag.mjs";
import { mainWindow } from "../lib/keys.mjs";
import { sleep, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "5b0e7c2a-3f41-4d8e-9a6b-1c2d3e4f5a60";

function oneCardProject() {
  return {
    version: 2,
    containerId: "6c1f8d3b-4a52-4e9f-8b7c-2d3e4f5a6b71",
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

const underlined = (driver) => driver.executeScript(`return [...(CSS.highlights.get("qm-spell") ?? [])].map((r) => r.toString())`);

/** Right-clicks the underlined word with real X events. */
async function rightClickWord(driver, origin, word) {
  const p = await driver.executeScript(
    `const r = [...CSS.highlights.get("qm-spell")].find((r) => r.toString() === arguments[0]).getBoundingClientRect();
     return { x: r.left + r.width / 2, y: r.top + r.height / 2 };`,
    word,
  );
  xdotool("mousemove", Math.round(origin.x + p.x), Math.round(origin.y + p.y));
  await sleep(100);
  xdotool("click", "3");
  return waitFor("the Spelling popover", async () => (await driver.findElements(By.css('[aria-label="Spelling"]')))[0]);
}

async function popoverButton(driver, label) {
  return waitFor(`"${label}" in the popover`, async () => {
    for (const b of await driver.findElements(By.css('[aria-label="Spelling"] button'))) if ((await b.getText()).trim() === label) return b;
    return null;
  });
}

async function panelButton(driver, label) {
  return waitFor(`"${label}" in the Spell Check panel`, async () => {
    for (const b of await driver.findElements(By.css('[aria-label="Spell Check"] button')))
      if ((await b.getText()).trim() === label) return b;
    return null;
  });
}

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
    const { app, dirs, driver } = await launchWithProject(running, oneCardProject(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    const editor = await openBeatWriter(driver, 0);
    await editor.sendKeys("Teh ferryman didn't wait for Zorblax. A gull cried.");
    await waitFor("both underlines", async () => (await underlined(driver)).length === 2);
    assert.deepEqual(await underlined(driver), ["Teh", "Zorblax"]);

    const wid = (await mainWindow(dirs)).id;
    execFileSync("xdotool", ["windowfocus", "--sync", wid]);
    const origin = await pageOrigin(driver, wid);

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
    const again = await launchWithProject(running, oneCardProject(), "The Ferry.qlmr", dirs);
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
    await (
      await waitFor("the Spell check tool", async () => {
        for (const b of await driver.findElements(By.css(".bw-tool"))) if ((await b.getText()).trim() === "Spell check") return b;
        return null;
      })
    ).click();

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
