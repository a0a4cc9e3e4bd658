// Arcs on the scene cards in the real window: a question and a plant stored
// on a card show as its rows and in its footer counts; the Questions chooser
// of another card makes that card a step of the question; a phrase tagged in
// the Beat Writer as a new story question appears on its card and in Scene
// Context; Ctrl+S writes all of it into the project file.
import { strict as assert } from "node:assert";
import { statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { rightClickForTags, selectInEditor } from "../lib/tagging.mjs";
import { readProject, saveFinished, scrollIntoView, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "5b1e8d42-3c7a-4f19-a6d0-2e9c4b7f8a13";
const uid = (i) => `${BOARD_ID}-c${i}`;
const QUESTION = "sq-1700000000000-k2p9";
const PLANT = "pp-1700000000000-m4t1";
const PHRASE = "the letter nobody signed";

function project() {
  return {
    version: 2,
    containerId: "6c2f9e53-4d8b-4a2a-b7e1-3f0d5c8a9b24",
    savedAt: "2024-03-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "The Ferry",
        slotIds: [-1, -1, -1, null],
        slotUids: [uid(0), uid(1), uid(2), null],
        titles: ["The last crossing", "Landfall", "The harbour office", null],
        notes: ["<p>The engine thudded.</p>", "<p>Gulls.</p>", `<p>On the desk lay ${PHRASE}, folded twice.</p>`, null],
        sceneChars: [["Mara"], ["Tomas"], ["Mara", "Tomas"], null],
        slotChapterTags: ["Crossing", "Crossing", "Ashore", null],
        chapterTitles: ["Part One", null, null, null],
      },
    ],
    activeId: BOARD_ID,
    storyQuestions: [
      {
        id: QUESTION,
        text: "Who sank the ferry?",
        type: "central",
        status: "open",
        raisedAt: 0,
        stackIdx: null,
        cardUid: uid(0),
        boardId: BOARD_ID,
        stages: [],
        stageCardUids: null,
        answeredAt: null,
        endCardUid: null,
        notes: "",
        plannerIds: [BOARD_ID],
      },
    ],
    plantPayoffs: [
      {
        id: PLANT,
        name: "The brass compass",
        type: "object",
        status: "open",
        plantedAt: 0,
        stackIdx: null,
        cardUid: uid(0),
        boardId: BOARD_ID,
        appearances: [],
        stageCardUids: null,
        payoffAt: null,
        endCardUid: null,
        notes: "",
        plannerIds: [BOARD_ID],
      },
    ],
    knowledgeItems: [],
    savedBy: "1.11.7",
  };
}

const card = (slot) => `.qm-lane .qm-card-wrap[data-slot="${slot}"]`;
const textOf = (driver, css) => driver.executeScript(`return document.querySelector(arguments[0])?.textContent ?? ""`, css);

async function buttonIn(driver, css, label) {
  return scrollIntoView(driver, async () => {
    for (const b of await driver.findElements(By.css(`${css} button`))) if ((await b.getText()).trim() === label) return b;
    return null;
  });
}

async function popoverButton(driver, starts) {
  return waitFor(`"${starts}" in the tag popover`, async () => {
    for (const b of await driver.findElements(By.css(".qm-tag-popover button")))
      if ((await b.getText()).trim().startsWith(starts)) return b;
    return null;
  });
}

describe("arcs on the scene cards", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("shows a card's arcs, links another card from its chooser, tags prose as a new question, and saves", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);

    // The stored question and plant are the first card's rows and counts.
    await waitFor("the first card's question row", async () =>
      (await textOf(driver, `${card(0)} [data-arc-rows="sq"]`)).includes("Who sank the ferry?"),
    );
    assert.match(await textOf(driver, `${card(0)} [data-arc-rows="pp"]`), /The brass compass.*Object · Planted/);
    await buttonIn(driver, card(0), "1 Plant");
    await buttonIn(driver, card(0), "1 Question");
    assert.equal((await driver.findElements(By.css(`${card(1)} [data-arc-rows]`))).length, 0, "the second card carries no arc yet");

    // The second card's Questions chooser makes it a step of the question.
    await (await buttonIn(driver, card(1), "+ Question")).click();
    const row = await waitFor(
      "the question in the chooser",
      async () => (await driver.findElements(By.css(`.qm-arcchooser [data-arc-id="${QUESTION}"]`)))[0],
    );
    await (await row.findElement(By.xpath(".//button[normalize-space()='stage']"))).click();
    await waitFor("the step on the second card", async () =>
      (await textOf(driver, `${card(1)} [data-arc-rows="sq"]`)).includes("Who sank the ferry?"),
    );
    await waitFor("the second card's count", async () => (await textOf(driver, `${card(1)} .qm-card-foot`)).includes("1 Question"));
    await driver.executeScript(
      `document.querySelector(".qm-arcchooser input")?.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }))`,
    );
    await waitFor("the chooser closed", async () => (await driver.findElements(By.css(".qm-arcchooser"))).length === 0);

    // The link was one undo step: Ctrl+Z takes it back, and the chooser links the card again.
    await driver.executeScript("document.activeElement?.blur()");
    await pressKeys((await mainWindow(dirs)).id, "ctrl+z");
    await waitFor("the step undone", async () => (await driver.findElements(By.css(`${card(1)} [data-arc-rows]`))).length === 0);
    assert.match(await textOf(driver, `${card(0)} [data-arc-rows="sq"]`), /Who sank the ferry\?/, "the question itself stays");
    await (await buttonIn(driver, card(1), "+ Question")).click();
    const again = await waitFor(
      "the question in the chooser",
      async () => (await driver.findElements(By.css(`.qm-arcchooser [data-arc-id="${QUESTION}"]`)))[0],
    );
    await (await again.findElement(By.xpath(".//button[normalize-space()='stage']"))).click();
    await waitFor("linked again", async () => (await textOf(driver, `${card(1)} .qm-card-foot`)).includes("1 Question"));
    await driver.executeScript(
      `document.querySelector(".qm-arcchooser input")?.dispatchEvent(new KeyboardEvent("keydown", { key: "Escape", bubbles: true }))`,
    );
    await waitFor("the chooser closed", async () => (await driver.findElements(By.css(".qm-arcchooser"))).length === 0);

    // A phrase of the third card becomes a new story question through the tag popover.
    await openBeatWriter(driver, 2);
    const at = await selectInEditor(driver, PHRASE);
    assert.ok(at, "the phrase is in the prose");
    await rightClickForTags(driver, at);
    await (await popoverButton(driver, "Story Questions")).click();
    await (await popoverButton(driver, "+ New Story Question")).click();
    const field = await waitFor(
      "the new question's field",
      async () => (await driver.findElements(By.css(".qm-tag-popover input[type=text]")))[0],
    );
    // Typed as React hears it: the virtual keyboard drops Shift on some keys.
    await driver.executeScript(
      `Object.getOwnPropertyDescriptor(HTMLInputElement.prototype, "value").set.call(arguments[0], arguments[1]);
       arguments[0].dispatchEvent(new Event("input", { bubbles: true }));`,
      field,
      "Who wrote the letter?",
    );
    await (await popoverButton(driver, "Create & Tag")).click();
    await waitFor("the question marker in the prose", () =>
      driver.executeScript(
        `return [...document.querySelectorAll(".bw-editor span.beat-marker")].some((m) => m.dataset.bmType === "sq" && m.textContent === arguments[0])`,
        PHRASE,
      ),
    );
    await clickTool(driver, "Scene Context");
    await waitFor("the question in Scene Context", async () => (await textOf(driver, ".qm-scx")).includes("Who wrote the letter?"));
    await driver.findElement(By.css(".bw-close")).click();
    await waitFor("the Beat Writer closed", async () => (await driver.findElements(By.css(".bw-editor"))).length === 0);
    await waitFor("the new question on the third card", async () =>
      (await textOf(driver, `${card(2)} [data-arc-rows="sq"]`)).includes("Who wrote the letter?"),
    );

    const before = statSync(path).mtimeMs;
    await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before);
    await saveFinished(dirs, path);
    const file = readProject(path);
    const stored = file.storyQuestions.find((q) => q.id === QUESTION);
    assert.deepEqual(stored.stageCardUids, [uid(1)]);
    assert.deepEqual(stored.stages, [1]);
    assert.deepEqual(stored.stageBoardIds, [BOARD_ID]);
    const made = file.storyQuestions.find((q) => q.text === "Who wrote the letter?");
    assert.ok(made, "the new question is in the file");
    assert.match(made.id, /^sq-\d+-[0-9a-z]+$/);
    assert.equal(made.cardUid, uid(2));
    assert.equal(made.raisedAt, 2);
    assert.equal(made.boardId, BOARD_ID);
    assert.deepEqual(made.plannerIds, [BOARD_ID]);
    const html = file.planners.find((b) => b.id === BOARD_ID).notes[2];
    assert.match(html, new RegExp(`data-bm-type="sq" data-bm-id="${made.id}"[^>]*>${PHRASE}</span>`));
  });
});
