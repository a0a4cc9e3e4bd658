// Beat notes in the Beat Writer with the real window: a task added in the
// notes panel and typed, and the task of a gap typed in the prose, reach the
// file with their card after Ctrl+S, and a gap's note writes the missing
// words into the prose, the two other gaps of the same name with it, and
// marks every one of their notes done, in the Beat Writer and in the
// Manuscript's scene panel alike.

import { strict as assert } from "node:assert";
import { statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { readProject, saveFinished, sleep, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "3f6a2c18-7d4e-4b9a-8e51-0c2d4f6a8b13";
const SAVED_AT = "2024-03-01T09:00:00.000Z";
const gap = (id) => `<span class="bw-gap" data-gap-id="${id}" contenteditable="false" data-gap-label="NAME">[…]</span>\u200B`;
// A stored note needs only what it says; the rest is read as empty.
const gapNote = (id, gapId) => ({
  id,
  text: "",
  createdAt: 1700000000000,
  slotIndex: 1,
  cardUid: `${BOARD_ID}-c1`,
  boardId: BOARD_ID,
  action: "name",
  kind: "gap",
  gapId,
  gapLabel: "NAME",
});

function project() {
  return {
    version: 2,
    containerId: "4a7b3d29-8e5f-4c0b-9f62-1d3e5a7b9c24",
    savedAt: SAVED_AT,
    planners: [
      {
        id: BOARD_ID,
        name: "The Ferry",
        slotIds: [-1, -1, null],
        slotUids: [`${BOARD_ID}-c0`, `${BOARD_ID}-c1`, null],
        titles: ["The last crossing", "Landfall", null],
        notes: [
          "<p>The ferry left at dawn.</p>",
          `<p>The harbour master was ${gap("gap-a")} and his sister ${gap("gap-b")} kept the inn.</p><p>Nobody crossed ${gap("gap-c")} twice.</p>`,
          null,
        ],
        stickyNotes: [gapNote("pn-1-aaaa", "gap-a"), gapNote("pn-1-bbbb", "gap-b"), gapNote("pn-1-cccc", "gap-c")],
        chapterTitles: ["Part One", null, null],
        slotChapterTags: ["Crossing", "Crossing", null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

const textOf = (element) => element.getAttribute("textContent");

async function button(driver, css, text) {
  return waitFor(`"${text}"`, async () => {
    for (const b of await driver.findElements(By.css(css))) if ((await b.getAttribute("textContent")).trim().startsWith(text)) return b;
    return null;
  });
}

async function save(driver, dirs, path) {
  const before = statSync(path).mtimeMs;
  await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
  await waitFor("the save", () => statSync(path).mtimeMs > before && readProject(path).savedAt !== SAVED_AT);
  await saveFinished(dirs, path);
  return readProject(path).planners.find((b) => b.id === BOARD_ID);
}

describe("beat notes in the Beat Writer and the Manuscript", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("adds a task to the beat and saves it with the card's slot", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openBeatWriter(driver, 0);
    await clickTool(driver, "Tasks");
    await waitFor("the empty Tasks tab", async () =>
      (await textOf(driver.findElement(By.css(".bn-list")))).includes("No tasks for this beat yet."),
    );
    await (await button(driver, ".bn-add", "+ Add a task")).click();
    const text = await waitFor("the new task's text", async () => (await driver.findElements(By.css(".bn-editor textarea")))[0]);
    await text.sendKeys("Check the tide tables");
    await (await button(driver, ".bn-foot button", "Create")).click();
    await waitFor("the closed card", async () => (await textOf(driver.findElement(By.css(".bn-list")))).includes("Check the tide tables"));
    assert.equal(await textOf(await button(driver, ".bn-tab", "Tasks")), "Tasks1", "the tab counts the open task");

    // A gap typed in the prose brings its own task.
    const prose = driver.findElement(By.css(".bw-editor"));
    await prose.click();
    await prose.sendKeys(Key.END, " xxxx");
    await waitFor("the gap's task", async () => (await textOf(await button(driver, ".bn-tab", "Tasks"))) === "Tasks2");

    const board = await save(driver, dirs, path);
    const gapId = /data-gap-id="([^"]+)"/.exec(board.notes[0])?.[1];
    assert.ok(gapId, "the gap reaches the card");
    assert.deepEqual(
      (board.stickyNotes ?? []).filter((n) => n.kind === "gap" && n.slotIndex === 0).map((n) => [n.gapId, n.action, n.slotIndex]),
      [[gapId, "name", 0]],
    );
    const task = (board.stickyNotes ?? []).find((n) => n.text === "Check the tide tables");
    assert.ok(task, "the task is on the board");
    assert.deepEqual(
      { slot: task.slotIndex, stack: task.stackPos, uid: task.cardUid, board: task.boardId, action: task.action, done: task.done },
      { slot: 0, stack: null, uid: `${BOARD_ID}-c0`, board: BOARD_ID, action: "fix", done: false },
    );
  });

  it("fills a gap from its note, with the other gaps of its name, and marks their notes done", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openBeatWriter(driver, 1);
    // Clicking the first gap in the prose opens its note. On a busy machine the first click can land while the
    // editor is still taking its text, so the click is made again until the note answers.
    const editorOf = await waitFor("the gap's note", async () => {
      const open = (await driver.findElements(By.css('.bn-editor[data-note-id="pn-1-aaaa"]')))[0];
      if (open) return open;
      const gap = (await driver.findElements(By.css('.bw-editor [data-gap-id="gap-a"]')))[0];
      if (gap) await gap.click().catch(() => {});
      await sleep(300);
      return (await driver.findElements(By.css('.bn-editor[data-note-id="pn-1-aaaa"]')))[0];
    });
    assert.equal(await textOf(editorOf.findElement(By.css(".bn-kind"))), "Gap");
    const field = await editorOf.findElement(By.xpath(`.//label[contains(., "The words that replace")]//input`));
    await field.sendKeys("Ezra");
    await waitFor("the live preview", async () =>
      (await textOf(editorOf.findElement(By.css(".bn-gap-in-text")))).includes("was Ezra and his"),
    );
    await (await button(driver, ".bn-check", "Also replace 2 other gap(s) named “NAME”")).findElement(By.css("input")).click();
    await (await button(driver, ".bn-editor button", "Replace in manuscript")).click();
    await waitFor("the three gaps filled", () =>
      driver.executeScript(`return document.querySelectorAll(".bw-editor .bw-gap-filled").length === 3`),
    );
    assert.equal(
      (await textOf(driver.findElement(By.css(".bw-editor")))).replace(/\u200B/g, ""),
      "The harbour master was Ezra and his sister Ezra kept the inn.Nobody crossed Ezra twice.",
    );
    await waitFor("Undo the fill offered", async () => (await driver.findElements(By.xpath(`//button[.="Undo the fill"]`))).length === 1);

    const board = await save(driver, dirs, path);
    assert.equal((board.notes[1].match(/data-gap-filled="1"/g) ?? []).length, 3, "the filled gaps reach the card");
    assert.deepEqual(
      board.stickyNotes.map((n) => [n.id, n.done]),
      [
        ["pn-1-aaaa", true],
        ["pn-1-bbbb", true],
        ["pn-1-cccc", true],
      ],
    );
  });

  it("fills a gap from the Manuscript's scene panel and the card keeps it", async () => {
    // The scene panel shows the beat at the top of the document: here the gaps' beat comes first.
    const gapsFirst = project();
    const b = gapsFirst.planners[0];
    b.notes = [b.notes[1], b.notes[0], null];
    b.stickyNotes = b.stickyNotes.map((n) => ({ ...n, slotIndex: 0, cardUid: `${BOARD_ID}-c0` }));
    const { dirs, path, driver } = await launchWithProject(running, gapsFirst, "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await driver.findElement(By.css(".qm-tb-view.is-manuscript")).click();
    const block = await waitFor("the gaps' beat", async () => (await driver.findElements(By.css('.qm-ms [data-beat-key^="0:"]')))[0]);
    await (await button(driver, ".qm-ms-panel .bn-tab", "Tasks")).click();
    await (
      await waitFor("the gap's card", async () => (await driver.findElements(By.css('.qm-ms-panel .bn-card[data-note-id="pn-1-cccc"]')))[0])
    ).click();
    const field = await waitFor(
      "the replacement field",
      async () => (await driver.findElements(By.xpath(`//label[contains(., "The words that replace")]//input`)))[0],
    );
    await field.sendKeys("Wren");
    await (await button(driver, ".qm-ms-panel .bn-editor button", "Replace in manuscript")).click();
    await waitFor("the gap filled in the document", async () => (await textOf(block)).includes("Nobody crossed Wren twice."));
    await driver.findElement(By.css(".qm-ms-back")).click();
    await waitFor("the board again", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);

    const board = await save(driver, dirs, path);
    assert.match(board.notes[0], /data-gap-id="gap-c"[^>]*data-gap-filled="1"[^>]*>Wren</);
    assert.deepEqual(
      board.stickyNotes.map((n) => [n.id, n.done]),
      [
        ["pn-1-aaaa", false],
        ["pn-1-bbbb", false],
        ["pn-1-cccc", true],
      ],
    );
  });
});
