// Quick add as a writer meets it: Add ▸ Character opens a small dialog with
// its field in focus, a name of spaces adds nothing, and a name whose colour
// would be another character's joins the project with a colour of its own;
// Add ▸ Story Question adds an open question. Ctrl+S writes both to the file.

import { strict as assert } from "node:assert";
import { statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { readProject, saveFinished, waitFor } from "../lib/wait.mjs";
import { CHARACTER_PALETTE, characterColor } from "../../ui/src/kit/palettes.ts";

const BOARD_ID = "7d3e9f40-5b6c-4d7e-8f90-a1b2c3d4e5f6";
const CONTAINER = "8e4f0a51-6c7d-4e8f-9a01-b2c3d4e5f607";
const SAVED_AT = "2024-05-01T09:00:00.000Z";
const MARA = CHARACTER_PALETTE[0];

/** A name whose hashed colour is Mara's. */
function clashingName() {
  for (let i = 0; ; i++) if (characterColor(`Ivo ${i}`) === MARA) return `Ivo ${i}`;
}

function project() {
  return {
    version: 2,
    containerId: CONTAINER,
    savedAt: SAVED_AT,
    planners: [
      {
        id: BOARD_ID,
        name: "The Quay",
        slotIds: [-1, null],
        slotUids: [`${BOARD_ID}-c0`, null],
        titles: ["Mara waits", null],
        notes: [null, null],
        sceneChars: [["Mara"], null],
        chapterTitles: ["Part One", null],
      },
    ],
    activeId: BOARD_ID,
    charColors: { Mara: MARA },
    savedBy: "1.11.7",
  };
}

const field = (driver) => driver.findElement(By.css(".qm-quickadd-field"));
const dialogTitle = (driver) => driver.executeScript(`return document.querySelector(".qm-quickadd .qm-modal-title")?.textContent ?? null`);
const menuChoice = (driver, event) => driver.executeScript(`window.dispatchEvent(new CustomEvent(arguments[0]))`, event);

describe("quick add from the Add menu", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("adds a character with a colour of its own and a story question, and the save writes both", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Quay.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);

    await menuChoice(driver, "host-add-character");
    await waitFor("the New Character dialog", async () => (await dialogTitle(driver)) === "New Character");
    await waitFor("the field's focus", () =>
      driver.executeScript(`return document.activeElement?.classList.contains("qm-quickadd-field")`),
    );
    await field(driver).sendKeys("   ", Key.ENTER);
    assert.equal(await dialogTitle(driver), "New Character", "a name of spaces keeps the dialog open");

    const ivo = clashingName();
    await field(driver).sendKeys(Key.BACK_SPACE, Key.BACK_SPACE, Key.BACK_SPACE, ivo);
    await saveScreenshot(driver, "quickadd.png");
    await field(driver).sendKeys(Key.ENTER);
    await waitFor("the dialog closed", async () => (await dialogTitle(driver)) === null);

    await menuChoice(driver, "host-add-sq");
    await waitFor("the New Story Question dialog", async () => (await dialogTitle(driver)) === "New Story Question");
    assert.equal(await field(driver).getAttribute("value"), "");
    await field(driver).sendKeys("Who cut the mooring line?", Key.ENTER);
    await waitFor("the dialog closed", async () => (await dialogTitle(driver)) === null);

    const before = statSync(path).mtimeMs;
    await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before && readProject(path).savedAt !== SAVED_AT);
    await saveFinished(dirs, path);
    const saved = readProject(path);
    assert.deepEqual(saved.extraChars, [ivo]);
    assert.equal(saved.charColors.Mara, MARA);
    assert.equal(saved.charColors[ivo], CHARACTER_PALETTE[1]);
    assert.equal(saved.storyQuestions.length, 1);
    const [question] = saved.storyQuestions;
    assert.match(question.id, /^qa-\d+-[0-9a-z]+$/);
    assert.equal(question.text, "Who cut the mooring line?");
    assert.equal(question.type, "central");
    assert.equal(question.status, "open");
  });
});
