// The board as a writer uses it: a project handed over at launch, a new
// track with three scenes, a title and a synopsis typed on a card, a
// paragraph written in its Beat Writer, Ctrl+S, the file read back from disk,
// and the board drawn again after a restart.

import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject, makeDirs } from "../lib/app.mjs";
import { cardField, cardViewCell, openBeatWriter } from "../lib/board.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { readProject, saveFinished, scrollIntoView, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "7d4e2c10-0b8a-4f4e-8d53-3c2a9e1f6b70";

/** A small project written the way a writer's file looks: one track with one scene. */
function smallProject() {
  return {
    version: 2,
    containerId: "5b0c8f0e-6c1b-4d57-9a43-1f3f5d0c2a11",
    savedAt: "2023-11-02T08:15:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "The Winter Road",
        slotIds: [-1, null],
        slotUids: [`${BOARD_ID}-c0`, null],
        titles: ["Snow on the pass", null],
        notes: ["<p>The road closed behind them.</p>", null],
        chapterTitles: ["Part One", null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

async function cardsOfTrack(driver, title) {
  return driver.executeScript(
    `const lane = [...document.querySelectorAll(".qm-lane")].find((l) => l.querySelector(".qm-track-title")?.textContent === arguments[0]);
     return lane ? [...lane.querySelectorAll("[data-slot]")].map((el) => ({ slot: Number(el.dataset.slot), card: !!el.querySelector(".qm-card") })) : null;`,
    title,
  );
}

/** A long board: `tracks` tracks of `perTrack` scenes, each with a title, a synopsis, characters and prose. */
function longProject(tracks, perTrack) {
  const n = tracks * perTrack;
  const names = ["Mara", "Tomas", "The innkeeper", "Ilse", "Brother Anselm"];
  const at = (fn) => Array.from({ length: n }, (_, i) => fn(i));
  const board = {
    id: BOARD_ID,
    name: "Long Road",
    slotIds: at(() => -1),
    slotUids: at((i) => `${BOARD_ID}-c${i}`),
    titles: at((i) => `Scene ${i + 1}`),
    slotSynopses: at((i) => `Something happens on the road, the ${i + 1}th time, and nobody says it aloud.`),
    sceneChars: at((i) => [names[i % 5], names[(i + 2) % 5]]),
    statuses: at((i) => ["wip", "draft1", "draft2", null][i % 4]),
    notes: at((i) => `<p>Paragraph one of scene ${i + 1}.</p><p>And a second, shorter one.</p>`),
    chapterTitles: at((i) => (i % perTrack === 0 ? `Part ${i / perTrack + 1}` : null)),
  };
  return { version: 2, containerId: "3c1c2e3f-6c1b-4d57-9a43-1f3f5d0c2a33", planners: [board], activeId: BOARD_ID, savedBy: "1.11.7" };
}

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

describe("the board and the Beat Writer", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("keeps a new track, its scenes, a title, a synopsis and a paragraph through a save and a restart", async () => {
    let { app, dirs, path, driver } = await launchWithProject(running, smallProject(), "The Winter Road.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);

    // A new track from the Tracks popover, and three scenes on it.
    await driver.findElement(By.css(".qm-tb-tracks")).click();
    await (await waitFor("the Tracks popover", async () => (await driver.findElements(By.css(".qm-tp-new")))[0])).click();
    await waitFor("the new track", async () => (await cardsOfTrack(driver, "Track 2")) !== null);
    const lane = async () => (await driver.findElements(By.css(".qm-lane")))[1];
    const cardsOnTrack = async () => (await cardsOfTrack(driver, "Track 2")).filter((c) => c.card).length;
    for (let i = 0; i < 3; i++) {
      // The new lane scrolls into view and draws its cards (and adders) once it is near the view; a click lands where the adder
      // was when it was aimed, so it is aimed once the adder holds still.
      const adder = await scrollIntoView(driver, async () => (await (await lane()).findElements(By.css(".qm-add-card")))[0]);
      await adder.click();
      await waitFor(`scene ${i + 1} on the track`, async () => (await cardsOnTrack()) === i + 1);
    }
    const track = await cardsOfTrack(driver, "Track 2");
    const filled = track.filter((c) => c.card).map((c) => c.slot);
    assert.equal(filled.length, 3, JSON.stringify(track));
    const slot = filled[0];

    // A title and a synopsis on the first of them.
    const title = "The inn at dusk";
    const synopsis = "A fire, a suspicious welcome, and a room already made up.";
    const titleField = await cardField(driver, slot, "qm-card-title");
    await titleField.sendKeys(title);
    const synopsisField = await cardField(driver, slot, "qm-card-synopsis");
    await synopsisField.sendKeys(synopsis);
    await waitFor(
      "the typed title and synopsis",
      async () => (await titleField.getAttribute("value")) === title && (await synopsisField.getAttribute("value")) === synopsis,
    );

    // A paragraph in its Beat Writer; leaving the synopsis hands the card's fields to the board, and the Beat Writer opens on them.
    const editor = await openBeatWriter(driver, slot);
    await waitFor(
      "the Beat Writer on the card's title",
      async () => (await driver.findElement(By.css(".bw-title")).getAttribute("value")) === title,
    );
    const paragraph = "Tomas warmed his hands at the fire and did not take off his coat.";
    await editor.sendKeys(paragraph);
    await waitFor("the typed paragraph", async () => (await editor.getText()).trim() === paragraph);
    await driver.findElement(By.css(".bw-close")).click();
    await waitFor("the Beat Writer to close", async () => (await driver.findElements(By.css(".bw-editor"))).length === 0);

    // Ctrl+S through the menu's accelerator, as the writer presses it.
    const before = statSync(path).mtimeMs;
    const wid = (await mainWindow(dirs)).id;
    await pressKeys(wid, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before && readProject(path).savedAt !== "2023-11-02T08:15:00.000Z");
    await saveFinished(dirs, path);

    const saved = readProject(path);
    const board = saved.planners.find((b) => b.id === BOARD_ID);
    const titles = board.chapterTitles;
    const start = titles.indexOf("Track 2");
    assert.ok(start > 0, JSON.stringify(titles));
    assert.equal(slot >= start, true);
    assert.equal(board.titles[slot], title);
    assert.equal(board.slotSynopses[slot], synopsis);
    assert.equal(board.slotIds[slot], -1);
    const note = /^<span data-beat-id="([0-9a-f-]{36})" style="display:none"><\/span>(.*)$/s.exec(board.notes[slot]);
    assert.ok(note, board.notes[slot]);
    assert.equal(note[2], `<p>${paragraph}</p>`);
    // The three new scenes are Blank Scene Cards of the new track; the old scene and its prose are untouched.
    assert.deepEqual(
      filled.map((s) => board.slotIds[s]),
      [-1, -1, -1],
    );
    assert.equal(board.titles[0], "Snow on the pass");
    assert.equal(board.notes[0], "<p>The road closed behind them.</p>");

    // After a restart the file opens and shows what was typed. Quitting waits for the first copy to exit (and stops it if it
    // stays), so its lock is stale when the second starts.
    await app.quit({ keepDirs: true });
    running.pop();
    app = await launchApp({ args: [path], dirs });
    running.push(app);
    await waitFor("the board again", async () => (await cardsOfTrack(app.driver, "Track 2"))?.some((c) => c.slot === slot && c.card));
    const again = await app.driver.executeScript(
      `const el = document.querySelector('[data-slot="${slot}"]');
       return { title: el.querySelector(".qm-card-title").value, synopsis: el.querySelector(".qm-card-synopsis").value };`,
    );
    assert.deepEqual(again, { title, synopsis });
    await openBeatWriter(app.driver, slot);
    const text = await waitFor("the prose", async () => {
      const t = await app.driver.executeScript(`return document.querySelector(".bw-editor")?.innerText.trim()`);
      return t || null;
    });
    assert.equal(text, paragraph);
  });

  // Measured, not asserted: the figures go to the test log.
  it("measures the first paint of a 1,500-slot board and key-to-screen in a 10,000-word beat", async () => {
    const dirs = makeDirs();
    const path = join(dirs.home, "Long Road.qlmr");
    const project = longProject(10, 150);
    const words = Array.from({ length: 10000 }, (_, i) => ["the", "road", "was", "long", "and", "white", "with", "snow"][i % 8]);
    const paragraphs = [];
    for (let i = 0; i < words.length; i += 100) paragraphs.push(`<p>${words.slice(i, i + 100).join(" ")}.</p>`);
    project.planners[0].notes[0] = paragraphs.join("");
    writeFileSync(path, JSON.stringify(project));
    const app = await launchApp({ args: [path], dirs });
    running.push(app);
    const { driver } = app;
    // The page marks the frame that first shows the board; its time counts from the page's start.
    await waitFor("the long board", async () => (await driver.findElements(By.css(".qm-lane"))).length === 10, 30000);
    const firstPaint = await waitFor("the first paint", () =>
      driver.executeScript(`return performance.getEntriesByName("qm-board-first-paint")[0]?.startTime ?? null`),
    );

    // Every drawn card drawn again: a card height chosen in the card-view popover.
    const redraws = [];
    for (let i = 0; i < 6; i++) {
      const cell = await cardViewCell(driver, ["mini", "compact", "full"][i % 3]);
      redraws.push(
        await driver.executeAsyncScript(
          `const done = arguments[arguments.length - 1];
           const t0 = performance.now();
           arguments[0].click();
           requestAnimationFrame(() => setTimeout(() => done(performance.now() - t0), 0));`,
          cell,
        ),
      );
    }

    // Key to screen in the Beat Writer: from the key's event to the frame after its input.
    const editor = await openBeatWriter(driver, 0);
    await driver.executeScript(`
      const ed = document.querySelector(".bw-editor");
      window.__qmKeys = [];
      window.__qmInputs = 0;
      let t0 = 0;
      ed.addEventListener("keydown", (e) => { t0 = e.timeStamp; }, true);
      ed.addEventListener("input", () => {
        const start = t0;
        window.__qmInputs++;
        requestAnimationFrame(() => setTimeout(() => window.__qmKeys.push(performance.now() - start), 0));
      });`);
    await editor.sendKeys(" ");
    const wid = (await mainWindow(dirs)).id;
    // Every typed key has reached the text, and the frame after each input has been measured.
    const typed = (text) =>
      waitFor(`"${text.slice(0, 20)}…" typed and measured`, () =>
        driver.executeScript(
          `return document.querySelector(".bw-editor").textContent.replace(/\u00a0/g, " ").includes(arguments[0]) && window.__qmKeys.length === window.__qmInputs`,
          text,
        ),
      );
    // A quick typist's pace, a key every 90 ms, after a few words that settle the window's focus.
    execFileSync("xdotool", ["windowfocus", "--sync", wid]);
    execFileSync("xdotool", ["type", "--delay", "90", " and then"]);
    await typed(" and then");
    await driver.executeScript("window.__qmKeys = []; window.__qmInputs = 0");
    const sentence = " and the wind came down off the pass like a hand pressing the valley flat".repeat(2);
    execFileSync("xdotool", ["type", "--delay", "90", sentence]);
    await typed(sentence);
    const keys = (await driver.executeScript("return window.__qmKeys")).sort((a, b) => a - b);
    const sortedRedraws = [...redraws].sort((a, b) => a - b);
    console.log(
      `# board of 1,500 slots: first paint ${firstPaint.toFixed(0)} ms after the page started (file read, opened and drawn); redraw of every drawn card median ${quantile(sortedRedraws, 0.5).toFixed(1)} ms`,
    );
    console.log(
      `# Beat Writer with 10,000 words: key to screen median ${quantile(keys, 0.5).toFixed(1)} ms, p99 ${quantile(keys, 0.99).toFixed(1)} ms over ${keys.length} keys`,
    );
    assert.ok(keys.length > 50, "keys were measured");
  });
});
