// The Manuscript view as a writer uses it: the toolbar's view switch opens
// the board's prose in chapter order, a sentence typed into a beat in Edit
// mode reaches its card (seen in the Beat Writer and in the saved file), and
// Pages lays the book out as printed pages.
import { strict as assert } from "node:assert";
import { statSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { waitFor, readProject } from "../lib/wait.mjs";

const BOARD_ID = "3e1f6a20-5c2b-4b7e-9d41-7a0c2b9e8f31";

/** Two chapters of two scenes each; the chapter order puts "The Ferry" first although its scenes come later on the board. */
function twoChapters() {
  return {
    version: 2,
    containerId: "8c2d4e6f-1a3b-4c5d-8e9f-0a1b2c3d4e5f",
    savedAt: "2024-03-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "Low Water",
        slotIds: [-1, -1, -1, -1, null],
        slotUids: [0, 1, 2, 3].map((i) => `${BOARD_ID}-c${i}`).concat([null]),
        titles: ["The bridge", "The toll", "The ferry", "The far bank", null],
        notes: [
          "<p>The bridge was out.</p>",
          "<p>The toll keeper wanted coins they did not have.</p>",
          "<p>The ferryman asked no questions.</p>",
          "<p>On the far bank the road went on.</p>",
          null,
        ],
        chapterTitles: ["Track 1", null, null, null, null],
        slotChapterTags: ["The Bridge", "The Bridge", "The Ferry", "The Ferry", null],
        chapterOrder: ["The Ferry", "The Bridge"],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

describe("the Manuscript view", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("shows the chapters in their order, and an edit there reaches the card and the file", async () => {
    const { app, dirs, path, driver } = await launchWithProject(running, twoChapters(), "Low Water.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);

    await driver.findElement(By.css(".qm-tb-view.is-manuscript")).click();
    await waitFor("the manuscript", async () => (await driver.findElements(By.css(".qm-ms [data-beat-key]"))).length === 4);
    const order = await driver.executeScript(
      `return [...document.querySelectorAll(".qm-ms [data-beat-key]")].map((el) => el.dataset.beatKey);`,
    );
    // The Ferry's two scenes (slots 2 and 3) come before The Bridge's.
    assert.deepEqual(order.map((k) => k.split(":")[0]), ["2", "3", "0", "1"]);

    // Edit mode, and a sentence typed at the end of the toll keeper's beat.
    const editButton = await driver.findElement(By.xpath("//div[@aria-label='Mode']/button[normalize-space()='Edit']"));
    await editButton.click();
    const beat = await waitFor("an editable beat", async () => {
      const el = await driver.findElement(By.css('.qm-ms [data-beat-key^="1:"]'));
      return (await el.getAttribute("contenteditable")) === "true" ? el : null;
    });
    await driver.executeScript(
      `const el = arguments[0]; el.focus();
       const r = document.createRange(); r.selectNodeContents(el); r.collapse(false);
       const s = getSelection(); s.removeAllRanges(); s.addRange(r);`,
      beat,
    );
    const added = " They paid him in stories.";
    await beat.sendKeys(added);
    await waitFor("the typed sentence", async () => (await beat.getText()).includes(added.trim()));

    // Back on the board (leaving the view hands its edits to the cards), the card's prose carries the sentence.
    await driver.findElement(By.css(".qm-ms-back")).click();
    await waitFor("the board again", async () => (await driver.findElements(By.css(".qm-ms"))).length === 0);
    const editor = await openBeatWriter(driver, 1);
    await waitFor("the edited prose", async () => (await editor.getText()).includes("They paid him in stories."));
    await driver.findElement(By.css(".bw-close")).click();

    const before = statSync(path).mtimeMs;
    const wid = (await mainWindow(dirs)).id;
    await pressKeys(wid, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before && readProject(path).savedAt !== "2024-03-01T09:00:00.000Z");
    const board = readProject(path).planners[0];
    assert.match(board.notes[1], /<p>The toll keeper wanted coins they did not have\.\s*They paid him in stories\.<\/p>$/);
    // The other beats keep their prose; the view settles a beat id on every beat it shows.
    const prose = (note) => note.replace(/^<span data-beat-id="[0-9a-f-]{36}" style="display:none"><\/span>/, "");
    assert.equal(prose(board.notes[0]), "<p>The bridge was out.</p>");
    assert.equal(prose(board.notes[2]), "<p>The ferryman asked no questions.</p>");
  });

  it("lays the book out as pages, and a click on a passage opens it for editing", async () => {
    const { app, dirs, path, driver } = await launchWithProject(running, twoChapters(), "Low Water.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await driver.findElement(By.css(".qm-tb-view.is-manuscript")).click();
    const pages = await waitFor("the Pages mode", async () => {
      const found = await driver.findElements(By.xpath("//div[@aria-label='Mode']/button[normalize-space()='Pages']"));
      return found[0] ?? null;
    });
    await pages.click();
    // The pages frame shares the page's origin; its laid-out pages are read from the page around it.
    const laidOut = await waitFor(
      "the laid-out pages",
      () =>
        driver.executeScript(
          `const doc = document.querySelector(".qm-ms iframe")?.contentDocument;
           const pages = doc ? doc.querySelectorAll(".pagedjs_page").length : 0;
           const text = doc?.body?.innerText ?? "";
           return pages > 0 && text.includes("toll keeper") ? { pages, text } : null;`,
        ),
      30000,
    );
    const { pages: count, text } = laidOut;
    assert.ok(count >= 2, `${count} pages`);

    // A click on a passage opens Edit mode at its beat.
    await driver.executeScript(
      `const doc = document.querySelector(".qm-ms iframe").contentDocument;
       const p = [...doc.querySelectorAll("[data-beat]")].find((el) => el.textContent.includes("toll keeper"));
       p.scrollIntoView({ block: "center" });
       const box = p.getBoundingClientRect();
       p.dispatchEvent(new MouseEvent("click", { bubbles: true, clientX: box.left + 4, clientY: box.top + 4 }));`,
    );
    await waitFor("Edit mode", async () => {
      const edit = await driver.findElement(By.xpath("//div[@aria-label='Mode']/button[normalize-space()='Edit']"));
      return (await edit.getAttribute("aria-pressed")) === "true";
    });
    const editable = await driver.findElement(By.css('.qm-ms [data-beat-key="1:-1"]'));
    assert.equal(await editable.getAttribute("contenteditable"), "true");

    // Back to the board, as a writer leaves the view.
    await driver.findElement(By.css(".qm-ms-back")).click();
    assert.match(text, /The ferryman asked no questions\./);
    assert.ok(text.indexOf("The ferryman") < text.indexOf("The bridge was out"), "chapter order");
  });
});
