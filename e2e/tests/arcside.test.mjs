// The arc side panels as a writer meets them: Story Questions opens from the
// toolbar, a new question is named and raised in a scene, the toolbar's badge
// counts it, Ctrl+Z takes back a change of its scene, the Arcs panel's "Edit
// arc" opens it here and Confirm goes back, Plants & Payoffs opens from the
// real View menu, Ctrl+S writes the question with its board, and after a
// restart the question is there.

import { strict as assert } from "node:assert";
import { statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchApp, launchWithProject } from "../lib/app.mjs";
import { mainWindow, openMenus, pressKeys } from "../lib/keys.mjs";
import { readProject, saveFinished, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "7c2e9a41-5b3d-4e6f-8a1b-2c3d4e5f6a70";
const CONTAINER = "8d3f0b52-6c4e-4f70-9b2c-3d4e5f6a7b81";
const SAVED_AT = "2024-06-01T09:00:00.000Z";
const uid = (i) => `${BOARD_ID}-c${i}`;

function project() {
  return {
    version: 2,
    containerId: CONTAINER,
    savedAt: SAVED_AT,
    planners: [
      {
        id: BOARD_ID,
        name: "The Night Boat",
        slotIds: [-1, -1, -1],
        slotUids: [uid(0), uid(1), uid(2)],
        titles: ["Harbour at dawn", "The ledger", "Crossing"],
        sceneChars: [["Mara"], ["Tomas"], ["Mara", "Tomas"]],
        slotChapterTags: ["Arrivals", "Arrivals", "Departures"],
        chapterOrder: ["Arrivals", "Departures"],
        chapterTitles: ["Part One", null, null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

const panel = (kind) => `.qm-arcside[data-kind="${kind}"]`;
const badge = (driver, kind) =>
  driver.executeScript(`return document.querySelector('[data-panel-button="${kind}"] .qm-tb-badge')?.textContent ?? null`);
const clickButton = (driver, scope, text) =>
  waitFor(`"${text}"`, () =>
    driver.executeScript(
      `const b = [...document.querySelectorAll(arguments[0] + " button")].find((e) => e.textContent.trim() === arguments[1]); b?.click(); return b !== undefined;`,
      scope,
      text,
    ),
  );
const titles = (driver, kind) =>
  driver.executeScript(`return [...document.querySelectorAll('${panel(kind)} .qm-arcside-bar-title')].map((b) => b.textContent)`);

describe("arc side panels", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("adds a question raised in a scene, counts it on the toolbar, undoes a change of scene, opens Plants & Payoffs from the View menu, and keeps the question", async () => {
    const { app, dirs, path, driver } = await launchWithProject(running, project(), "The Night Boat.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    // Wide enough for the question tool to stand on the toolbar rather than in More.
    await driver.manage().window().setRect({ width: 1880, height: 1000 });
    const tool = await waitFor("the question tool", async () => (await driver.findElements(By.css('[data-panel-button="sq"]')))[0]);
    assert.equal(await badge(driver, "sq"), null, "no badge before any question");

    await tool.click();
    await waitFor("the Story Questions panel", async () => (await driver.findElements(By.css(panel("sq")))).length === 1);
    await driver.findElement(By.css(`${panel("sq")} .qm-arcside-addarc`)).click();
    const rename = await waitFor("the new question's title in focus", () =>
      driver.executeScript(`const a = document.activeElement; return a?.classList.contains("qm-arcside-rename") ? a : null`),
    );
    await rename.sendKeys("Who sank the night boat?", Key.ENTER);
    await waitFor("the question listed", async () => (await titles(driver, "sq")).includes("Who sank the night boat?"));

    await driver.findElement(By.css(`${panel("sq")} select[aria-label="Raised in"] option[value="1"]`)).click();
    await waitFor("raised in the ledger", () =>
      driver.executeScript(`return document.querySelector('${panel("sq")} select[aria-label="Raised in"]')?.value === "1"`),
    );
    await waitFor("the badge counting the open question", async () => (await badge(driver, "sq")) === "1");

    // Each edit is one undo step: a second choice of scene, then Ctrl+Z, gives the first back.
    const raisedIn = () => driver.executeScript(`return document.querySelector('${panel("sq")} select[aria-label="Raised in"]')?.value`);
    await driver.findElement(By.css(`${panel("sq")} select[aria-label="Raised in"] option[value="2"]`)).click();
    await waitFor("raised in the crossing", async () => (await raisedIn()) === "2");
    await driver.findElement(By.css(`${panel("sq")} .qm-arcside-title`)).click();
    const wid = (await mainWindow(dirs)).id;
    await pressKeys(wid, "ctrl+z");
    await waitFor("back to the ledger", async () => (await raisedIn()) === "1");

    // "View all Arcs" opens the Arcs panel; its "Edit arc" comes back here in edit mode, and Confirm returns there.
    await driver.findElement(By.css(`${panel("sq")} .qm-arcside-viewall`)).click();
    await waitFor("the Arcs panel", async () => (await driver.findElements(By.css(".qm-arcs"))).length > 0);
    await clickButton(driver, ".qm-arcs", "Edit arc");
    await waitFor("the Arcs panel closed", async () => (await driver.findElements(By.css(".qm-arcs"))).length === 0);
    await waitFor(
      "the question in edit mode",
      async () => (await driver.findElements(By.css(`${panel("sq")} .qm-arcside-edit`))).length === 1,
    );
    await clickButton(driver, panel("sq"), "Confirm");
    await waitFor("back in the Arcs panel", async () => (await driver.findElements(By.css(".qm-arcs"))).length > 0);
    await clickButton(driver, ".qm-arcs", "← Planner");
    await waitFor("the Arcs panel closed again", async () => (await driver.findElements(By.css(".qm-arcs"))).length === 0);

    // View ▸ Plants & Payoffs from the shell's own menu: the sixth item of View.
    await pressKeys(wid, "F10", "Right", "Right", "Right", "Right");
    await waitFor("the View menu", () => openMenus(wid).length === 1);
    await pressKeys(wid, ...Array(6).fill("Down"), "Return");
    await waitFor("the Plants & Payoffs panel", async () => (await driver.findElements(By.css(panel("pp")))).length === 1);
    const empty = await driver.findElement(By.css(`${panel("pp")} .qm-arcside-empty`)).getText();
    assert.match(empty, /No plants yet\. Add one to track foreshadowing\./);

    const before = statSync(path).mtimeMs;
    await pressKeys(wid, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before && readProject(path).savedAt !== SAVED_AT);
    await saveFinished(dirs, path);
    const [question] = readProject(path).storyQuestions;
    assert.equal(question.text, "Who sank the night boat?");
    assert.equal(question.status, "open");
    assert.equal(question.raisedAt, 1);
    assert.equal(question.cardUid, uid(1));
    assert.equal(question.boardId, BOARD_ID);
    assert.match(question.id, /^sq-\d{13}-[0-9a-z]+$/);

    await app.quit({ keepDirs: true });
    running.splice(running.indexOf(app), 1);
    const again = await launchApp({ args: [path], dirs });
    running.push(again);
    const d2 = again.driver;
    await waitFor("the board again", async () => (await d2.findElements(By.css(".qm-lane"))).length > 0);
    await d2.manage().window().setRect({ width: 1880, height: 1000 });
    await waitFor("the badge again", async () => (await badge(d2, "sq")) === "1");
    await d2.findElement(By.css('[data-panel-button="sq"]')).click();
    await waitFor("the question after the restart", async () => (await titles(d2, "sq")).includes("Who sank the night boat?"));
    await d2.findElement(By.css(`${panel("sq")} .qm-arcside-bar-title`)).click();
    const summary = await waitFor("its summary", () =>
      d2.executeScript(`return document.querySelector('${panel("sq")} .qm-arcside-summary')?.textContent ?? null`),
    );
    assert.equal(summary, "Ch. 1 → no answered scene yet · active in 0 scenes");
  });
});
