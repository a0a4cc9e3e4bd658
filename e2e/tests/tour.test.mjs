// The guided tour and the Story Examples as a writer meets them, in one
// launch: the Welcome catalogue, Take a Tour over unsaved untitled work
// (asked first; refusing keeps it), every stop lit with its panel open,
// Escape closing the tour and its example, the Story Examples items, Save
// on an example asking where to save, and The Wizard of Oz's sample schedule
// in Today, gone with the example and never written to the writer's own.

import { strict as assert } from "node:assert";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { saveDialogWindow } from "../lib/saveDialog.mjs";
import { seedScheduleFile } from "../lib/scheduleProject.mjs";
import { sizeForScreenshots } from "../lib/shots.mjs";
import { sleep, waitFor } from "../lib/wait.mjs";

const send = (driver, event) => driver.executeScript(`window.dispatchEvent(new CustomEvent(arguments[0]))`, event);
const key = (driver, k) =>
  driver.executeScript(`window.dispatchEvent(new KeyboardEvent("keydown", { key: arguments[0], bubbles: true }))`, k);
const bodyText = (driver) => driver.executeScript("return document.body.innerText");

// What the tour shows now: its step, the count, whether the step's control is lit and where the card stands.
const tourState = (driver) =>
  driver.executeScript(`
    const tour = document.querySelector(".qm-tour");
    if (!tour) return null;
    const card = tour.querySelector(".qm-tour-card");
    const lit = tour.querySelector("[data-tour-lit]");
    const r = card.getBoundingClientRect();
    return {
      step: tour.dataset.tourStep,
      count: tour.querySelector(".qm-tour-count").textContent,
      lit: lit ? lit.getAttribute("data-tour-lit") : null,
      shown: card.style.visibility === "visible",
      inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
    };`);

// The stops that light nothing.
const CENTRED = new Set(["welcome", "story-examples", "file-export", "scriv-import", "done"]);

// Stops that open the Arcs panel on one of its views, with the view's tab.
const ARC_VIEW_TABS = { arcs: "Matrix", "arc-timeframes": "Timeframes", "arc-heatmap": "Heatmap", "arc-debt": "Debt", "arc-load": "Load" };

// Steps whose action opens a panel, with the element that panel draws.
const OPENED = {
  "card-dock": ".qm-dock-grid",
  "char-engine": '[data-tour="btn-char-engine"][aria-pressed="true"]',
  "loc-engine": '[data-tour="le-panel"]',
  cmm: '[data-tour="cmm-panel"]',
  arcs: '[data-tour="arc-matrix-panel"]',
  timeline: '[data-tour="timeline-panel"]',
  continuity: '[data-tour="continuity-panel"]',
  "stem-studio": '[data-tour="stem-studio"]',
  glance: '[data-tour="glance-page"]',
  "document-mode": '[data-tour="manuscript-toolbar"]',
  templates: '[data-tour="templates-panel"]',
  "writing-record": ".qm-record-status.is-demo",
  "beat-writer": '[data-tour="beat-writer-modal"]',
  "sprint-timer": '.qm-sprint[data-place="planner"]:not(.is-idle)',
  "export-overview": ".qm-export",
  "report-hub": '[data-tour="report-hub-panel"]',
  "story-questions": '[data-tour="sq-panel"] [data-arc]',
  "filter-matrix": '[data-tour="filter-matrix-panel"]',
};

// Steps that open a side panel in its full size (400 pixels), with the panel's name.
const FULL_SIZE = { "char-engine": "characters", "loc-engine": "locations" };

describe("the guided tour and the Story Examples", () => {
  let app;
  let dirs;
  before(async () => {
    dirs = makeDirs();
    // The writer's own schedule, which no example may touch.
    seedScheduleFile(dirs);
    app = await launchApp({ dirs });
    await sizeForScreenshots(app.driver);
  });
  after(async () => {
    await app?.quit();
  });

  it("shows the catalogue on the Welcome screen with the example's counts", async () => {
    const { driver } = app;
    const tile = await waitFor("the Story Examples tile", async () => (await driver.findElements(By.css(".qm-welcome-tile-examples")))[0]);
    assert.equal(await tile.getAttribute("aria-expanded"), "false");
    await tile.click();
    assert.equal(await tile.getAttribute("aria-expanded"), "true");
    const card = await waitFor("the catalogue", async () => (await driver.findElements(By.css('[data-example="The Glass Key"]')))[0]);
    // The section unfolds over a moment; its text reads once it is open.
    const text = await waitFor("the card's text", () => driver.executeScript("return arguments[0].innerText", card));
    for (const line of [
      /Story Example · Short Story/i,
      /An original noir · Complete text/,
      /1 board/,
      /2 tracks/,
      /8 scenes/,
      /3 acts/,
      /5 characters/,
    ])
      assert.match(text, line);
    await waitFor("its picture to load", () => driver.executeScript(`return document.querySelector(".qm-example-image").naturalWidth > 0`));
  });

  it("asks before the tour replaces unsaved untitled work, walks every stop, and Escape closes the tour and its example", async () => {
    const { driver } = app;
    await driver.executeScript(`window.scrollTo(0, 0); document.querySelector(".qm-welcome").scrollTop = 0`);
    await (await driver.findElement(By.xpath("//button[.//*[normalize-space()='New Project']]"))).click();
    const dialog = await waitFor("the New Project dialog", async () => (await driver.findElements(By.css(".qm-new-project")))[0]);
    await (await dialog.findElement(By.xpath(".//button[contains(., 'Fiction')]"))).click();
    await (await dialog.findElement(By.css('[data-starter="novel-3act"]'))).click();
    await (await dialog.findElement(By.xpath(".//button[normalize-space()='Create Project']"))).click();
    await waitFor("the new board", async () => /Track 1\s+30 cards/.test(await bodyText(driver)));

    // Refusing keeps the project.
    await send(driver, "host-tour");
    const question = await waitFor("the question", async () => (await driver.findElements(By.css('[role="alertdialog"]')))[0]);
    await (await question.findElement(By.xpath(".//button[normalize-space()='Cancel']"))).click();
    await sleep(300);
    assert.equal(await tourState(driver), null);
    assert.match(await bodyText(driver), /Track 1\s+30 cards/);

    await send(driver, "host-tour");
    const again = await waitFor("the question again", async () => (await driver.findElements(By.css('[role="alertdialog"]')))[0]);
    await again.findElement(By.xpath(".//button[contains(., 'Discard') or contains(., 'without Saving')]")).click();
    const first = await waitFor("the tour", () => tourState(driver));
    assert.equal(first.step, "welcome");
    const total = Number(first.count.split(" / ")[1]);
    assert.ok(total > 30, `the tour counts its stops (${first.count})`);
    assert.match(await bodyText(driver), /Mira's Case/, "The Glass Key is open under the tour");
    // Wide enough for the toolbar to show every panel button the tour lights.
    await driver.manage().window().setRect({ width: 1900, height: 1150 });

    for (let n = 1; n <= total; n++) {
      // A stop with a control waits for it to be lit; the centred ones dim everything.
      const s = await waitFor(`stop ${n}`, async () => {
        const now = await tourState(driver);
        // The card glides to its place, so it is read once it stands inside the window.
        if (!now || now.count !== `${n} / ${total}` || !now.shown || !now.inside) return null;
        return CENTRED.has(now.step) || now.step.startsWith("part-") || now.lit !== null ? now : null;
      });
      if (s.lit !== null) {
        const there = await driver.executeScript(`return document.querySelector('[data-tour="' + arguments[0] + '"]') !== null`, s.lit);
        assert.equal(there, true, `${s.step} lights a control that is there`);
      }
      if (OPENED[s.step])
        await waitFor(`${s.step} opens its panel`, async () => (await driver.findElements(By.css(OPENED[s.step]))).length > 0);
      if (FULL_SIZE[s.step]) {
        const width = await driver.executeScript(
          `return document.querySelector('.qm-side-panel[data-panel="' + arguments[0] + '"]')?.getBoundingClientRect().width ?? 0`,
          FULL_SIZE[s.step],
        );
        assert.ok(width >= 400, `${s.step} opens its panel in full size (${width} px)`);
      }
      if (n < total) await key(driver, "ArrowRight");
    }

    await key(driver, "Escape");
    await waitFor("the tour to close", async () => (await tourState(driver)) === null);
    await waitFor("the example to close", async () => (await driver.findElements(By.css("[data-welcome]"))).length === 1);
  });

  it("opens each example from its Story Examples item, and Save on an example asks where to save", async () => {
    const { driver } = app;
    const boardName = () => driver.executeScript(`return document.querySelector(".qm-tb-board-name")?.textContent ?? ""`);
    await send(driver, "host-demo-hamlet");
    await waitFor("Hamlet", async () => (await boardName()) === "Hamlet" && /The Battlements/.test(await bodyText(driver)));
    await send(driver, "host-demo-oz");
    await waitFor("The Wizard of Oz", async () => (await boardName()) === "The Wonderful Wizard of Oz");
    await send(driver, "host-demo-holmes");
    await waitFor("Sherlock Holmes", async () => (await boardName()) === "Season One" && /Season Spine/.test(await bodyText(driver)));
    await send(driver, "host-demo-dracula");
    await waitFor("Dracula", async () => (await boardName()) === "Dracula" && /The Last Coach/.test(await bodyText(driver)));
    await send(driver, "host-demo-glass-key");
    await waitFor("The Glass Key", async () => /Felix's Thread/.test(await bodyText(driver)));
    await send(driver, "host-demo-pride");
    await waitFor(
      "Pride and Prejudice",
      async () => (await boardName()) === "Pride and Prejudice" && /Darcy's Side/.test(await bodyText(driver)),
    );
    await send(driver, "host-demo-glass-key");
    await waitFor("The Glass Key again", async () => /Felix's Thread/.test(await bodyText(driver)));

    const wid = (await mainWindow(dirs)).id;
    await send(driver, "host-file-save");
    const chooser = await saveDialogWindow(wid);
    await pressKeys(chooser, "Escape");
    await sleep(300);
    assert.match(await bodyText(driver), /Felix's Thread/, "cancelling keeps the example open");
  });

  it("shows The Wizard of Oz's sample schedule in Today and leaves the writer's own schedule as it was", async () => {
    const { driver } = app;
    const scheduleFile = () => readFileSync(join(dirs.appData, "qm-schedule-v1.json"), "utf8");
    const stored = () => driver.executeScript(`return localStorage.getItem("qm-schedule-v1")`);
    const todayText = () => driver.executeScript(`return document.querySelector(".qm-today")?.innerText ?? ""`);
    const openToday = async () => {
      await waitFor("the Today button", async () => (await driver.findElements(By.css('[data-panel-button="today"]'))).length === 1);
      if ((await driver.findElements(By.css(".qm-today"))).length === 0)
        await driver.findElement(By.css('[data-panel-button="today"]')).click();
      await waitFor("Today", async () => (await driver.findElements(By.css(".qm-today"))).length === 1);
    };
    const fileBefore = scheduleFile();
    const storedBefore = await stored();

    await send(driver, "host-demo-oz");
    await waitFor("The Wizard of Oz", () =>
      driver.executeScript(`return document.querySelector(".qm-tb-board-name")?.textContent === "The Wonderful Wizard of Oz"`),
    );
    await openToday();
    const sample = await waitFor("the sample's day", async () => {
      const t = await todayText();
      return /Check the Silver Shoes stay on Dorothy's feet/.test(t) ? t : null;
    });
    assert.match(sample, /About 650 words an hour/);
    assert.match(sample, /Edits back/);
    assert.match(sample, /Revise /);

    // Leaving the example brings back the writer's own schedule, untouched.
    await send(driver, "host-demo-glass-key");
    await waitFor("The Glass Key", async () => /Felix's Thread/.test(await bodyText(driver)));
    await openToday();
    await waitFor("the writer's own pace", async () => /About 500 words an hour/.test(await todayText()));
    assert.doesNotMatch(await todayText(), /Silver Shoes|Edits back/);
    await sleep(500);
    assert.equal(scheduleFile(), fileBefore, "the side file holds nothing of the sample");
    assert.equal(await stored(), storedBefore, "browser storage holds nothing of the sample");
  });
});
