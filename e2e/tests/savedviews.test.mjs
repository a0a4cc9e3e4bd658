// Saved views and the Tracks popover in the real window: a project of two
// boards carries a view of the first; Alt+Shift+1 on the second switches
// back and lands with the view's layout. Renaming a track in the Tracks
// popover carries the new title into the view, and the save keeps both. A
// project whose default is that view opens on it. A view saved from the
// card-view popover is chosen there from the other board and lands back.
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

  it("saves a view from the card-view popover, and choosing it there from the other board lands back with its layout", async () => {
    const { driver } = await launchWithProject(running, { ...project(), savedViews: [], activeId: RED }, "Saved Here.qlmr");
    await waitFor("the board", async () => (await boardName(driver)) === "Red");
    await pageAtRest(driver);
    const popover = async () => {
      if ((await driver.findElements(By.css(".qm-cvp"))).length === 0) await driver.findElement(By.css(".qm-tb-cardview")).click();
      return waitFor("the card-view popover", async () => (await driver.findElements(By.css(".qm-cvp")))[0]);
    };
    const click = async (css) => (await waitFor(css, async () => (await driver.findElements(By.css(css)))[0])).click();

    // Road hidden from the Per Track section, then the layout kept as a view.
    await popover();
    await click('.qm-cvp [aria-label="Hide Road"]');
    await waitFor("Road folded", () => collapsed(driver, 3));
    // With no view yet, the name field stands open.
    const name = await waitFor("the view's name field", async () => (await driver.findElements(By.css(".qm-cv-new")))[0]);
    await name.sendKeys("Road out of sight", Key.ENTER);
    await waitFor("the new view listed", () =>
      driver.executeScript(`return [...document.querySelectorAll(".qm-cv-title")].some((t) => t.textContent === "Road out of sight")`),
    );
    await click(".qm-cvp .qm-text-button[title='Show all tracks']");
    await waitFor("Road shown again", async () => !(await collapsed(driver, 3)));
    await driver.findElement(By.css(".qm-tb-cardview")).click();
    await waitFor("the popover closed", async () => (await driver.findElements(By.css(".qm-cvp"))).length === 0);

    // To the other board through the Boards popover, then the view chosen from the card-view popover.
    await driver.findElement(By.css(".qm-tb-board")).click();
    const blue = await waitFor("Blue in the Boards popover", async () => {
      for (const b of await driver.findElements(By.css(".qm-boards-name")))
        if ((await b.getAttribute("textContent")).trim() === "Blue") return b;
      return null;
    });
    await blue.click();
    await waitFor("the other board", async () => (await boardName(driver)) === "Blue");
    await pageAtRest(driver);
    await popover();
    // The one view, still the active one, applies from its row.
    await click(".qm-cv-apply");
    await waitFor("the view's board", async () => (await boardName(driver)) === "Red");
    await waitFor("Road folded by the view", () => collapsed(driver, 3));
    assert.equal(await collapsed(driver, 0), false);
  });

  it("opens the project in its default view", async () => {
    const { driver } = await launchWithProject(running, project(VIEW), "Default View.qlmr");
    await waitFor("the default view's board", async () => (await boardName(driver)) === "Red");
    await waitFor("Road folded", () => collapsed(driver, 3));
    assert.equal(await collapsed(driver, 0), false);
  });
});
