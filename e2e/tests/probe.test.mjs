// Probe in the real window: Control-K on a project of two boards, a word
// found only on a card far along the other board's track, Enter. That board
// is shown, its card selected and in view; the toolbar's Probe, the menu's
// and Escape open and close the window as well.
import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { mainWindow, pressKeys, typeText } from "../lib/keys.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const RED = "6a2f0e2a-3c4d-4e5f-8a9b-0c1d2e3f4a61";
const BLUE = "6a2f0e2a-3c4d-4e5f-8a9b-0c1d2e3f4a62";
const FAR = 34;

function board(id, name, titles, notes = {}) {
  return {
    id,
    name,
    slotIds: titles.map(() => -1),
    slotUids: titles.map((_, i) => `${id}-c${i}`),
    titles,
    notes: titles.map((_, i) => notes[i] ?? null),
    chapterTitles: titles.map((_, i) => (i === 0 ? "Track 1" : null)),
  };
}

function project() {
  const blue = Array.from({ length: 40 }, (_, i) => `Sea ${i + 1}`);
  return {
    version: 2,
    containerId: "9c2d9b1a-6c1b-4d57-9a43-1f3f5d0c2a71",
    planners: [
      board(RED, "Red", ["Knock", "Quiet", "Supper"]),
      board(BLUE, "Blue", blue, { [FAR]: "<p>An albatross lands on the rail and will not leave.</p>" }),
    ],
    activeId: RED,
    savedBy: "1.11.7",
  };
}

const boardName = (driver) => driver.executeScript(`return document.querySelector(".qm-tb-board-name")?.textContent ?? ""`);
const probeOpen = async (driver) => (await driver.findElements(By.css(".qm-probe"))).length === 1;

describe("Probe", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("finds a card on the other board and goes to it", async () => {
    const { driver, dirs } = await launchWithProject(running, project(), "Two Boards.qlmr");
    await waitFor("the board", async () => (await boardName(driver)) === "Red");
    await pageAtRest(driver);
    const wid = (await mainWindow(dirs)).id;

    await pressKeys(wid, "ctrl+k");
    await waitFor("Probe", () => probeOpen(driver));
    await waitFor("the field's focus", () => driver.executeScript(`return document.activeElement?.classList.contains("qm-probe-field")`));
    assert.match(await driver.findElement(By.css(".qm-probe")).getText(), /Type to search across all your scenes/);

    typeText(wid, "albatross");
    await waitFor("the result", async () => (await driver.findElements(By.css(".qm-probe-row"))).length === 1);
    const row = await driver.executeScript(`return document.querySelector(".qm-probe-row").textContent`);
    assert.match(row, /Sea 35/);
    assert.match(row, /Blue/);
    assert.match(row, /albatross lands/);
    assert.match(await driver.findElement(By.css(".qm-probe-footer")).getText(), /1 scene/);

    await pressKeys(wid, "Return");
    await waitFor("the other board", async () => (await boardName(driver)) === "Blue");
    assert.equal(await probeOpen(driver), false);
    await waitFor("the card selected and in view", () =>
      driver.executeScript(
        `const card = document.querySelector('[data-slot="${FAR}"] .qm-card-selected');
         if (!card) return false;
         const r = card.getBoundingClientRect();
         return r.left >= 0 && r.right <= innerWidth && r.top >= 0 && r.bottom <= innerHeight;`,
      ),
    );

    // The toolbar's Probe opens it too; Escape closes it at once.
    await driver.findElement(By.css('[data-panel-button="probe"]')).click();
    await waitFor("Probe from the toolbar", () => probeOpen(driver));
    await pressKeys(wid, "Escape");
    await waitFor("Probe closed", async () => !(await probeOpen(driver)));
    // The menu's Probe (the shell's window event) opens it and closes it again.
    const menuProbe = () => driver.executeScript(`window.dispatchEvent(new CustomEvent("host-probe-search"))`);
    await menuProbe();
    await waitFor("Probe from the menu", () => probeOpen(driver));
    await menuProbe();
    await waitFor("Probe closed from the menu", async () => !(await probeOpen(driver)));
  });
});
