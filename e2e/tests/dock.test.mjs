// The Card Dock with the real pointer: pinned, a favourite found by its
// search and dragged onto the board, a card parked by dropping it on the
// dock, the project reopened on its other board, the parked card dragged
// from Transit and moved there. The file then holds the card's uid once,
// on the new board, and an empty slot where it stood.
import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { compactCards } from "../lib/board.mjs";
import { drag, pageOrigin, pointOf } from "../lib/drag.mjs";
import { mainWindow, pressKeys, typeText } from "../lib/keys.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, readProject, saveFinished, waitFor } from "../lib/wait.mjs";

const RED = "5b1f0e2a-3c4d-4e5f-8a9b-0c1d2e3f4a51";
const BLUE = "5b1f0e2a-3c4d-4e5f-8a9b-0c1d2e3f4a52";
const KNOCK = `${RED}-c0`;

function board(id, name, titles) {
  return {
    id,
    name,
    slotIds: titles.map((t) => (t ? -1 : null)),
    slotUids: titles.map((t, i) => (t ? `${id}-c${i}` : null)),
    titles: titles.map((t) => t ?? null),
    slotSynopses: titles.map((t) => (t === "Knock" ? "Someone at the door after midnight." : null)),
    chapterTitles: titles.map((_, i) => (i === 0 ? "Track 1" : null)),
  };
}

function project() {
  return {
    version: 2,
    containerId: "8c2d9b1a-6c1b-4d57-9a43-1f3f5d0c2a61",
    planners: [board(RED, "Red", ["Knock", "Quiet", null, null]), board(BLUE, "Blue", ["Sea", null, null])],
    activeId: RED,
    savedBy: "1.11.7",
  };
}

const filled = (driver, slot) =>
  driver.executeScript(`return !document.querySelector('[data-drop-slot="${slot}"] .qm-empty-head') && !!document.querySelector('[data-drop-slot="${slot}"]')`);

async function focusedOrigin(dirs, driver) {
  const wid = (await mainWindow(dirs)).id;
  execFileSync("xdotool", ["windowfocus", "--sync", wid]);
  return { wid, origin: await pageOrigin(driver, wid) };
}

async function save(wid, dirs, path) {
  const before = statSync(path).mtimeMs;
  await pressKeys(wid, "ctrl+s");
  await waitFor("the save", () => statSync(path).mtimeMs > before);
  await saveFinished(dirs, path);
}

describe("the Card Dock", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("pins, places a favourite, parks a card and moves it to another board from Transit", async () => {
    const first = await launchWithProject(running, project(), "Two Boards.qlmr");
    const { driver, dirs, path } = first;
    await waitFor("the board", async () => (await driver.findElements(By.css("[data-drop-slot]"))).length >= 4);
    await compactCards(driver);
    let { wid, origin } = await focusedOrigin(dirs, driver);

    // Pinned, the dock floats over the bottom of the window and the page keeps room for it.
    await driver.findElement(By.css(".qm-dock-tab")).click();
    await waitFor("the pinned dock", async () => (await driver.findElements(By.css(".qm-dock-pinned"))).length === 1);
    await pageAtRest(driver);
    const inset = await driver.executeScript(`return getComputedStyle(document.documentElement).getPropertyValue("--shelf-inset").trim()`);
    assert.notEqual(inset, "0px");
    assert.equal((await driver.findElements(By.css('[data-tour="in-track-grid"]'))).length, 1);

    // A technique found by the dock's search becomes a favourite.
    await driver.findElement(By.css(".qm-dock-search input")).click();
    typeText(wid, "want");
    const heart = await waitFor("the search result", async () => {
      const b = await driver.findElements(By.xpath(`//div[contains(@class,"qm-dock-result")][.//span[text()="Want Versus Need"]]//button[contains(., "Favourites")]`));
      return b[0] ?? null;
    });
    await heart.click();
    await pressKeys(wid, "Escape");
    await waitFor("the favourite's tile", async () => (await driver.findElements(By.css('.qm-dock-tile[data-dock-kind="1"]'))).length === 1);

    // The favourite dragged onto the empty third slot.
    const to = await pointOf(driver, '[data-drop-slot="2"] .qm-empty-head');
    await drag(origin, await pointOf(driver, '.qm-dock-tile[data-dock-kind="1"] .qm-dock-tile-name'), to);
    await waitFor("the technique on slot 3", () => filled(driver, 2));

    // "Knock" dropped on the dock is parked there, and the dock shows Transit.
    await drag(origin, await pointOf(driver, '[data-drop-slot="0"] .qm-card-label'), await pointOf(driver, ".qm-dock-grid"));
    await waitFor("the parked card", async () => (await driver.findElements(By.css(`[data-transit-uid="${KNOCK}"]`))).length === 1);
    assert.ok(await filled(driver, 0), "a parked card stays on its board");
    await save(wid, dirs, path);
    const parked = readProject(path);
    assert.deepEqual(
      parked.transit.map((e) => e.uid),
      [KNOCK],
    );
    await first.app.quit();

    // The project opened on its other board (a fresh home, so the file is no stranger there).
    const second = await launchWithProject(running, { ...parked, activeId: BLUE }, "Two Boards.qlmr");
    const d2 = second.driver;
    await waitFor("the Blue board", async () => (await d2.findElements(By.css("[data-drop-slot]"))).length >= 3);
    await compactCards(d2);
    ({ wid, origin } = await focusedOrigin(second.dirs, d2));
    await d2.findElement(By.css(".qm-dock-tab")).click();
    await waitFor("the pinned dock", async () => (await d2.findElements(By.css(".qm-dock-pinned"))).length === 1);
    await pageAtRest(d2);
    await d2.findElement(By.xpath(`//div[contains(@class,"qm-dock-tabs")]/button[starts-with(., "Transit")]`)).click();
    const tile = await waitFor("the parked card from Red", async () => (await d2.findElements(By.css(`[data-transit-uid="${KNOCK}"]`)))[0] ?? null);
    assert.match(await tile.getText(), /From Red/);
    await pageAtRest(d2);
    await saveScreenshot(d2, "card-dock-transit.png");

    // Dragged from Transit onto Blue's empty second slot, and moved.
    const cell = await pointOf(d2, '[data-drop-slot="1"] .qm-empty-head');
    await drag(origin, await pointOf(d2, `[data-transit-uid="${KNOCK}"] .qm-dock-tile-name`), cell);
    const move = await waitFor("the placement question", async () => (await d2.findElements(By.xpath(`//button[normalize-space(.)="Move"]`)))[0] ?? null);
    assert.ok((await d2.findElement(By.css('[role="alertdialog"]')).getText()).includes("Place “Knock” here?"));
    await saveScreenshot(d2, "card-dock-place.png");
    await move.click();
    await waitFor("Knock on Blue", () => filled(d2, 1));
    await waitFor("its tile reads This board", async () => (await d2.findElement(By.css(`[data-transit-uid="${KNOCK}"]`)).getText()).includes("This board"));

    // "Sea" sent back to Red from its own menu: it lands in Red's Orphan Scenes, leaving its slot here empty.
    const seaHead = await pointOf(d2, '[data-drop-slot="0"] .qm-card-label');
    execFileSync("xdotool", ["mousemove", Math.round(origin.x + seaHead.x), Math.round(origin.y + seaHead.y)]);
    await d2.executeScript(`document.querySelector('[data-drop-slot="0"] [title="Move to another board, or park it in the Card Dock"]').click()`);
    await (await waitFor("the move menu", async () => (await d2.findElements(By.xpath(`//button[normalize-space(.)="↑ Red"]`)))[0] ?? null)).click();
    await (await waitFor("the move question", async () => (await d2.findElements(By.xpath(`//button[normalize-space(.)="Move card"]`)))[0] ?? null)).click();
    await waitFor("Sea gone from Blue", async () => !(await filled(d2, 0)));
    await save(wid, second.dirs, second.path);

    const saved = readProject(second.path);
    const red = saved.planners.find((b) => b.id === RED);
    const blue = saved.planners.find((b) => b.id === BLUE);
    const everywhere = saved.planners.flatMap((b) => [...(b.slotUids ?? []), ...(b.stackUids ?? []).flat()]).filter((u) => u === KNOCK);
    assert.equal(everywhere.length, 1, "the moved card's uid is on one board only");
    assert.equal(blue.slotUids[1], KNOCK);
    assert.equal(blue.titles[1], "Knock");
    assert.equal(blue.slotSynopses[1], "Someone at the door after midnight.");
    assert.equal(red.slotIds[0], null, "the source slot is empty");
    assert.equal(red.slotUids[0], null);
    assert.equal(red.titles[1], "Quiet", "the slot stays: nothing after it moved up");
    assert.equal(red.slotIds[2], 1, "the favourite placed on Red is still there");
    assert.deepEqual(
      saved.transit.map((e) => e.uid),
      [KNOCK],
      "the entry follows its card",
    );
    const sea = `${BLUE}-c0`;
    assert.equal(blue.slotUids[0], null, "Sea's slot on Blue is empty");
    const seaAt = red.slotUids.indexOf(sea);
    assert.ok(seaAt >= 0, "Sea is on Red");
    assert.equal(red.titles[seaAt], "Sea");
    assert.equal(red.chapterTitles[seaAt], "Orphan Scenes");
  });
});
