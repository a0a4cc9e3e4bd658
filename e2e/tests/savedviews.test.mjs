// Saved views and the Tracks popover in the real window: a project of two
// boards carries a view of the first; Alt+Shift+1 on the second switches
// back and lands with the view's layout. Renaming a track in the Tracks
// popover carries the new title into the view, and the save keeps both. A
// project whose default is that view opens on it.
import { strict as assert } from "node:assert";
import { statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { pageAtRest, readProject, saveFinished, waitFor } from "../lib/wait.mjs";

const RED = "5b1f0e2a-3c4d-4e5f-8a9b-0c1d2e3f4a71";
const BLUE = "5b1f0e2a-3c4d-4e5f-8a9b-0c1d2e3f4a72";
const VIEW = "sv-1700000000000-k3x9q";
const SAVED_AT = "2024-03-01T09:00:00.000Z";

function board(id, name, titles, tracks) {
  return {
    id,
    name,
    // A null title is an empty slot: each track already ends in one, as the board keeps it.
    slotIds: titles.map((t) => (t === null ? null : -1)),
    slotUids: titles.map((t, i) => (t === null ? null : `${id}-c${i}`)),
    titles,
    notes: titles.map(() => null),
    chapterTitles: titles.map((_, i) => tracks[i] ?? null),
  };
}

function project(defaultViewId = null) {
  return {
    version: 2,
    containerId: "8d3e9b1a-6c1b-4d57-9a43-1f3f5d0c2a72",
    planners: [
      board(RED, "Red", ["Knock", "Quiet", null, "Gate", "Ford", null], { 0: "Track 1", 3: "Road" }),
      board(BLUE, "Blue", ["Tide", "Gull", null], { 0: "Track 1" }),
    ],
    activeId: BLUE,
    savedViews: [
      {
        id: VIEW,
        name: "Road folded",
        boardId: RED,
        boardName: "Red",
        tracks: { "Track 1": { height: "compact", hidden: false }, Road: { height: "full", hidden: true } },
        newTrackPolicy: "hide",
        createdAt: 1700000000000,
      },
    ],
    defaultViewId,
    savedAt: SAVED_AT,
    savedBy: "1.11.7",
  };
}

const boardName = (driver) => driver.executeScript(`return document.querySelector(".qm-tb-board-name")?.textContent ?? ""`);
const collapsed = (driver, key) => driver.executeScript(`return !!document.querySelector('[data-track="${key}"] .qm-track-collapsed')`);

describe("saved views", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("lands on the view's board with its layout, and keeps a renamed track in the view", async () => {
    const { driver, dirs, path } = await launchWithProject(running, project(), "Two Boards.qlmr");
    await waitFor("the board", async () => (await boardName(driver)) === "Blue");
    await pageAtRest(driver);
    const wid = (await mainWindow(dirs)).id;

    await pressKeys(wid, "alt+shift+1");
    await waitFor("the view's board", async () => (await boardName(driver)) === "Red");
    await waitFor("Road folded", () => collapsed(driver, 3));
    assert.equal(await collapsed(driver, 0), false);

    // The Tracks popover lists both tracks; a double click renames one.
    await driver.findElement(By.css(".qm-tb-tracks")).click();
    await waitFor("the Tracks popover", async () => (await driver.findElements(By.css(".qm-tp-row"))).length === 2);
    assert.deepEqual(await driver.executeScript(`return [...document.querySelectorAll(".qm-tp-title")].map((b) => b.textContent)`), [
      "Track 1",
      "Road",
    ]);
    const road = (await driver.findElements(By.css(".qm-tp-title")))[1];
    await driver.actions().doubleClick(road).perform();
    const field = await waitFor("the rename field", async () => (await driver.findElements(By.css(".qm-tp-field")))[0]);
    await field.sendKeys("Coast", Key.ENTER);
    await waitFor("the new title in the popover", () =>
      driver.executeScript(`return [...document.querySelectorAll(".qm-tp-title")].some((b) => b.textContent === "Coast")`),
    );

    const before = statSync(path).mtimeMs;
    await pressKeys(wid, "Escape", "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before && readProject(path).savedAt !== SAVED_AT);
    await saveFinished(dirs, path);
    const saved = readProject(path);
    const red = saved.planners.find((b) => b.id === RED);
    assert.equal(red.chapterTitles[3], "Coast");
    assert.deepEqual(red.trackHeights, { 0: "compact", 3: "full" });
    assert.equal(saved.savedViews.length, 1);
    assert.equal(saved.savedViews[0].id, VIEW);
    assert.deepEqual(saved.savedViews[0].tracks, {
      "Track 1": { height: "compact", hidden: false },
      Coast: { height: "full", hidden: true },
    });
  });

  it("opens the project in its default view", async () => {
    const { driver } = await launchWithProject(running, project(VIEW), "Default View.qlmr");
    await waitFor("the default view's board", async () => (await boardName(driver)) === "Red");
    await waitFor("Road folded", () => collapsed(driver, 3));
    assert.equal(await collapsed(driver, 0), false);
  });
});
