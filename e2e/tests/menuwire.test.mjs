// The board edits of the Add and File menus chosen from the real menu bar
// (their accelerators, or the menu opened with F10 and walked with the
// keys), each seen in the project file after Ctrl+S; and Edit ▸ Clean Up
// Titles, taken back whole by one Ctrl+Z.
import { strict as assert } from "node:assert";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { filesUnder, readProject, scrollIntoView, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "8d3b2f6a-1c4e-4a7b-9e05-6f2c7a1d9b34";
const CONTAINER = "0c7e4a19-5b2d-4f83-a6e1-9d4b3c2f7e58";

/** Two tracks: "Part One" with two scenes, "Part Two" with one; each ends in the empty slot every track keeps. */
function winterRoad({ titles, chapters = titles.map(() => null), extra = {} }) {
  return {
    version: 2,
    containerId: CONTAINER,
    savedAt: "2024-02-11T09:30:00.000Z",
    savedBy: "1.11.7",
    planners: [
      {
        id: BOARD_ID,
        name: "The Winter Road",
        slotIds: titles.map((t) => (t === null ? null : -1)),
        slotUids: titles.map((t, i) => (t === null ? null : `${BOARD_ID}-c${i}`)),
        titles,
        notes: titles.map(() => null),
        chapterTitles: ["Part One", null, null, "Part Two", null, null],
        slotChapterTags: chapters,
      },
    ],
    activeId: BOARD_ID,
    ...extra,
  };
}

const ROAD = ["Snow on the pass", "The border post", null, "A knock at night", null, null];

const savedBoard = (path) => readProject(path).planners.find((b) => b.id === BOARD_ID) ?? readProject(path).planners[0];
const trackTitles = (board) => (board.chapterTitles ?? []).filter((t) => typeof t === "string");
const slotOf = (board, title) => (board.titles ?? []).indexOf(title);
const filled = (board) => board.slotIds.filter((k) => k !== null).length;

/** Takes the focus out of any text field, so the menu's keys reach the board. */
const blur = (driver) => driver.executeScript("document.activeElement?.blur?.()");

/** Selects the card titled `title` as a press on it does. */
async function selectCard(driver, title) {
  const find = async () => {
    for (const el of await driver.findElements(By.css(".qm-lane [data-slot] .qm-card-title"))) {
      if ((await el.getAttribute("value")) === title) return el;
    }
    throw new Error(`no card titled "${title}"`);
  };
  await (await scrollIntoView(driver, find)).click();
  await blur(driver);
}

/** Clicks the button of the question over the page. */
async function answer(driver, label) {
  const button = await waitFor(
    `the "${label}" button`,
    async () => (await driver.findElements(By.xpath(`//button[normalize-space()='${label}']`)))[0],
  );
  await button.click();
}

// F10 opens the bar with no item selected; Up then selects a menu's last item. File ends in Clear Track, Clear All.
const CLEAR_ALL_KEYS = ["F10", "Right", "Up", "Return"];
const CLEAR_TRACK_KEYS = ["F10", "Right", "Up", "Up", "Return"];

describe("the board edits from the menu bar", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  // One project taken through every case in turn: each starts from the board the one before left.
  const CASES = [
    {
      action: "addTrack",
      keys: ["ctrl+alt+t"],
      done: (b, was) => trackTitles(b).length === trackTitles(was).length + 1,
    },
    {
      action: "addBeatBefore",
      select: "The border post",
      keys: ["ctrl+alt+Left"],
      done: (b, was) =>
        slotOf(b, "The border post") === slotOf(was, "The border post") + 1 && b.slotIds[slotOf(was, "The border post")] !== null,
    },
    {
      action: "addBeatAfter",
      select: "Snow on the pass",
      keys: ["ctrl+alt+Right"],
      done: (b, was) =>
        filled(b) === filled(was) + 1 && b.slotIds[1] !== null && slotOf(b, "The border post") === slotOf(was, "The border post") + 1,
    },
    {
      action: "addBeatToStack",
      select: "Snow on the pass",
      keys: ["ctrl+alt+s"],
      done: (b) => (b.slotStacks?.[slotOf(b, "Snow on the pass")] ?? []).length === 1,
    },
    {
      action: "clearTrack",
      select: "A knock at night",
      keys: CLEAR_TRACK_KEYS,
      answer: "Clear track",
      backup: /--clear-track--Part Two\.qlmr$/,
      done: (b) => slotOf(b, "A knock at night") < 0 && slotOf(b, "Snow on the pass") === 0 && trackTitles(b).includes("Part Two"),
    },
    {
      action: "clearAll",
      keys: CLEAR_ALL_KEYS,
      answer: "Start fresh",
      backup: /--clear-all\.qlmr$/,
      done: (b) => !(b.titles ?? []).some((t) => typeof t === "string" && t !== "") && !trackTitles(b).includes("Part One"),
    },
  ];

  it("reaches each board command from the menu", async () => {
    const { dirs, path, driver } = await launchWithProject(running, winterRoad({ titles: ROAD }), "The Winter Road.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    const wid = (await mainWindow(dirs)).id;
    let was = savedBoard(path);
    for (const c of CASES) {
      if (c.select) await selectCard(driver, c.select);
      else await blur(driver);
      await pressKeys(wid, ...c.keys);
      if (c.answer) await answer(driver, c.answer);
      const board = await waitFor(`${c.action} in the saved project`, async () => {
        await blur(driver);
        await pressKeys(wid, "ctrl+s");
        const b = savedBoard(path);
        return c.done(b, was) ? b : null;
      });
      // A clear keeps a tagged copy of the project as it was, for Restore Earlier Version.
      if (c.backup) assert.ok(filesUnder(join(dirs.appData, "Backups")).some((f) => c.backup.test(f)), `${c.action} kept its backup`);
      if (c.action === "clearAll") assert.equal(readProject(path).planners.length, 1, "Start Fresh leaves one board");
      was = board;
    }
  });
});

describe("Clean Up Titles from the Edit menu", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("gives every title and chapter Title Case, and one Ctrl+Z takes all of it back", async () => {
    const titles = ["snow on the pass", "the border post", null, "a knock at night", null, null];
    const chapters = ["the pass", "THE PASS", null, "night falls", null, null];
    const project = winterRoad({ titles, chapters, extra: { chapterActMap: { "the pass": "Act 2" } } });
    project.planners[0].chapterOrder = ["the pass", "THE PASS", "night falls"];
    const { dirs, path, driver } = await launchWithProject(running, project, "The Winter Road.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    const wid = (await mainWindow(dirs)).id;
    await blur(driver);

    // Edit ▸ Clean Up Titles (the next-to-last item) ▸ Title Case (its fourth).
    await pressKeys(wid, "F10", "Right", "Right", "Up", "Up", "Right", "Down", "Down", "Down", "Return");
    const cleaned = await waitFor("the cleaned titles saved", async () => {
      await pressKeys(wid, "ctrl+s");
      const b = savedBoard(path);
      return b.titles[0] === "Snow on the Pass" ? readProject(path) : null;
    });
    const board = cleaned.planners[0];
    assert.deepEqual(board.titles.slice(0, 4), ["Snow on the Pass", "The Border Post", null, "A Knock at Night"]);
    assert.deepEqual(board.slotChapterTags.slice(0, 4), ["The Pass", "The Pass", null, "Night Falls"]);
    assert.deepEqual(board.chapterOrder, ["The Pass", "Night Falls"]);
    assert.equal(cleaned.chapterActMap["The Pass"], "Act 2", "the renamed chapter keeps its act");

    await blur(driver);
    await pressKeys(wid, "ctrl+z");
    const restored = await waitFor("one undo saved", async () => {
      await pressKeys(wid, "ctrl+s");
      const b = savedBoard(path);
      return b.titles[0] === "snow on the pass" ? readProject(path) : null;
    });
    const back = restored.planners[0];
    assert.deepEqual(back.titles.slice(0, 4), titles.slice(0, 4));
    assert.deepEqual(back.slotChapterTags.slice(0, 4), chapters.slice(0, 4));
    assert.deepEqual(back.chapterOrder, ["the pass", "THE PASS", "night falls"]);
    assert.equal(restored.chapterActMap["The Pass"], undefined, "the act map is as it was");
  });
});
