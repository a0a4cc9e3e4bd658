// Tagging prose with the real window: a phrase selected in the Beat Writer
// and right-clicked opens the tag popover, "Note on this" wraps it in a note
// marker, and Ctrl+S writes both the marker (in the card's note) and the beat
// note with the phrase as its excerpt into the project file; the same works
// in the Manuscript's Edit mode.
import { strict as assert } from "node:assert";
import { statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { oneScene } from "../lib/spelling.mjs";
import { rightClickForTags, selectInEditor } from "../lib/tagging.mjs";
import { readProject, saveFinished, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "7d2c4e10-5a3b-4c8d-9e1f-0a2b3c4d5e6f";
const PHRASE = "the lamp in the wheelhouse";

function project() {
  const p = oneScene({
    boardId: BOARD_ID,
    containerId: "8e3d5f21-6b4c-4d9e-8f20-1b3c4d5e6f70",
    name: "The Ferry",
    title: "The last crossing",
    prose: `<p>Nobody had lit ${PHRASE} since spring.</p><p>The river ran high.</p>`,
  });
  // A chapter, so the Manuscript shows the scene.
  p.planners[0].slotChapterTags = ["The Crossing", null];
  return p;
}

/** Saves with Ctrl+S and answers the board as the file then holds it. */
async function saveAndRead(dirs, path) {
  const before = statSync(path).mtimeMs;
  await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
  await waitFor("the save", () => statSync(path).mtimeMs > before);
  await saveFinished(dirs, path);
  return readProject(path).planners.find((b) => b.id === BOARD_ID);
}

async function popoverButton(driver, label) {
  return waitFor(`"${label}" in the tag popover`, async () => {
    for (const b of await driver.findElements(By.css(".qm-tag-popover button"))) if ((await b.getText()).trim() === label) return b;
    return null;
  });
}

describe("tagging prose", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("tags a phrase as a note and saves the marker and the note", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openBeatWriter(driver, 0);

    // A selection across two paragraphs is refused before anything is made.
    const across = await driver.executeScript(`const ps = document.querySelectorAll(".bw-editor p");
      const range = document.createRange();
      range.setStart(ps[0].firstChild, 7);
      range.setEnd(ps[1].firstChild, 5);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
      const r = range.getClientRects()[0];
      return { x: Math.round(r.left + r.width / 2), y: Math.round(r.top + r.height / 2) };`);
    const refused = await rightClickForTags(driver, across);
    assert.equal(await refused.getText(), "Select text within one paragraph and one style to tag it.");
    await driver.executeScript(`document.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }))`);
    await waitFor("the popover closed", async () => (await driver.findElements(By.css(".qm-tag-popover"))).length === 0);

    const at = await selectInEditor(driver, PHRASE);
    assert.ok(at, "the phrase is in the prose");
    await rightClickForTags(driver, at);
    await (await popoverButton(driver, "Note on this")).click();
    await waitFor("the marker in the prose", () =>
      driver.executeScript(`return document.querySelector(".bw-editor span.beat-marker.bm-note")?.textContent === arguments[0]`, PHRASE),
    );

    const board = await saveAndRead(dirs, path);
    const notes = (board.stickyNotes ?? []).filter((n) => n.kind === "excerpt");
    assert.equal(notes.length, 1, "one excerpt note on the board");
    const [note] = notes;
    assert.equal(note.sourceExcerpt, PHRASE);
    assert.equal(note.slotIndex, 0);
    assert.equal(note.cardUid, `${BOARD_ID}-c0`);
    assert.equal(note.boardId, BOARD_ID);
    assert.equal(note.action, null);

    const html = board.notes[0];
    const marker = new RegExp(
      `<span class="beat-marker bm-note" data-bm-type="note" data-bm-id="${note.id}" data-bm-label="Note" data-bm-color="#ca8a04" data-bm-iid="bm-\\d+-[0-9a-z]{4}">${PHRASE}</span>`,
    );
    assert.match(html, marker);
    assert.match(html, /<p>The river ran high\.<\/p>/, "the refused selection changed nothing");
  });

  it("tags a phrase as a task in the Manuscript's Edit mode, and the beat holds its marker", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await driver.findElement(By.css(".qm-tb-view.is-manuscript")).click();
    await (
      await waitFor(
        "the Edit mode button",
        async () => (await driver.findElements(By.xpath("//div[@aria-label='Mode']/button[normalize-space()='Edit']")))[0],
      )
    ).click();
    const beat = '.qm-ms [data-beat-key="0:-1"]';
    await waitFor("an editable beat", () =>
      driver.executeScript(`return document.querySelector(arguments[0])?.contentEditable === "true"`, beat),
    );

    await rightClickForTags(driver, await selectInEditor(driver, "The river ran high", beat));
    await (await popoverButton(driver, "Mark as Task")).click();
    await waitFor("the marker in the beat", () =>
      driver.executeScript(`return document.querySelector(arguments[0] + " span.beat-marker.bm-note")?.dataset.bmLabel === "Task"`, beat),
    );

    const board = await saveAndRead(dirs, path);
    const [task] = (board.stickyNotes ?? []).filter((n) => n.kind === "excerpt");
    assert.equal(task.action, "fix");
    assert.equal(task.sourceExcerpt, "The river ran high");
    assert.match(board.notes[0], new RegExp(`data-bm-id="${task.id}" data-bm-label="Task"[^>]*>The river ran high</span>`));
  });
});
