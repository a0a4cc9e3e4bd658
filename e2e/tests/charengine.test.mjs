// The Character Engine as a writer meets it: opened from the toolbar on a
// cast of twelve, a character added, one renamed with every card chip
// following, one removed through its question; Ctrl+S writes the new name in
// every record that held the old one. A row dragged onto another moves the
// character into that tier by hand. The menu's Profiles (Expanded) opens the
// wide view and Profiles closes the panel. A name that looks like markup shows
// as its characters and makes no element.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { castProject, CAST } from "../lib/castProject.mjs";
import { drag, pageOrigin, pointOf } from "../lib/drag.mjs";
import { mainWindow, saveWithKeys } from "../lib/keys.mjs";
import { waitFor } from "../lib/wait.mjs";

const ENGINE = ".qm-engine";
const rowNames = (driver) => driver.executeScript(`return [...document.querySelectorAll(".qm-engine-rowname")].map((e) => e.textContent)`);
const chipTexts = (driver) =>
  driver.executeScript(`return [...document.querySelectorAll(".qm-lane .qm-char")].map((c) => c.firstChild?.textContent?.trim() ?? "")`);
const clickButton = (driver, text) =>
  waitFor(`"${text}"`, () =>
    driver.executeScript(
      `const b = [...document.querySelectorAll("button")].find((e) => e.textContent.trim() === arguments[0]); b?.click(); return b !== undefined;`,
      text,
    ),
  );
const clickRow = (driver, name) =>
  waitFor(`${name}'s row`, () =>
    driver.executeScript(
      `const r = [...document.querySelectorAll(".qm-engine-row")].find((e) => e.getAttribute("data-character") === arguments[0]); r?.click(); return r !== undefined;`,
      name,
    ),
  );

async function openEngine(driver) {
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
  await driver.findElement(By.css('[data-panel-button="characters"]')).click();
  await waitFor("the Character Engine", async () => (await driver.findElements(By.css(ENGINE))).length === 1);
}

describe("the Character Engine", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("adds, renames and removes characters through the one cascade, and saves the new name everywhere", async () => {
    const { dirs, path, driver } = await launchWithProject(running, castProject(), "The Lighthouse Year.qlmr");
    await openEngine(driver);
    await waitFor("the twelve characters", async () => (await rowNames(driver)).length === CAST.length);

    await clickButton(driver, "+ Add Character");
    const input = await driver.findElement(By.css(`${ENGINE} input[aria-label="Character name"]`));
    await input.sendKeys("Maren", Key.ENTER);
    await waitFor("Maren listed", async () => (await rowNames(driver)).includes("Maren"));

    const before = (await chipTexts(driver)).filter((t) => t === "Cora").length;
    assert.ok(before >= 3, "Cora stands on several cards");
    await clickRow(driver, "Cora");
    await clickButton(driver, "Cora");
    const field = await driver.findElement(By.css(`${ENGINE} .qm-engine-nameinput`));
    // The field opens with the name selected, so typing replaces it.
    await field.sendKeys("Cora Vance", Key.ENTER);
    await waitFor("every chip renamed", async () => {
      const chips = await chipTexts(driver);
      return !chips.includes("Cora") && chips.filter((t) => t === "Cora Vance").length === before;
    });

    await clickButton(driver, "← All characters");
    await clickRow(driver, "Lune");
    await clickButton(driver, "Remove Character");
    const question = await waitFor("the removal question", () =>
      driver.executeScript(`return document.querySelector('[role="alertdialog"]')?.textContent ?? null`),
    );
    assert.match(question, /Remove “Lune”\?/);
    await clickButton(driver, "Permanently Delete");
    await waitFor(
      "Lune gone from the list and the cards",
      async () => !(await rowNames(driver)).includes("Lune") && !(await chipTexts(driver)).includes("Lune"),
    );

    const file = await saveWithKeys(dirs, path);
    const text = JSON.stringify(file);
    assert.ok(!text.includes('"Cora"'), "no record names Cora any more");
    assert.ok(!text.includes('"Lune"'), "no record names Lune any more");
    assert.ok(file.planners[0].sceneChars.some((c) => c?.includes("Cora Vance")));
    assert.ok(file.charProfiles["Cora Vance"]?.length === 1, "her motivation moved with her");
    assert.ok(file.extraChars.includes("Maren"));
  });

  it("moves a character into another tier by dragging its row onto the upper half of a row there", async () => {
    const { dirs, path, driver } = await launchWithProject(running, castProject(), "The Lighthouse Year.qlmr");
    await openEngine(driver);
    const rows = async () => rowNames(driver);
    await waitFor("Kit among the secondary names, after Bram", async () => (await rows()).indexOf("Kit") > (await rows()).indexOf("Bram"));
    const origin = await pageOrigin(driver, (await mainWindow(dirs)).id);
    const kit = await pointOf(driver, '.qm-engine-row[data-character="Kit"] .qm-engine-rowname');
    const bram = await pointOf(driver, '.qm-engine-row[data-character="Bram"] .qm-engine-rowname');
    await drag(origin, kit, { x: bram.x, y: bram.top + 2 });
    await waitFor("Kit just before Bram", async () => {
      const now = await rows();
      return now.indexOf("Kit") === now.indexOf("Bram") - 1;
    });
    const badge = await driver.executeScript(
      `return document.querySelector('.qm-engine-row[data-character="Kit"] .qm-engine-badge')?.getAttribute("title")`,
    );
    assert.equal(badge, "Main, set by you. Click to choose a role.");
    const file = await saveWithKeys(dirs, path);
    // Only the hand-placed name is stored; Bram, placed from his scenes, still follows after it.
    assert.deepEqual(file.charOrder.zones.main, ["Kit"]);
  });

  it("opens the wide view from the menu's Profiles (Expanded), goes back to the planner, and closes with Profiles", async () => {
    const { driver } = await launchWithProject(running, castProject(), "The Lighthouse Year.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    const menu = (id) =>
      driver.executeScript(
        `window.dispatchEvent(new CustomEvent("host-menu-command")); window.dispatchEvent(new CustomEvent(arguments[0]));`,
        id,
      );
    await menu("host-char-profiles-full");
    await waitFor("the wide view", async () => (await driver.findElements(By.css(".qm-engine-wide"))).length === 1);
    const hint = await driver.findElement(By.css(".qm-engine-widehint")).getText();
    assert.equal(hint, "Select a character above to begin");
    await clickButton(driver, "Bram");
    await waitFor("Bram's columns", async () => (await driver.findElements(By.css(".qm-engine-widecols"))).length === 1);
    await clickButton(driver, "Planner");
    await waitFor("back on the planner with the panel open on Bram", () =>
      driver.executeScript(
        `return !document.querySelector(".qm-engine-wide") && document.querySelector(".qm-engine .qm-engine-name")?.textContent === "Bram"`,
      ),
    );
    await menu("host-char-profiles");
    await waitFor("the panel closed", async () => (await driver.findElements(By.css(ENGINE))).length === 0);
  });

  it("shows a name that looks like markup as its characters and makes no image of it", async () => {
    const hostile = "<img src=x onerror=alert(1)>";
    const { driver } = await launchWithProject(running, castProject([hostile, ...CAST.slice(1)]), "Hostile.qlmr");
    await openEngine(driver);
    await waitFor("the hostile name listed", async () => (await rowNames(driver)).includes(hostile));
    await clickRow(driver, hostile);
    await waitFor("its profile", () =>
      driver.executeScript(`return document.querySelector(".qm-engine-name")?.textContent === arguments[0]`, hostile),
    );
    const images = await driver.executeScript(`return document.querySelectorAll('img[src="x"], .qm-engine img').length`);
    assert.equal(images, 0);
  });
});
