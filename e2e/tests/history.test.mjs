// The board's two safety nets as a writer meets them: structural edits
// (scenes added, a card deleted) taken back one at a time with Ctrl+Z, the
// Revision History list filling once the board settles, and an earlier
// revision restored with its cards. Also the Chapters view of a board whose
// cards carry chapters.
import { strict as assert } from "node:assert";
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { scrollIntoView, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "2f6b9c1e-3a4d-4e8f-9b2a-7c5d1e0f3a42";

/** One track of three scenes, the first two in chapter "The Pass", the third in "Night". */
function chapterProject() {
  const titles = ["Snow on the pass", "The border post", "A knock at night", null];
  return {
    version: 2,
    containerId: "6e2d4f10-7b3c-4a59-8e21-0c9f5d3b2a77",
    savedAt: "2024-02-11T09:30:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "The Winter Road",
        slotIds: titles.map((t) => (t === null ? null : -1)),
        slotUids: titles.map((t, i) => (t === null ? null : `${BOARD_ID}-c${i}`)),
        titles,
        notes: ["<p>The road closed behind them.</p>", null, null, null],
        chapterTitles: ["Part One", null, null, null],
        slotChapterTags: ["The Pass", "The Pass", "Night", null],
        chapterOrder: ["The Pass", "Night"],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

/** The titles of the cards on the board in slot order ("_" for an empty slot). */
async function boardTitles(driver) {
  return driver.executeScript(
    `return [...document.querySelectorAll(".qm-lane [data-slot]")].map((el) => {
       const t = el.querySelector(".qm-card-title");
       return t ? (t.value || "·") : "_";
     }).join(" ");`,
  );
}

/** Takes the focus out of any text field, so Ctrl+Z reaches the board. */
async function blur(driver) {
  await driver.executeScript("document.activeElement && document.activeElement.blur && document.activeElement.blur()");
}

function historyFiles(dir) {
  const out = [];
  const walk = (d) => {
    if (!existsSync(d)) return;
    for (const e of readdirSync(d, { withFileTypes: true })) {
      if (e.isDirectory()) walk(join(d, e.name));
      else if (/^qm-history-v1-.*\.json$/.test(e.name)) out.push(join(d, e.name));
    }
  };
  walk(dir);
  return out;
}

/** The board's revisions as its history file holds them, oldest first, each as `boardTitles` shows a board. */
function revisions(dir) {
  const [file] = historyFiles(dir);
  if (!file) return [];
  return JSON.parse(readFileSync(file, "utf8")).map((r) => r.slotIds.map((id, i) => (id === null ? "_" : r.titles[i] || "·")).join(" "));
}

/** Waits until the newest revision in the history file is the board as it is drawn now, and gives that board. */
function boardRevised(driver, dir, what) {
  return waitFor(what, async () => {
    const now = await boardTitles(driver);
    const newest = revisions(dir).at(-1);
    if (newest !== now) throw new Error(`the board shows "${now}", the newest revision "${newest}"`);
    return now;
  });
}

/** Adds a scene with the first lane's adder and waits for the board to show it. */
async function addScene(driver) {
  const before = await boardTitles(driver);
  await (await scrollIntoView(driver, () => driver.findElement(By.css(".qm-lane .qm-add-card")))).click();
  return waitFor("the new scene", async () => {
    const now = await boardTitles(driver);
    return now !== before && now;
  });
}

/** Deletes the card at slot 1, "The border post", answering the question when one is asked. */
async function deleteBorderPost(driver) {
  const del = await driver.findElement(By.css('[data-slot="1"] [aria-label="Delete from track"]'));
  await driver.executeScript("arguments[0].click()", del);
  const gone = async () => !(await boardTitles(driver)).includes("The border post");
  const question = await waitFor("the card to go, or the question before", async () => {
    const buttons = await driver.findElements(By.xpath("//button[normalize-space()='Delete the card']"));
    return buttons[0] ?? (await gone());
  });
  if (question !== true) await question.click();
  await waitFor("the card to go", gone);
  return boardTitles(driver);
}

describe("undo and the revision history", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("Ctrl+Z takes back structural edits one at a time, and a restored revision brings its cards back", async () => {
    const { app, dirs, path, driver } = await launchWithProject(running, chapterProject(), "The Winter Road.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    // The board as opened settles into its first revision.
    const start = await boardRevised(driver, dirs.appData, "the first revision");
    assert.ok(start.startsWith("Snow on the pass The border post A knock at night"), start);

    // Two scenes added, then a card deleted: three structural edits.
    const steps = [start];
    for (let i = 0; i < 2; i++) steps.push(await addScene(driver));
    steps.push(await deleteBorderPost(driver));

    // Each Ctrl+Z takes back exactly one edit.
    const wid = (await mainWindow(dirs)).id;
    for (let i = steps.length - 2; i >= 0; i--) {
      await blur(driver);
      await pressKeys(wid, "ctrl+z");
      await waitFor(`undo back to step ${i}`, async () => (await boardTitles(driver)) === steps[i], 5000);
    }

    // The same three edits again; after 1.5 s without change the board as it stands is the newest revision.
    for (let i = 0; i < 2; i++) await addScene(driver);
    await deleteBorderPost(driver);
    await boardRevised(driver, dirs.appData, "the revision of the edited board");

    await driver.findElement(By.css('[aria-label="Revision History"]')).click();
    const labels = await waitFor("revision entries", async () => {
      const l = await driver.executeScript(`return [...document.querySelectorAll(".qm-history-label")].map((e) => e.textContent)`);
      return l.length >= 2 ? l : null;
    });
    assert.equal(labels[labels.length - 1], "Initial snapshot", JSON.stringify(labels));
    const ages = await driver.executeScript(`return [...document.querySelectorAll(".qm-history-age")].map((e) => e.textContent)`);
    assert.ok(ages.every((a) => a === "Just now"), JSON.stringify(ages));
    // The history is kept beside the application's data, one file per board.
    await waitFor("the history file", () => historyFiles(dirs.appData).length > 0, 5000);

    // Restoring the first revision brings the deleted card back.
    const restores = await driver.findElements(By.css(".qm-history-restore"));
    await driver.executeScript("arguments[0].click()", restores[restores.length - 1]);
    await waitFor("the list to close", async () => (await driver.findElements(By.css(".qm-history"))).length === 0, 5000);
    const restored = await waitFor("the restored card", async () => {
      const t = await boardTitles(driver);
      return t.includes("The border post") ? t : null;
    });
    assert.ok(restored.startsWith("Snow on the pass The border post A knock at night"), restored);
  });

  it("the Chapters view shows the board's chapters with their scenes", async () => {
    const { app, dirs, path, driver } = await launchWithProject(running, chapterProject(), "The Winter Road.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    await driver.findElement(By.css(".qm-tb-view.is-group")).click();
    const chapters = await waitFor("the chapters", async () => {
      const c = await driver.executeScript(
        `return [...document.querySelectorAll(".qm-chapter")].map((b) => ({
           name: b.querySelector(".qm-chapter-name")?.textContent,
           count: b.querySelector(".qm-chapter-count")?.textContent,
           scenes: [...b.querySelectorAll(".qm-chapter-scene-title")].map((t) => t.textContent),
         }))`,
      );
      return c.length > 0 ? c : null;
    });
    assert.deepEqual(
      chapters.map((c) => [c.name, c.count]),
      [
        ["The Pass", "×2 scenes"],
        ["Night", "×1 scene"],
      ],
    );
    // A chapter of several scenes is drawn collapsed on its first card until it is expanded.
    assert.deepEqual(chapters[0].scenes, ["Snow on the pass"]);
    assert.deepEqual(chapters[1].scenes, ["A knock at night"]);
    await driver.executeScript(
      `const b = [...document.querySelectorAll(".qm-chapter")].find((x) => x.querySelector(".qm-chapter-name")?.textContent === "The Pass");
       [...b.querySelectorAll("button")].find((x) => x.textContent === "Expand").click();`,
    );
    const expanded = await waitFor("the expanded chapter", async () => {
      const s = await driver.executeScript(
        `const b = [...document.querySelectorAll(".qm-chapter")].find((x) => x.querySelector(".qm-chapter-name")?.textContent === "The Pass");
         return [...b.querySelectorAll(".qm-chapter-scene-title")].map((t) => t.textContent);`,
      );
      return s.length === 2 ? s : null;
    });
    assert.deepEqual(expanded, ["Snow on the pass", "The border post"]);
    assert.equal(await driver.executeScript(`return document.querySelector(".qm-pool-count")?.textContent`), "0 unassigned");
  });
});
