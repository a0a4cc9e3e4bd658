// Live Reporting with the real window: the toolbar button counts what the
// board's patterns show, the list reads each kind on its own tab, a row
// brings its card into view, and turning it off survives a restart.
import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject } from "../lib/app.mjs";
import { dragFirstChapterToSecondAct, liveReportingProject, RING_BOARD_ID, ringProject } from "../lib/liveReportingProject.mjs";
import { drag, pageOrigin, pointOf } from "../lib/drag.mjs";
import { mainWindow, saveWithKeys } from "../lib/keys.mjs";
import { waitFor } from "../lib/wait.mjs";

const button = (driver) =>
  driver.executeScript(`const b = document.querySelector('[data-testid="live-reporting-button"]');
    return b && { count: b.querySelector(".qm-live-badge").textContent, cls: b.className };`);

const openList = async (driver) => {
  await driver.findElement(By.css('[data-testid="live-reporting-button"]')).click();
  await waitFor("the list", async () => (await driver.findElements(By.css('[data-testid="live-reporting"]'))).length === 1);
};

const tabs = (driver) => driver.executeScript(`return [...document.querySelectorAll('.qm-live-tab')].map((t) => t.textContent);`);

const rows = (driver) =>
  driver.executeScript(`return [...document.querySelectorAll('.qm-live-rows .qm-live-row')].map((r) => r.textContent);`);

/** Whether the card of `slot` is drawn and stands wholly inside the window. */
const inView = (driver, slot) =>
  driver.executeScript(
    `const el = document.querySelector('.qm-lane [data-slot="${slot}"] .qm-card') ?? document.querySelector('.qm-lane [data-slot="${slot}"]');
     if (!el) return false;
     const r = el.getBoundingClientRect();
     return r.width > 0 && r.left >= 0 && r.right <= window.innerWidth && r.top >= 0 && r.bottom <= window.innerHeight;`,
  );

describe("Live Reporting", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("counts the board's notes, reads them by tab, brings a card into view and stays off after a restart", async () => {
    const { app, dirs, path, driver } = await launchWithProject(running, liveReportingProject(), "The Bell.qlmr");
    // Three notes: the static run, Wren gone quiet, the brass key left hanging.
    await waitFor("the button's count", async () => (await button(driver))?.count === "3");
    assert.match((await button(driver)).cls, /is-warn/, "a warning finding draws the amber border");
    assert.equal(await inView(driver, 11), false, "scene 12 starts out of view");

    await openList(driver);
    assert.deepEqual(await tabs(driver), ["Pacing1", "Character1", "Setups & payoffs1"]);
    assert.deepEqual(await rows(driver), ["Scenes 01–033 consecutive static"]);
    await driver.findElement(By.xpath("//button[@role='tab'][starts-with(., 'Character')]")).click();
    assert.deepEqual(await rows(driver), ["Wrenabsent 17 scenes · 04–20"]);
    await driver.findElement(By.xpath("//button[@role='tab'][starts-with(., 'Setups')]")).click();
    assert.deepEqual(await rows(driver), ["The brass keyunpaid for 8 scenes"]);

    await driver.findElement(By.css(".qm-live-rows .qm-live-row")).click();
    await waitFor("the list closed", async () => (await driver.findElements(By.css('[data-testid="live-reporting"]'))).length === 0);
    await waitFor("scene 12 brought into view", () => inView(driver, 11));

    // Off: nothing is watched, and the choice outlives the window.
    await openList(driver);
    await driver.findElement(By.css(".qm-live-switch")).click();
    await waitFor(
      "the list says it is off",
      async () =>
        (await driver.findElements(By.xpath("//p[contains(., 'Live Reporting is off. Nothing is being watched while you write.')]")))
          .length === 1,
    );
    assert.deepEqual(await tabs(driver), []);
    await waitFor("the count gone", async () => (await button(driver))?.count === "0");

    await app.quit({ keepDirs: true });
    running.splice(running.indexOf(app), 1);
    const again = await launchApp({ args: [path], dirs });
    running.push(again);
    await waitFor("the button after the restart", async () => (await button(again.driver)) !== null);
    // Give the idle evaluation its time; the count must stay at nothing.
    await again.driver.sleep(1500);
    const after = await button(again.driver);
    assert.equal(after.count, "0");
    assert.match(after.cls, /is-off/);
  });

  it("raises the Chapters view's banner when a dragged chapter puts an arc out of order, and Show me opens the arc", async () => {
    const { dirs, driver } = await launchWithProject(running, liveReportingProject({ forPictures: true }), "Chapters.qlmr");
    await waitFor("the button", async () => (await button(driver)) !== null);
    await driver.findElement(By.css(".qm-tb-view.is-group")).click();
    await waitFor("the chapters", async () => (await driver.findElements(By.css(".qm-chapter"))).length === 2);
    assert.equal((await driver.findElements(By.css('[data-testid="out-of-order-banner"]'))).length, 0, "arcs in order raise nothing");

    await dragFirstChapterToSecondAct(driver, (await mainWindow(dirs)).id);
    const banner = await waitFor("the banner", async () => {
      const found = await driver.findElements(By.css('[data-testid="out-of-order-banner"]'));
      return found.length === 1 ? found[0].getText() : null;
    });
    // The question and the plant both read out of order now; the banner names the first.
    assert.match(banner, /^! ?\s*Out of order\. \u201cWho rang the drowned bell\?\u201d: .+, and 1 more arc is out of order\./);
    assert.match((await button(driver)).cls, /is-alert/);

    // The arc mark beside Chapters opens the list on its out-of-order block.
    await driver.findElement(By.css(".qm-tb-warn")).click();
    await waitFor("the list", async () => (await driver.findElements(By.css('[data-testid="live-reporting"]'))).length === 1);
    const block = await driver.findElement(By.css(".qm-live-order")).getText();
    assert.match(block, /^Out of order in Chapters view\s*These arcs read out of order in the chapters view\. Click one to open it\./);
    await driver.findElement(By.css('[data-testid="live-reporting-button"]')).click();
    await waitFor("the list closed", async () => (await driver.findElements(By.css('[data-testid="live-reporting"]'))).length === 0);

    await driver.findElement(By.xpath("//button[normalize-space()='Show me']")).click();
    await waitFor("the question's panel", async () => (await driver.findElements(By.css('[data-panel="sq"]'))).length === 1);
    assert.equal((await driver.findElements(By.css('[data-testid="out-of-order-banner"]'))).length, 0, "the banner went");
  });

  it("offers a Continuity task when a moved scene passes a later one that shares an object, and the task is saved", async () => {
    const { dirs, path, driver } = await launchWithProject(running, ringProject(), "The Ring.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css("[data-drop-slot]"))).length >= 6);
    const origin = await pageOrigin(driver, (await mainWindow(dirs)).id);
    const to = await pointOf(driver, '[data-drop-slot="5"] .qm-empty-head');
    await drag(origin, await pointOf(driver, '[data-drop-slot="0"] .qm-card-label'), to);
    const notice = await waitFor("the notice", async () => {
      const found = await driver.findElements(By.css('[data-testid="continuity-notice"]'));
      return found.length === 1 ? found[0].getText() : null;
    });
    assert.match(notice, /^This touches 1 later scene\s*\u201cThe ring is lost\u201d moved\. Add a Continuity task to it to check\?/);
    await driver.findElement(By.xpath("//button[normalize-space()='Add checks']")).click();
    await waitFor("the notice gone", async () => (await driver.findElements(By.css('[data-testid="continuity-notice"]'))).length === 0);

    const saved = await saveWithKeys(dirs, path, "2031-06-01T09:00:00.000Z");
    const notes = saved.planners.find((b) => b.id === RING_BOARD_ID).stickyNotes ?? [];
    assert.deepEqual(
      notes.map((n) => [n.cardUid, n.action, n.text, n.done]),
      [[`${RING_BOARD_ID}-c2`, "continuity", "Check: \u201cThe ring is lost\u201d moved, and it shares The ring with this scene.", false]],
    );
  });
});
