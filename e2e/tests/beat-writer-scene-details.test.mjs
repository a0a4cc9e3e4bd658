// The scene details header of the Beat Writer with the real window: the
// prose names a character of the project that the card does not carry, the
// header suggests it under "Mentioned · add to scene", its "+" puts it on the
// card, and Ctrl+S writes the card's characters to the file with it. A
// chapter another card carries asks its question over the editor, and
// cancelling it leaves the card's chapter as it was. The day chosen in the
// DAY menu and a story date set by day reach the file on Ctrl+S.

import { strict as assert } from "node:assert";
import { statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { readProject, saveFinished, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "6a2c4e81-5d3f-4b7a-9c18-3e5f7a9b1c24";

function project() {
  return {
    version: 2,
    containerId: "7b3d5f92-6e4a-4c8b-8d29-4f6a8b0c2d35",
    savedAt: "2024-03-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "The Ferry",
        slotIds: [-1, -1, null],
        slotUids: [`${BOARD_ID}-c0`, `${BOARD_ID}-c1`, null],
        titles: ["The last crossing", "Harbour lights", null],
        notes: ["<p>The ferry left at dawn. Mara watched the gulls while Tomas checked the ropes.</p>", "<p>Night at the quay.</p>", null],
        sceneChars: [["Mara"], ["Tomas"], null],
        slotChapterTags: ["Leaving", "Arrivals", null],
        chapterOrder: ["Leaving", "Arrivals"],
        chapterTitles: ["Part One", null, null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

describe("the Beat Writer's scene details", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("suggests a character the prose names, adds it with +, and saves it on the card", async () => {
    const { driver, dirs, path } = await launchWithProject(running, project(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openBeatWriter(driver, 0);

    const chips = () =>
      driver.executeScript(`return [...document.querySelectorAll(".sd-row-chars .sd-chip-name")].map((e) => e.textContent)`);
    assert.deepEqual(await chips(), ["Mara"]);
    const add = await waitFor("the suggestion", async () => {
      const group = (await driver.findElements(By.css(".sd-mentions")))[0];
      if (!group) return null;
      assert.match(await group.getText(), /Mentioned · add to scene/i);
      return (await group.findElements(By.css('button[title="Add Tomas to this scene"]')))[0] ?? null;
    });
    await add.click();
    await waitFor("Tomas on the card", async () => JSON.stringify(await chips()) === JSON.stringify(["Mara", "Tomas"]));
    await waitFor("the suggestion gone", async () => (await driver.findElements(By.css(".sd-mentions"))).length === 0);

    const before = statSync(path).mtimeMs;
    await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before);
    await saveFinished(dirs, path);
    const saved = readProject(path).planners.find((b) => b.id === BOARD_ID);
    assert.deepEqual(saved.sceneChars[0], ["Mara", "Tomas"]);
  });

  it("asks over the editor before taking a chapter another card carries, and cancelling keeps the card's own", async () => {
    const { driver } = await launchWithProject(running, project(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openBeatWriter(driver, 0);
    const chapter = () => driver.executeScript(`return document.querySelector(".sd-field-pair .sd-value").textContent`);
    assert.equal(await chapter(), "Leaving");
    await driver.findElement(By.css(".sd-field-pair .sd-value")).click();
    const row = await waitFor("Arrivals in the list", async () => {
      for (const r of await driver.findElements(By.css(".sd-menu .sd-row"))) if ((await r.getText()) === "Arrivals") return r;
      return null;
    });
    await row.click();
    const dialog = await waitFor("the question", async () => (await driver.findElements(By.css(".qm-conflict")))[0]);
    // The question is the topmost thing where it stands, not hidden under the Beat Writer.
    const onTop = await driver.executeScript(
      `
      const b = arguments[0].getBoundingClientRect();
      return arguments[0].contains(document.elementFromPoint(b.left + b.width / 2, b.top + 20));`,
      dialog,
    );
    assert.equal(onTop, true);
    const cancel = await waitFor("Cancel", async () => {
      for (const b of await dialog.findElements(By.css("button"))) if ((await b.getText()) === "Cancel") return b;
      return null;
    });
    await cancel.click();
    await waitFor("the question closed", async () => (await driver.findElements(By.css(".qm-conflict"))).length === 0);
    await waitFor("the card's own chapter shown again", async () => (await chapter()) === "Leaving");
  });

  it("sets the next story day from the DAY menu and a story date by day, and Ctrl+S writes both", async () => {
    const { driver, dirs, path } = await launchWithProject(running, project(), "The Ferry.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openBeatWriter(driver, 1);
    const day = () => driver.executeScript(`return document.querySelector(".sd-day .sd-value").textContent`);
    const menuRow = (text) =>
      waitFor(`the row ${text}`, async () => {
        for (const row of await driver.findElements(By.css(".sd-menu .sd-row, .sd-menu [role=tab], .sd-menu .sd-step")))
          if ((await row.getText()) === text || (await row.getAttribute("aria-label")) === text) return row;
        return null;
      });
    await (await driver.findElement(By.css(".sd-day .sd-value"))).click();
    await (await menuRow("Next day (Day 2)")).click();
    await waitFor("Day 2 in the header", async () => /^Day 2/.test(await day()));

    await (await driver.findElement(By.css(".sd-date .sd-value"))).click();
    await (await menuRow("Story day")).click();
    await (await menuRow("One day later")).click();
    await waitFor("the date as a story day", async () =>
      (await driver.executeScript(`return document.querySelector(".sd-date .sd-value").textContent`)) === "Day 1",
    );

    const before = statSync(path).mtimeMs;
    await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before);
    await saveFinished(dirs, path);
    const saved = readProject(path);
    assert.deepEqual(saved.storyDays[`${BOARD_ID}-c1`], { day: 2, flashback: false, flashForward: false });
    assert.equal(saved.planners[0].slotDateValues[1], "0001-01-01");
  });
});
