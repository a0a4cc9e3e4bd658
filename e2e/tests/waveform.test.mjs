// The waveform strip with the real window: it shows under the toolbar with
// the board's curves, the toolbar's toggle and the menu's View ▸ Waveform
// hide and show it, and writing in the Beat Writer (prose handed back to the
// board, then saved) leaves the chart undrawn.
import { strict as assert } from "node:assert";
import { readFileSync, statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { mainWindow, pressKeys, typeText } from "../lib/keys.mjs";
import { pollUntil, sleep, waitFor } from "../lib/wait.mjs";
import { pacedProject } from "../lib/waveform.mjs";
import { liveReportingProject } from "../lib/liveReportingProject.mjs";

const BOARD_ID = "3f6a2b19-8c4d-4e7a-9b21-5d0e6c7f8a90";
const CONTAINER = "c4b8e2d1-7a3f-4c96-8e15-2b9d0a6f3e71";

const stripCount = (driver) => driver.executeScript(`return document.querySelectorAll(".qm-wave-strip").length`);
const chart = (driver) =>
  driver.executeScript(`const svg = document.querySelector(".qm-wave-strip svg.qm-wave-svg");
    return svg && { draws: svg.dataset.draws, width: svg.getAttribute("width"), speed: svg.querySelectorAll('path[data-series="S"]').length };`);

describe("the waveform strip", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("shows the board's curve, follows the toolbar and the menu, and is not drawn again while the writer types", async () => {
    const { dirs, path, driver } = await launchWithProject(running, pacedProject(BOARD_ID, CONTAINER), "Winter.qlmr");
    await waitFor("the strip", async () => (await stripCount(driver)) === 1);
    const first = await chart(driver);
    // Part One: five scenes and the empty slot every track keeps at its end, with its marker's room.
    assert.equal(first.speed, 1, "the Speed curve is drawn");
    assert.equal(first.width, String(6 * 200 + 28));
    assert.equal(await driver.findElement(By.css(".qm-wave-track-title")).getText(), "All Tracks");

    await driver.findElement(By.css(".qm-tb-wave")).click();
    await waitFor("the strip hidden by the toolbar", async () => (await stripCount(driver)) === 0);
    assert.equal(await driver.findElement(By.css(".qm-tb-wave")).getAttribute("aria-pressed"), "false");
    const menuWaveform = () =>
      driver.executeScript(
        `window.dispatchEvent(new CustomEvent("host-menu-command")); window.dispatchEvent(new CustomEvent("host-view-waveform"));`,
      );
    await menuWaveform();
    await waitFor("the strip shown by the menu", async () => (await stripCount(driver)) === 1);
    assert.equal(await driver.findElement(By.css(".qm-tb-wave")).getAttribute("aria-pressed"), "true");
    await menuWaveform();
    await waitFor("the strip hidden by the menu", async () => (await stripCount(driver)) === 0);
    await driver.findElement(By.css(".qm-tb-wave")).click();
    await waitFor("the strip back", async () => (await stripCount(driver)) === 1);

    // Fanning a stack of three gives its cards points of their own.
    await driver.executeScript(
      `window.dispatchEvent(new CustomEvent("host-menu-command")); window.dispatchEvent(new CustomEvent("host-view-spread-fan"));`,
    );
    await waitFor("the fanned stack plotted", async () => (await chart(driver))?.width === String(9 * 200 + 28 + 28));
    const before = (await chart(driver)).draws;

    // Observe the chart itself too: typing must not touch one of its elements.
    await driver.executeScript(`window.__waveMutations = 0;
      new MutationObserver((list) => { window.__waveMutations += list.length; })
        .observe(document.querySelector(".qm-wave-strip svg"), { subtree: true, childList: true, attributes: true });`);
    await openBeatWriter(driver, 0);
    const wid = (await mainWindow(dirs)).id;
    typeText(wid, "The coat was heavier than it should have been.");
    // The Beat Writer hands the prose back to its card two seconds after the last key.
    await sleep(3000);
    const stamp = statSync(path).mtimeMs;
    await pressKeys(wid, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > stamp);
    const saved = JSON.parse(readFileSync(path, "utf8")).planners.find((b) => b.id === BOARD_ID);
    assert.match(saved.notes[0], /heavier than it should have been/, "the prose reached the board");
    const after = await chart(driver);
    assert.equal(after.draws, before, "the chart was not drawn again");
    assert.equal(await driver.executeScript("return window.__waveMutations"), 0, "no element of the chart changed");
  });

  it("counts the undo steps under the chart", async () => {
    const { driver } = await launchWithProject(running, pacedProject(BOARD_ID, CONTAINER), "Undo.qlmr");
    await waitFor("the strip", async () => (await stripCount(driver)) === 1);
    const hint = () => driver.executeScript(`return document.querySelector(".qm-wave-undo")?.textContent ?? null`);
    assert.equal(await hint(), null, "nothing to undo yet");
    const addTrack = () =>
      driver.executeScript(
        `window.dispatchEvent(new CustomEvent("host-menu-command")); window.dispatchEvent(new CustomEvent("host-add-track"));`,
      );
    await addTrack();
    await waitFor("one step", async () => (await hint()) === "⌘Z to undo");
    await addTrack();
    await waitFor("two steps", async () => (await hint()) === "⌘Z to undo (2)");
  });

  it("reads the prose for Measured mode and the Dialogue line only once they are switched on", async () => {
    // Scenes 4 to 9 hold prose, short sentences and long ones by turns, and no speech.
    const { driver } = await launchWithProject(running, liveReportingProject({ forPictures: true }), "Bell.qlmr");
    // The strip shows by default, once the page is in.
    await waitFor("the strip", async () => (await stripCount(driver)) === 1);
    const toggle = async (label) => {
      for (const b of await driver.findElements(By.css(".qm-wave-toggle"))) if ((await b.getText()) === label) return b.click();
      throw new Error(`no ${label} toggle`);
    };
    const drawn = () =>
      driver.executeScript(`const svg = document.querySelector(".qm-wave-strip svg.qm-wave-svg");
        return { speed: svg.querySelectorAll('[data-dots="S-measured"]').length, demand: svg.querySelectorAll('[data-dots="W-measured"]').length,
          hatch: svg.querySelectorAll("[data-hatch]").length, bubbles: svg.querySelectorAll("[data-bubble]").length,
          shares: [...svg.querySelectorAll("text")].filter((t) => t.textContent === "0%").length };`);
    assert.deepEqual(await drawn(), { speed: 0, demand: 0, hatch: 0, bubbles: 0, shares: 0 });

    await toggle("Measured");
    const measured = await pollUntil(drawn, (d) => d.speed === 1 && d.demand === 1);
    assert.ok(measured.hatch > 0, "the distance from the plan is hatched");

    await toggle("Dialogue");
    // Every scene gets its bubble; the six with prose read 0 % speech.
    const dialogue = await pollUntil(drawn, (d) => d.shares === 6);
    assert.equal(dialogue.bubbles, 20);
  });
});
