// The Story Timeline as a writer meets it: View ▸ Story Timeline opens the
// panel, "The Trial" is added on the Zones tab, a scene is put in it with
// every later scene that has no zone (one already in another zone and the
// orphan scene stay as they are), Ctrl+S writes the zones and the slots',
// and after a restart the toolbar's tool shows them again. On a copy without
// zones, "Make a zone for each story day" makes Day 1 to Day 3 and Ctrl+Z
// takes them all back.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchApp, launchWithProject } from "../lib/app.mjs";
import { mainWindow, pressKeys, saveWithKeys } from "../lib/keys.mjs";
import { TRIAL_SAVED_AT, trialProject } from "../lib/trialProject.mjs";
import { waitFor } from "../lib/wait.mjs";

const PANEL = ".qm-tl";

const openFromMenu = (driver) => driver.executeScript(`window.dispatchEvent(new CustomEvent("host-view-timeline"))`);
const clickText = (driver, scope, text) =>
  waitFor(`"${text}"`, () =>
    driver.executeScript(
      `const b = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.trim() === arguments[1]); b?.click(); return b !== undefined;`,
      scope,
      text,
    ),
  );
/** Each zone section of the Timeline tab: its header's name and the titles of its scenes. */
const sections = (driver) =>
  driver.executeScript(`return [...document.querySelectorAll("${PANEL} .qm-tl-section:not(.is-unassigned)")].map((s) => [
    s.querySelector(".qm-tl-zonehead-name").textContent,
    [...s.querySelectorAll(".qm-tl-item-title")].map((t) => t.textContent),
  ])`);
const zoneNames = (driver) =>
  driver.executeScript(`return [...document.querySelectorAll("${PANEL} .qm-tl-zone-name")].map((b) => b.textContent)`);

async function addZone(driver, name) {
  await clickText(driver, `${PANEL} .qm-tl-add`, "+ Add date zone");
  const field = await waitFor(
    "the name field",
    async () => (await driver.findElements(By.css(`${PANEL} input[aria-label="New zone name"]`)))[0],
  );
  await field.sendKeys(name, Key.ENTER);
  await waitFor(`the zone "${name}"`, async () => (await zoneNames(driver)).includes(name));
}

async function assign(driver, title, zone, laterToo) {
  await waitFor(`the scene "${title}"`, () =>
    driver.executeScript(
      `const b = [...document.querySelectorAll("${PANEL} button.qm-tl-item-row")].find((e) => e.querySelector(".qm-tl-item-title").textContent === arguments[0]); b?.click(); return b !== undefined;`,
      title,
    ),
  );
  await waitFor("the assign menu", async () => (await driver.findElements(By.css(`${PANEL} .qm-tl-menu`))).length === 1);
  if (laterToo) await driver.findElement(By.css(`${PANEL} .qm-tl-menu-option input`)).click();
  await clickText(driver, `${PANEL} .qm-tl-menu-item`, zone);
}

describe("the Story Timeline", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("adds The Trial, assigns with every later scene, and keeps the zones through a save and a restart", async () => {
    const { app, dirs, path, driver } = await launchWithProject(running, trialProject(), "The Trial.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openFromMenu(driver);
    await waitFor("the panel", async () => (await driver.findElements(By.css(PANEL))).length === 1);

    await clickText(driver, `${PANEL} .qm-tl-tab`, "Zones");
    await addZone(driver, "The Trial");
    await addZone(driver, "Aftermath");
    await clickText(driver, `${PANEL} .qm-tl-tab`, "Timeline");
    await assign(driver, "Verdict", "Aftermath", false);
    await waitFor("the verdict in Aftermath", async () => JSON.stringify(await sections(driver)).includes('["Aftermath",["Verdict"]]'));
    await assign(driver, "A night in the cells", "The Trial", true);
    await waitFor("the trial's scenes", async () =>
      JSON.stringify(await sections(driver)).includes('["The Trial",["A night in the cells","Opening speeches","The witness lies"]]'),
    );
    // The dated zones in story order, each card with its day and date.
    assert.deepEqual(await sections(driver), [
      ["The Trial", ["A night in the cells", "Opening speeches", "The witness lies"]],
      ["Aftermath", ["Verdict"]],
    ]);
    const detail = await driver.executeScript(
      `return document.querySelector("${PANEL} .qm-tl-section .qm-tl-item-detail")?.textContent ?? null`,
    );
    assert.equal(detail, "Day 1 · Night · Tuesday 5 March 2024");
    const unassigned = await driver.executeScript(
      `return [...document.querySelectorAll("${PANEL} .is-unassigned .qm-tl-item-title")].map((t) => t.textContent)`,
    );
    assert.deepEqual(unassigned, ["The arrest", "An idea for the appeal"]);

    const saved = await saveWithKeys(dirs, path, TRIAL_SAVED_AT);
    const zones = saved.storyDateZones;
    assert.deepEqual(
      zones.map((z) => [z.name, z.color, z.sortKey]),
      [
        ["The Trial", "#e7e1b1", 10],
        ["Aftermath", "#bfddf0", 20],
      ],
    );
    for (const z of zones) assert.match(z.id, /^zone-\d{13}(-\d+)?$/);
    const [trial, aftermath] = zones.map((z) => z.id);
    // The board keeps its empty slots after the scenes; they hold no zone.
    const slotDates = saved.planners[0].slotDates;
    assert.deepEqual(slotDates.slice(0, 6), [null, trial, trial, trial, aftermath, null]);
    assert.ok(slotDates.slice(6).every((z) => z === null));

    await app.quit({ keepDirs: true });
    running.splice(running.indexOf(app), 1);
    const again = await launchApp({ args: [path], dirs });
    running.push(again);
    const d2 = again.driver;
    await waitFor("the board again", async () => (await d2.findElements(By.css(".qm-lane"))).length > 0);
    // This time from the toolbar's tool, which shows once the window is wide enough.
    await d2.manage().window().setRect({ width: 1880, height: 1000 });
    const tool = await waitFor("the timeline tool", async () => (await d2.findElements(By.css('[data-panel-button="timeline"]')))[0]);
    await tool.click();
    await waitFor("the zones after the restart", async () => (await d2.findElements(By.css(`${PANEL} .qm-tl-section`))).length === 3);
    assert.deepEqual(await sections(d2), [
      ["The Trial", ["A night in the cells", "Opening speeches", "The witness lies"]],
      ["Aftermath", ["Verdict"]],
    ]);
  });

  it("makes a zone for each story day on a copy without zones, and Ctrl+Z takes them back", async () => {
    const { dirs, driver } = await launchWithProject(running, trialProject(), "The Trial (copy).qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openFromMenu(driver);
    await clickText(driver, `${PANEL} .qm-tl-make`, "Make a zone for each story day");
    await waitFor("the day zones", async () => (await sections(driver)).length === 3);
    assert.deepEqual(await sections(driver), [
      ["Day 1", ["The arrest", "A night in the cells"]],
      ["Day 2", ["Opening speeches", "The witness lies"]],
      ["Day 3", ["Verdict"]],
    ]);

    await pressKeys((await mainWindow(dirs)).id, "ctrl+z");
    await waitFor("the zones taken back", async () => (await sections(driver)).length === 0);
    const offered = await driver.findElements(By.css(`${PANEL} .qm-tl-make`));
    assert.equal(offered.length, 1, "the operation is offered again");
  });
});
