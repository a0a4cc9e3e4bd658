// The Arcs panel as a writer builds an arc in it: New arc, two scenes of the
// board linked, a new beat that waits in Orphan Scenes and is then placed in
// the story, a note on a step, the save's stored form, a deleted slot taken
// back with Ctrl+Z, a board switch there and back, and a restart.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchApp, launchWithProject } from "../lib/app.mjs";
import { mainWindow, pressKeys, saveWithKeys } from "../lib/keys.mjs";
import { waitFor } from "../lib/wait.mjs";

const BOARD_ID = "5b1d2c3e-4f50-4a61-9b72-8c9d0e1f2a3b";
const OTHER_ID = "6c2e3d4f-5061-4b72-8c83-9d0e1f2a3b4c";
const SAVED_AT = "2024-03-02T10:00:00.000Z";

function project() {
  const titles = ["Snow on the pass", "The border post", "A knock at night", "The thaw", null];
  return {
    version: 2,
    containerId: "7d3f4e50-6172-4c83-9d94-0e1f2a3b4c5d",
    savedAt: SAVED_AT,
    planners: [
      {
        id: BOARD_ID,
        name: "The Winter Road",
        slotIds: titles.map((t) => (t === null ? null : -1)),
        slotUids: titles.map((t, i) => (t === null ? null : `${BOARD_ID}-c${i}`)),
        titles,
        notes: [null, null, null, null, null],
        chapterTitles: ["Part One", null, null, null, null],
        slotChapterTags: ["The Pass", "The Pass", "Night", "Night", null],
        chapterOrder: ["The Pass", "Night"],
      },
      {
        id: OTHER_ID,
        name: "Backstage",
        slotIds: [-1, -1, null],
        slotUids: [`${OTHER_ID}-c0`, `${OTHER_ID}-c1`, null],
        titles: ["Old letters", "The map", null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

const ARC = "The brass key";

/** The first arc row as the Matrix shows it: its name and each step's title and role. */
const rowShown = (driver) =>
  driver.executeScript(`
    const row = document.querySelector(".qm-arc-row");
    if (!row) return null;
    const cells = [...row.querySelectorAll(".qm-arc-cell")].map((c) =>
      [c.querySelector(".qm-arc-cell-title")?.textContent, c.querySelector(".qm-arc-cell-role")?.textContent.replace(" ▾", ""), c.querySelector(".qm-arc-cell-tag")?.textContent ?? ""].join("|"));
    return { name: row.querySelector(".qm-arc-row-name")?.textContent, cells };`);

async function clickText(driver, scope, text) {
  const el = await waitFor(
    `“${text}”`,
    async () => (await driver.findElements(By.xpath(`${scope}//*[normalize-space(.)="${text}"]/ancestor-or-self::button[1]`)))[0],
  );
  await driver.executeScript("arguments[0].scrollIntoView({block: 'center', inline: 'center'})", el);
  await el.click();
}

async function openArcs(driver) {
  await driver.findElement(By.css('[data-panel-button="arcs"]')).click();
  await waitFor("the Arcs panel", async () => (await driver.findElements(By.css(".qm-arcs"))).length > 0);
}

async function closeArcs(driver) {
  await driver.findElement(By.css(".qm-arcs-close")).click();
  await waitFor("the board again", async () => (await driver.findElements(By.css(".qm-arcs"))).length === 0);
}

const boardTitles = (driver) =>
  driver.executeScript(`return [...document.querySelectorAll(".qm-lane [data-slot] .qm-card-title")].map((t) => t.value ?? t.textContent)`);

async function switchBoard(driver, name) {
  await driver.findElement(By.css(".qm-tb-board")).click();
  await waitFor("the Boards popover", async () => (await driver.findElements(By.css(".qm-boards"))).length > 0);
  await driver.findElement(By.xpath(`//button[contains(@class,"qm-boards-name") and normalize-space(.)="${name}"]`)).click();
  await waitFor(
    `the board “${name}”`,
    async () => (await driver.executeScript(`return document.querySelector(".qm-tb-board-name")?.textContent`)) === name,
  );
}

describe("the Arcs panel", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("builds an arc step by step, and the arc follows its cards through save, undo, board switches and a restart", async () => {
    const { app, dirs, path, driver } = await launchWithProject(running, project(), "The Winter Road.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);

    await openArcs(driver);
    await waitFor(
      "the empty Matrix",
      async () => (await driver.findElement(By.css(".qm-arcs-empty")).getText()) === "No arcs yet. Start one with New arc.",
    );

    // New arc: a plant, named and created with Return.
    await driver.findElement(By.xpath(`//button[normalize-space(.)="New arc"]`)).click();
    await clickText(driver, "//form[contains(@class,'qm-arc-new')]", "Plant & Payoff");
    const name = await driver.findElement(By.css(".qm-arc-new input"));
    assert.equal(await name.getAttribute("placeholder"), "Name this plant…");
    await name.sendKeys(ARC, Key.ENTER);
    await waitFor("the new row", async () => (await rowShown(driver))?.name === ARC);

    // Two scenes of the board linked: the first starts the arc, the second is a step.
    for (const scene of ["Snow on the pass", "The border post"]) {
      await clickText(driver, "//div[contains(@class,'qm-arc-row')]", "Link Existing Scene");
      await clickText(driver, "//div[contains(@class,'qm-arc-scene-chooser')]", scene);
    }
    await waitFor("two steps", async () => (await rowShown(driver)).cells.length === 2);
    assert.deepEqual((await rowShown(driver)).cells, ["Snow on the pass|Plant|", "The border post|Appears|"]);

    // A new beat waits in Orphan Scenes.
    await clickText(driver, "//div[contains(@class,'qm-arc-row')]", "Add new Arc Beat");
    await waitFor("the waiting beat", async () => (await rowShown(driver)).cells.length === 3);
    assert.equal((await rowShown(driver)).cells[2], "Appears|Appears|Orphan Scene");
    await closeArcs(driver);
    await waitFor("its card in Orphan Scenes", async () =>
      driver.executeScript(
        `return [...document.querySelectorAll(".qm-lane")].some((l) => l.textContent.includes("Orphan Scenes") && l.textContent.includes("The brass key"))`,
      ),
    );
    await openArcs(driver);

    // Placed after "A knock at night": it joins that scene's stack, and the notice says so.
    const roles = await driver.findElements(By.css(".qm-arc-row .qm-arc-cell-role"));
    await driver.executeScript("arguments[0].scrollIntoView({block: 'center', inline: 'center'})", roles[2]);
    await roles[2].click();
    await clickText(driver, "//div[contains(@class,'qm-arc-role-menu')]", "Place after…");
    await clickText(driver, "//div[contains(@class,'qm-arc-role-menu')]", "A knock at night");
    await waitFor(
      "the notice",
      async () =>
        (await driver.findElements(By.xpath(`//*[@role="status" and normalize-space(.)="Placed after A knock at night"]`))).length > 0,
    );
    await waitFor("the placed beat", async () => (await rowShown(driver)).cells[2] === "Appears|Appears|in stack");

    // A note on the first step, and its Beat Key: "Betrayal", red, at the top of the arc's curve.
    const note = (await driver.findElements(By.css(".qm-arc-row .qm-arc-note-text")))[0];
    await note.sendKeys("She finds it under the snow.");
    await driver.executeScript("document.activeElement.blur()");
    const pickWord = async (cell, typed, word) => {
      const key = (await driver.findElements(By.css(".qm-arc-row .qm-arc-cell")))[cell];
      await key.findElement(By.css(".qm-arc-note-key")).click();
      const search = await waitFor("the Beat Key picker", async () => (await driver.findElements(By.css(".qm-bk-field")))[0]);
      await search.sendKeys(typed);
      await clickText(driver, "//*[contains(@class,'qm-bk')]", word);
      await waitFor(
        `the word “${word}” on the step`,
        async () =>
          (await driver.executeScript(
            `return [...document.querySelectorAll(".qm-arc-row .qm-arc-cell")][${cell}].querySelector(".qm-arc-note-word")?.textContent`,
          )) === word,
      );
    };
    await pickWord(0, "betray", "Betrayal");
    await pickWord(1, "calm", "Calm");
    const redDot = await driver.executeScript(
      `const dots = [...document.querySelectorAll(".qm-arc-row .qm-arc-curve circle")].map((c) => ({ fill: c.getAttribute("fill"), y: Number(c.getAttribute("cy")) }));
       return { dots, top: Math.min(...dots.map((d) => d.y)) };`,
    );
    assert.equal(redDot.dots[0].fill, "#dc2626");
    assert.equal(redDot.dots[0].y, redDot.top);

    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    const [board] = saved.planners;
    const [plant] = saved.plantPayoffs;
    assert.equal(plant.name, ARC);
    assert.deepEqual(plant.plannerIds, [BOARD_ID]);
    assert.equal(plant.cardUid, `${BOARD_ID}-c0`);
    assert.deepEqual(plant.arcNotes[`${BOARD_ID}-c0`], { note: "She finds it under the snow.", color: "#dc2626", word: "betrayal" });
    // The beat sits in the stack of "A knock at night"; the emptied development scene is gone.
    const knock = board.titles.indexOf("A knock at night");
    assert.equal(board.stackUids[knock].length, 1);
    assert.ok(plant.stageCardUids.includes(board.stackUids[knock][0]));
    assert.ok(!board.titles.includes(ARC), "the emptied Orphan Scene was removed");

    const shown = await rowShown(driver);

    // A slot deleted on the board, then taken back: the arc is back on its cards.
    await closeArcs(driver);
    const del = await waitFor("the first scene's delete button", () =>
      driver.executeScript(
        `return [...document.querySelectorAll(".qm-lane [data-slot]")].find((el) => el.querySelector(".qm-card-title")?.value === "Snow on the pass")?.querySelector('[aria-label="Delete from track"]') ?? null`,
      ),
    );
    await driver.executeScript("arguments[0].click()", del);
    const question = await waitFor("the card to go, or the question before", async () => {
      const buttons = await driver.findElements(By.xpath("//button[normalize-space()='Delete the card']"));
      return buttons[0] ?? !(await boardTitles(driver)).includes("Snow on the pass");
    });
    if (question !== true) await question.click();
    await waitFor("the card gone", async () => !(await boardTitles(driver)).includes("Snow on the pass"));
    await openArcs(driver);
    await waitFor("the start gone from the row", async () => (await rowShown(driver)).cells.length === 2);
    await closeArcs(driver);
    await driver.executeScript("document.activeElement && document.activeElement.blur && document.activeElement.blur()");
    await pressKeys((await mainWindow(dirs)).id, "ctrl+z");
    await waitFor("the card back", async () => (await boardTitles(driver)).includes("Snow on the pass"));
    await openArcs(driver);
    await waitFor("the row as it was", async () => JSON.stringify(await rowShown(driver)) === JSON.stringify(shown));

    // To the other board and back.
    await closeArcs(driver);
    await switchBoard(driver, "Backstage");
    await switchBoard(driver, "The Winter Road");
    await openArcs(driver);
    await waitFor("the same row after the switch", async () => JSON.stringify(await rowShown(driver)) === JSON.stringify(shown));

    // A restart reopens the project with the arc where it was.
    await saveWithKeys(dirs, path, SAVED_AT);
    await app.quit({ keepDirs: true });
    running.splice(running.indexOf(app), 1);
    const again = await launchApp({ args: [path], dirs });
    running.push(again);
    await waitFor("the board again", async () => (await again.driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    await openArcs(again.driver);
    await waitFor("the same row after a restart", async () => JSON.stringify(await rowShown(again.driver)) === JSON.stringify(shown));
  });
});
