// Continuity as a writer meets it on a story told out of order: the panel
// opens from the toolbar and lists the warnings word for word, "It's a
// flashback" turns the scene that goes back into a flashback checked by its
// date (one undo step), the Days tab groups the scenes by story day, the
// cards carry their days, a card's mark shows it in the panel, Ctrl+S
// writes the flashback into the file's `storyDays`, View ▸ Continuity opens
// the panel again, a Days row opens its card, and the Manuscript marks where
// each story day begins.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { CONTINUITY_PANEL, onContinuityTool, openContinuity } from "../lib/continuity.mjs";
import { mainWindow, openMenus, pressKeys, saveWithKeys } from "../lib/keys.mjs";
import { STORY_SAVED_AT, storyTimeProject, storyUid } from "../lib/storyTimeProject.mjs";
import { waitFor } from "../lib/wait.mjs";

const PANEL = CONTINUITY_PANEL;

const GOES_BACK = "Scene 03 goes back 3 days from Scene 02. Is it a flashback?";
const SAME_TIME = "Mara is at Town Hall in Scene 02 and at Harbour in Scene 01, both at 09:00 on the same date.";

const texts = (driver, css) => driver.executeScript(`return [...document.querySelectorAll(arguments[0])].map((e) => e.textContent)`, css);
const warnings = (driver) => texts(driver, `${PANEL} .qm-cont-warning .qm-cont-message`);
const markOf = (driver, slot, stack = null) =>
  driver.executeScript(
    `const wrap = arguments[1] === null ? document.querySelector('.qm-card-wrap[data-slot="' + arguments[0] + '"]:not([data-stack])')
       : document.querySelector('[data-slot="' + arguments[0] + '"][data-stack="' + arguments[1] + '"]');
     return wrap?.querySelector(".qm-card-continuity")?.textContent ?? null`,
    slot,
    stack,
  );
const clickIn = (driver, css, text) =>
  waitFor(`"${text}"`, () =>
    driver.executeScript(
      `const b = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.trim() === arguments[1]); b?.click(); return b !== undefined;`,
      css,
      text,
    ),
  );
const selectedTab = (driver) => driver.executeScript(`return document.querySelector('${PANEL} .qm-cont-tab.is-on')?.textContent ?? null`);

describe("continuity", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("lists the warnings, takes a flashback, groups the days, marks the cards and saves the story day", async () => {
    const { dirs, path, driver } = await launchWithProject(running, storyTimeProject(), "The Wreck of the Alder.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await waitFor("the badge counting two warnings", async () => (await onContinuityTool(driver, "badge")) === "2");
    await openContinuity(driver);
    assert.equal(await selectedTab(driver), "Checks");
    assert.deepEqual(await warnings(driver), [GOES_BACK, SAME_TIME]);
    assert.deepEqual(await texts(driver, `${PANEL} .qm-cont-fold-label`), ["Warnings", "Continuity notes to check", "Checked"]);
    assert.deepEqual(await texts(driver, `${PANEL} [data-fold="tocheck"] .qm-cont-message`), [
      "Which hand does Mara write with?",
      "Is the lamp lit during the storm?",
    ]);

    // The cards' marks: the day and time, and the first warning about the card.
    assert.equal(await markOf(driver, 0), "Day 1 · Morning");
    assert.equal(await markOf(driver, 1), `Day 1 · Morning${SAME_TIME}`);
    assert.equal(await markOf(driver, 2), `Before Day 1 · Evening${GOES_BACK}`);
    assert.equal(await markOf(driver, 3), "Day 1 · Night");
    assert.equal(await markOf(driver, 4), "Day 2 · Morning");
    assert.equal(await markOf(driver, 5), "Day 2 · Morning");
    assert.equal(await markOf(driver, 6), null, "a Continuity list card has no day");

    // "It's a flashback": the goes-back warning gives way, the scene is checked as a flashback by its date.
    await clickIn(driver, `${PANEL} .qm-cont-offer`, "It's a flashback");
    await waitFor("the goes-back warning gone", async () => JSON.stringify(await warnings(driver)) === JSON.stringify([SAME_TIME]));
    await waitFor("the badge counting one", async () => (await onContinuityTool(driver, "badge")) === "1");
    assert.equal(await markOf(driver, 2), "backFlashback · 2 Mar 1888 · Evening");

    await clickIn(driver, `${PANEL} .qm-cont-tab`, "Days");
    const groups = await driver.executeScript(
      `return [...document.querySelectorAll('${PANEL} .qm-cont-fold')].map((f) => [f.querySelector(".qm-cont-fold-label").textContent,
         [...f.querySelectorAll(".qm-cont-dayrow")].map((r) => [r.querySelector(".qm-cont-title").textContent, r.querySelector(".qm-cont-value")?.textContent ?? ""])])`,
    );
    assert.deepEqual(groups, [
      [
        "Day 1",
        [
          ["The wreck", "Morning"],
          ["The inquiry", "Morning"],
          ["Night watch", "Night"],
        ],
      ],
      [
        "Day 2",
        [
          ["Morning tide", "Morning"],
          ["Tomas counts the crates", ""],
          ["The cove", "Morning"],
        ],
      ],
      ["Flashbacks", [["Letters home", "2 Mar 1888"]]],
    ]);

    // A stacked card laid out along the track shares its slot card's day (its time of day is its own).
    await driver.executeScript(
      `document.querySelector('.qm-card-wrap[data-slot="4"] [title="Lay the stack out along the track"]')?.click()`,
    );
    await waitFor("the stacked card's mark", async () => (await markOf(driver, 4, 0)) === "Day 2");

    // A card's mark shows the card in the panel: Checks for a card with a warning.
    await driver.executeScript(`document.querySelector('.qm-card-wrap[data-slot="1"] .qm-card-continuity')?.click()`);
    await waitFor("the Checks tab for a warned card", async () => (await selectedTab(driver)) === "Checks");

    const saved = await saveWithKeys(dirs, path, STORY_SAVED_AT);
    assert.deepEqual(saved.storyDays, { [storyUid(2)]: { flashback: true, flashForward: false } });

    // Taking the flashback back is one undo step.
    const wid = (await mainWindow(dirs)).id;
    await driver.findElement(By.css(`${PANEL} .qm-cont-heading`)).click();
    await pressKeys(wid, "ctrl+z");
    await waitFor(
      "the goes-back warning again",
      async () => JSON.stringify(await warnings(driver)) === JSON.stringify([GOES_BACK, SAME_TIME]),
    );

    // Closed, the panel comes back from the shell's own View menu: its eighth item.
    await driver.findElement(By.css(`${PANEL} .qm-cont-close`)).click();
    await waitFor("the panel closed", async () => (await driver.findElements(By.css(PANEL))).length === 0);
    await pressKeys(wid, "F10", "Right", "Right", "Right", "Right");
    await waitFor("the View menu", () => openMenus(wid).length === 1);
    await pressKeys(wid, ...Array(8).fill("Down"), "Return");
    await waitFor("the panel from View ▸ Continuity", async () => (await driver.findElements(By.css(PANEL))).length === 1);
    assert.equal(await selectedTab(driver), "Checks", "opened again, the panel starts on Checks");

    // A row of the Days tab opens its card in the Beat Writer.
    await clickIn(driver, `${PANEL} .qm-cont-tab`, "Days");
    await clickIn(driver, `${PANEL} .qm-cont-title`, "The cove");
    await waitFor("the Beat Writer on the cove", () =>
      driver.executeScript(`return document.querySelector(".bw-editor")?.textContent.includes("They follow the tracks.") === true`),
    );

    // The Manuscript marks where each story day begins.
    await clickIn(driver, ".qm-toolbar button", "Manuscript");
    await waitFor(
      "the manuscript's day marks",
      async () => JSON.stringify(await texts(driver, ".qm-ms-day")) === JSON.stringify(["Day 1", "Before Day 1", "Day 1", "Day 2"]),
    );
  });
});
