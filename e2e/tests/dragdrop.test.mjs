// Drag and drop on the board with the real pointer: a scene dragged to
// another track, a scene dragged onto another card (into its stack) and a
// scene dragged into the gap before a card; then Ctrl+S and the file read
// back from disk: every per-slot array still has one entry per slot, and
// each card's title, synopsis and chapter moved together.
import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { readFileSync, statSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { compactCards } from "../lib/board.mjs";
import { drag, pageOrigin, pointOf } from "../lib/drag.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { waitFor } from "../lib/wait.mjs";

const BOARD_ID = "2f6a1c44-8e0b-4b7e-9a51-7c3d2e1f0a90";

// The per-slot arrays a board record may hold: each has one entry per slot.
const PER_SLOT = [
  "slotIds", "slotUids", "slotStacks", "stackUids", "notes", "titles", "statuses", "beatDescs", "sceneColors",
  "scenePurposes", "sceneChars", "slotLocations", "slotCharMotivations", "slotPovChars", "slotChapterTags",
  "slotWordCounts", "slotPhotos", "slotSynopses", "slotModes", "slotActTags", "slotSwt", "slotDates",
  "slotDateValues", "stackTitles", "stackNotes", "stackStatuses", "stackChars", "stackColors", "stackLocations",
  "stackPovChars", "stackChapterTags", "stackChapterExclude", "stackWordCounts", "stackPhotos", "stackModes",
  "stackActTags", "stackDateValues", "stackSynopses", "stackBeatDescs", "stackDates", "chapterTitles",
];

// Two tracks; every card has its own title, synopsis and (for some) chapter, so a field left behind shows.
const SCENES = [
  { track: "Part One", title: "Arrival", synopsis: "They reach the pass at dusk.", chapter: "The Coat" },
  { title: "Border", synopsis: "A guard who knows her name.", chapter: "The Coat", chars: ["Mara"] },
  { title: "Ditch", synopsis: "The cart slides off the road.", stack: [{ title: "Papers", synopsis: "Forged, and badly." }] },
  {},
  { track: "Part Two", title: "Crossing", synopsis: "The river is higher than they thought.", chapter: "Ledger" },
  { title: "Evening", synopsis: "Nobody speaks at supper." },
  {},
];

function project() {
  const at = (fn) => SCENES.map(fn);
  const board = {
    id: BOARD_ID,
    name: "The Crossing",
    slotIds: at((s) => (s.title ? -1 : null)),
    slotUids: at((s, i) => (s.title ? `${BOARD_ID}-c${i}` : null)),
    titles: at((s) => s.title ?? null),
    slotSynopses: at((s) => s.synopsis ?? null),
    slotChapterTags: at((s) => s.chapter ?? null),
    sceneChars: at((s) => s.chars ?? null),
    chapterTitles: at((s) => s.track ?? null),
    chapterOrder: ["The Coat", "Ledger"],
    slotStacks: at((s) => (s.stack ? s.stack.map(() => -1) : null)),
    stackUids: at((s, i) => (s.stack ? s.stack.map((_, j) => `${BOARD_ID}-s${i}-${j}`) : null)),
    stackTitles: at((s) => (s.stack ? s.stack.map((c) => c.title) : null)),
    stackSynopses: at((s) => (s.stack ? s.stack.map((c) => c.synopsis) : null)),
  };
  return { version: 2, containerId: "6e2d9b1a-6c1b-4d57-9a43-1f3f5d0c2a44", planners: [board], activeId: BOARD_ID, savedBy: "1.11.7" };
}

const uidOf = (i) => `${BOARD_ID}-c${i}`;

/** Where each card of the page's board is: uid → {slot, stack}. */
async function places(driver) {
  return driver.executeScript(`
    const out = {};
    for (const el of document.querySelectorAll("[data-drop-slot]")) {
      const title = el.querySelector(".qm-card-title")?.value ?? null;
      if (title !== null) out[title] = { slot: Number(el.dataset.dropSlot), stack: null };
    }
    for (const el of document.querySelectorAll("[data-stack]")) {
      out[el.querySelector(".qm-sc-title")?.value ?? ""] = { slot: Number(el.dataset.slot), stack: Number(el.dataset.stack) };
    }
    return out;`);
}

function trackOf(board, slot) {
  for (let i = slot; i >= 0; i--) if (typeof board.chapterTitles[i] === "string") return board.chapterTitles[i];
  return null;
}

describe("drag and drop on the board", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("moves scenes to another track, into a stack and into a gap, and every field moves with its card", async () => {
    const { app, dirs, path, driver } = await launchWithProject(running, project(), "The Crossing.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css("[data-drop-slot]"))).length >= 7);
    // Compact cards keep both lanes on the screen.
    await compactCards(driver);
    await waitFor("compact cards", async () => (await driver.findElements(By.css(".qm-card-compact"))).length >= 5);
    const wid = (await mainWindow(dirs)).id;
    execFileSync("xdotool", ["windowfocus", "--sync", wid]);
    const origin = await pageOrigin(driver, wid);

    // 1. "Border" (slot 1, Part One) onto the empty slot at the end of Part Two.
    // The target first: bringing it into view may scroll the board under the source.
    const t1 = await pointOf(driver, '[data-drop-slot="6"] .qm-empty-head');
    const f1 = await pointOf(driver, '[data-drop-slot="1"] .qm-card-label');
    await drag(origin, f1, t1);
    await waitFor("Border in Part Two", async () => (await places(driver)).Border?.slot === 6);

    // 2. "Evening" (slot 5) onto "Ditch" (slot 2): it joins Ditch's stack.
    await drag(origin, await pointOf(driver, '[data-drop-slot="5"] .qm-card-label'), await pointOf(driver, '[data-drop-slot="2"] .qm-card-label'));
    await waitFor("Evening stacked under Ditch", async () =>
      driver.executeScript(`return document.querySelector('[data-drop-slot="2"] .qm-stack-count')?.textContent.includes("3")`),
    );

    // 3. "Crossing" (slot 4, the first of Part Two) into the gap before "Ditch".
    const ditch = await driver.executeScript(`const b = document.querySelector('[data-drop-slot="2"]').getBoundingClientRect(); return { x: b.left - 7, y: b.top + Math.min(60, b.height / 2) };`);
    await drag(origin, await pointOf(driver, '[data-drop-slot="4"] .qm-card-label'), ditch);
    await waitFor("Crossing before Ditch", async () => {
      const p = await places(driver);
      return p.Crossing && p.Ditch && p.Crossing.slot + 1 === p.Ditch.slot;
    });

    // 4. "Evening" pulled out of Ditch's stack viewer onto the empty slot before Crossing.
    await driver.findElement(By.css(`[data-drop-slot="${(await places(driver)).Ditch.slot}"] [title="See the 3 cards in this stack"]`)).click();
    await waitFor("the stack viewer", async () => (await driver.findElements(By.css(".qm-sv-col"))).length === 3);
    const panel = await driver.executeScript(`const b = document.querySelector(".qm-sv").getBoundingClientRect(); return { bottom: b.bottom };`);
    const evening = await pointOf(driver, ".qm-sv-col:nth-child(3) .qm-sv-card-head");
    const from4 = { x: evening.left + 40, y: evening.y };
    // Below the panel for longer than the viewer's wait, so the card is pulled out onto the board.
    const below = { x: from4.x, y: Math.min(panel.bottom + 60, (await driver.executeScript("return innerHeight")) - 100) };
    await drag(origin, from4, await pointOf(driver, '[data-drop-slot="1"] .qm-empty-head'), { via: below, hold: 1200 });
    await waitFor("Evening on its own slot", async () => (await places(driver)).Evening?.slot === 1);
    assert.equal((await driver.findElements(By.css(".qm-sv"))).length, 0, "the viewer closes once its card was pulled out");

    // Ctrl+S, then the file on disk.
    const before = statSync(path).mtimeMs;
    await pressKeys(wid, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before);
    const saved = JSON.parse(readFileSync(path, "utf8")).planners.find((b) => b.id === BOARD_ID);
    const n = saved.slotIds.length;
    for (const field of PER_SLOT) {
      if (field in saved && saved[field] !== null) assert.equal(saved[field].length, n, `${field} has ${saved[field].length} entries for ${n} slots`);
    }
    for (const field of PER_SLOT.filter((k) => k.startsWith("stack") && Array.isArray(saved[k]))) {
      saved[field].forEach((list, slot) => {
        const len = Array.isArray(saved.slotStacks[slot]) ? saved.slotStacks[slot].length : 0;
        if (Array.isArray(list)) assert.ok(list.length <= len, `${field}[${slot}] is longer than its stack`);
        else assert.equal(list, null, `${field}[${slot}]`);
      });
    }

    // Every primary card kept its own title, synopsis and chapter.
    const slotOf = (i) => saved.slotUids.indexOf(uidOf(i));
    for (const i of [0, 1, 2, 4, 5]) {
      const at = slotOf(i);
      assert.ok(at >= 0, `${SCENES[i].title} is still a slot card`);
      assert.equal(saved.titles[at], SCENES[i].title);
      assert.equal(saved.slotSynopses[at], SCENES[i].synopsis);
      assert.equal(saved.slotChapterTags[at], SCENES[i].chapter ?? null);
    }
    assert.deepEqual(saved.sceneChars[slotOf(1)], ["Mara"]);
    assert.equal(trackOf(saved, slotOf(1)), "Part Two", "Border moved to the other track");
    assert.equal(trackOf(saved, slotOf(4)), "Part One", "Crossing moved into the gap in Part One");
    assert.equal(slotOf(4) + 1, slotOf(2), "Crossing lands right before Ditch");

    // Ditch keeps Papers in its stack; Evening, stacked and pulled out again, kept its own fields all the way.
    const d = slotOf(2);
    assert.deepEqual(saved.stackUids[d], [`${BOARD_ID}-s2-0`]);
    assert.deepEqual(saved.stackTitles[d], ["Papers"]);
    assert.deepEqual(saved.stackSynopses[d], ["Forged, and badly."]);
    assert.equal(slotOf(5), 1, "Evening is the card of the slot it was pulled out onto");
    assert.equal(trackOf(saved, 1), "Part One");

    // Both tracks still exist and end with an empty slot.
    assert.deepEqual(saved.chapterTitles.filter((t) => typeof t === "string"), ["Part One", "Part Two"]);
    assert.equal(saved.slotIds[n - 1], null);
  });
});
