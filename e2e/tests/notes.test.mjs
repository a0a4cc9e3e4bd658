// Quick notes as a writer meets them: Quick Note from the Add menu opens the
// Notes panel on a new note with its text in focus, the note is written and
// given a category there, a note already in the file shows on its card, a
// new note closed without text leaves nothing, and Ctrl+S writes the note
// into the board's notes. A task pinned to one card, dragged onto an empty
// slot, asks first and then becomes that new card's note.

import { strict as assert } from "node:assert";
import { statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { clickWhenReady } from "../lib/library.mjs";
import { drag, pageOrigin, pointOf } from "../lib/drag.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { readProject, saveFinished, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "3a6c1e90-2b4d-4f5e-8a7b-c9d0e1f2a3b4";
const CONTAINER = "4b7d2f01-3c5e-4a6f-9b8c-d0e1f2a3b4c5";
const SAVED_AT = "2024-05-01T09:00:00.000Z";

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
        stickyNotes: [
          {
            id: "pn-1714554000000-ab12",
            text: "Check the tide tables",
            createdAt: 1714554000000,
            slotIndex: 0,
            boardId: BOARD_ID,
            action: "research",
          },
        ],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

const menuChoice = (driver, event) => driver.executeScript(`window.dispatchEvent(new CustomEvent(arguments[0]))`, event);
const editorText = (driver) => driver.findElement(By.css(".qm-notes-editor .qm-notes-text"));
const tileTexts = (driver) =>
  driver.executeScript(
    `return [...document.querySelectorAll(".qm-notes-tile")].map((t) => t.querySelector(".qm-notes-tile-text")?.textContent ?? "")`,
  );
const clickText = (driver, selector, text) =>
  driver.executeScript(
    `const el = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.trim().startsWith(arguments[1])); el?.click(); return el !== undefined;`,
    selector,
    text,
  );

describe("quick notes in the Notes panel", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("adds a note from the menu, edits it in the panel, and the save writes it", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Quay.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);

    await menuChoice(driver, "host-add-note");
    await waitFor("the new note's editor in focus", () =>
      driver.executeScript(
        `return document.activeElement?.classList.contains("qm-notes-text") && document.querySelector(".qm-notes") !== null`,
      ),
    );
    await editorText(driver).sendKeys("The harbour master lies about the night boat");
    await driver.findElement(By.css(".qm-notes-editor .qm-notes-link")).click();
    const category = await driver.findElement(By.css(".qm-notes-details select"));
    await category.sendKeys("Subplot");
    await waitFor("the category chosen", async () => (await category.getAttribute("value")) === "subplot");
    // On a busy machine the details may still be opening over the button.
    await clickWhenReady(driver, ".qm-notes-close", "the editor's close button");
    await waitFor("the list", async () => (await tileTexts(driver)).includes("The harbour master lies about the night boat"));

    // A second new note closed with Escape before any text leaves nothing behind.
    await clickText(driver, ".qm-notes-new", "+ New Note");
    await waitFor("the second editor", () => driver.executeScript(`return document.activeElement?.classList.contains("qm-notes-text")`));
    await editorText(driver).sendKeys(Key.ESCAPE);
    await waitFor("back to the list", async () => (await driver.findElements(By.css(".qm-notes-editor"))).length === 0);
    assert.deepEqual(await tileTexts(driver), ["The harbour master lies about the night boat"]);

    // The task in the file is under Tasks, on its card.
    assert.ok(await clickText(driver, ".qm-notes-tab", "Tasks"));
    await waitFor("the task", async () => (await tileTexts(driver)).includes("Check the tide tables"));
    const place = await driver.executeScript(`return document.querySelector(".qm-notes-tile .qm-notes-place")?.textContent ?? null`);
    assert.equal(place, "01 Mara waits");
    await clickText(driver, ".qm-notes-tab", "Notes");
    await waitFor("the notes tab", async () => (await tileTexts(driver)).includes("The harbour master lies about the night boat"));
    await saveScreenshot(driver, "notes.png");

    const before = statSync(path).mtimeMs;
    await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before && readProject(path).savedAt !== SAVED_AT);
    await saveFinished(dirs, path);
    const notes = readProject(path).planners[0].stickyNotes;
    assert.equal(notes.length, 2);
    const [task, added] = notes;
    assert.equal(task.text, "Check the tide tables");
    assert.equal(added.text, "The harbour master lies about the night boat");
    assert.match(added.id, /^pn-\d+-[0-9a-z]{4}$/);
    assert.equal(added.category, "subplot");
    assert.equal(added.color, "yellow");
    assert.equal(added.slotIndex, null);
    assert.deepEqual(added.plannerIds, [BOARD_ID]);
  });

  it("asks before a pinned task leaves its card for a new one, then pins it to the new card", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Quay.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    const wid = (await mainWindow(dirs)).id;
    const origin = await pageOrigin(driver, wid);
    await menuChoice(driver, "host-view-notes");
    await waitFor("the panel", async () => (await driver.findElements(By.css(".qm-notes-tab"))).length === 3);
    await clickText(driver, ".qm-notes-tab", "Tasks");
    await waitFor("the task", async () => (await tileTexts(driver)).includes("Check the tide tables"));

    const task = '.qm-notes-tile[data-note-id="pn-1714554000000-ab12"] .qm-notes-tile-text';
    await drag(origin, await pointOf(driver, task), await pointOf(driver, '[data-drop-slot="1"] .qm-empty-head'));
    const title = () => driver.executeScript(`return document.querySelector(".qm-modal-title")?.textContent ?? null`);
    await waitFor("the question", async () => (await title()) === "Move this note to the new card?");
    const text = await driver.executeScript(`return document.querySelector(".qm-modal p")?.textContent ?? null`);
    assert.equal(text, "It belongs to 01 “Mara waits”. The new card takes it, and that scene no longer has it.");
    await saveScreenshot(driver, "notes-move.png");
    assert.ok(await clickText(driver, ".qm-modal button", "Move it"));
    await waitFor("the question closed", async () => (await title()) === null);
    await waitFor("the task on the new card", async () =>
      driver.executeScript(`return document.querySelector(".qm-notes-tile .qm-notes-place")?.textContent?.startsWith("02") ?? false`),
    );

    const before = statSync(path).mtimeMs;
    await pressKeys(wid, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before && readProject(path).savedAt !== SAVED_AT);
    await saveFinished(dirs, path);
    const board = readProject(path).planners[0];
    const [note] = board.stickyNotes;
    assert.equal(note.slotIndex, 1);
    assert.equal(note.cardUid, board.slotUids[1]);
    assert.equal(board.slotSynopses[1], "Check the tide tables");
    assert.equal(board.slotUids[0], `${BOARD_ID}-c0`, "the first card stays where it was");
  });
});
