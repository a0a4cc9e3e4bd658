// Templates as a writer meets them: File ▸ Templates ▸ Story Structures, a
// preview under the pointer, a track built from the Hero's Journey beside
// the writer's own cards; a board saved as a template with its cards and,
// after a restart, started again from it; and a project that carries other
// templates joining them to the writer's list rather than replacing it.

import { strict as assert } from "node:assert";
import { statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchApp, launchWithProject } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { hoverTemplate, menuTemplates, templatesProject } from "../lib/templates.mjs";
import { readProject, saveFinished, waitFor } from "../lib/wait.mjs";

const running = [];
after(async () => {
  for (const app of running.splice(0)) await app.quit();
});

async function save(dirs, path) {
  const before = statSync(path).mtimeMs;
  await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
  await waitFor("the save", () => statSync(path).mtimeMs > before && typeof readProject(path).savedAt === "string");
  await saveFinished(dirs, path);
  return readProject(path);
}

const clickByText = (driver, css, text) =>
  waitFor(`"${text}"`, () =>
    driver.executeScript(
      `const el = [...document.querySelectorAll(arguments[0])].find((e) => e.textContent.trim().startsWith(arguments[1]));
       if (!el) return false;
       el.click();
       return true;`,
      css,
      text,
    ),
  );

const customRows = (driver) =>
  driver.executeScript(
    `return [...document.querySelectorAll("[data-custom-template]")].map((r) => r.getAttribute("data-custom-template"))`,
  );

describe("templates", () => {
  let session;

  it("builds a track from the Hero's Journey chosen under File ▸ Templates ▸ Story Structures", async () => {
    session = await launchWithProject(running, templatesProject(), "The Lighthouse Year.qlmr");
    const { driver, dirs, path } = session;
    await waitFor("the board's cards", async () => (await driver.findElements(By.css(".qm-card"))).length >= 3);
    await menuTemplates(driver, "host-tmpl-structures");
    const preview = await hoverTemplate(driver, "Hero's Journey (12 Stages)");
    assert.match(preview, /12 beats · 3 acts/);
    assert.match(preview, /Departure.*Ordinary World.*Initiation.*Return.*Return with the Elixir/);

    await driver.findElement(By.css(`[data-template="Hero's Journey (12 Stages)"]`)).click();
    // The question fades in; its text reads once it is drawn.
    const question = await waitFor("the placement question", async () => {
      const dialog = (await driver.findElements(By.css(".qm-tpl-place")))[0];
      const text = dialog ? await dialog.getText() : "";
      return text !== "" && text;
    });
    assert.match(question, /Story Structure[\s\S]*12 beats · choose where to add it/);
    await driver.findElement(By.css('.qm-tpl-place [data-choice="track"]')).click();
    await waitFor("the panel to close", async () => (await driver.findElements(By.css("[data-testid=templates-panel]"))).length === 0);

    const saved = await save(dirs, path);
    const board = saved.planners[0];
    const start = board.chapterTitles.indexOf("Hero's Journey (12 Stages)");
    assert.ok(start >= 3, "the track starts after the writer's cards");
    assert.deepEqual(board.titles.slice(0, 3), ["The keeper arrives", "A ship that never docks", "Storm season"]);
    assert.equal(board.titles[start], "Ordinary World");
    assert.equal(board.titles[start + 11], "Return with the Elixir");
    assert.equal(board.slotChapterTags[start], "Hero's Journey (12 Stages) 01");
  });

  it("saves the board as a template with its cards and starts a board from it after a restart", async () => {
    const { driver, dirs, path } = session;
    await menuTemplates(driver, "host-tmpl-save");
    const name = await waitFor("the save form", async () => (await driver.findElements(By.css(".qm-tpl-save-name")))[0]);
    await driver.findElement(By.css(".qm-tpl-save-cards input")).click();
    await name.sendKeys("Lighthouse shape", Key.ENTER);
    await waitFor("the Custom tab", () =>
      driver.executeScript(`return [...document.querySelectorAll(".qm-tpl-tab")].some((t) => t.textContent === "Custom (1)")`),
    );

    await session.app.quit({ keepDirs: true });
    running.pop();
    const app = await launchApp({ args: [path], dirs });
    running.push(app);
    session = { ...session, app, driver: app.driver };
    const d = app.driver;
    await waitFor("the board again", async () => (await d.findElements(By.css(".qm-card"))).length >= 3);
    await menuTemplates(d, "host-tmpl-structures");
    await clickByText(d, ".qm-tpl-tab", "Custom (1)");
    assert.deepEqual(await customRows(d), ["Lighthouse shape"]);
    await clickByText(d, "[data-custom-template] .qm-button-primary", "Use template");
    await waitFor("the panel to close", async () => (await d.findElements(By.css("[data-testid=templates-panel]"))).length === 0);

    const saved = await save(dirs, path);
    assert.equal(saved.planners.length, 2);
    const made = saved.planners.find((b) => b.name === "Lighthouse shape");
    assert.ok(made, "a board named after the template");
    assert.equal(saved.activeId, made.id);
    assert.match(made.id, /^planner-\d+-[0-9a-z]{4}$/);
    assert.deepEqual(made.titles.slice(0, 3), ["The keeper arrives", "A ship that never docks", "Storm season"]);
    assert.ok(made.titles.includes("Ordinary World"), "the snapshot keeps the built track");
    assert.equal(saved.customTemplates.length, 1);
    assert.equal(typeof saved.customTemplates[0].plannerData, "string");
  });

  it("keeps the writer's own templates when a project carrying others is opened", async () => {
    const { dirs } = session;
    const mine = await session.driver.executeScript(`return JSON.parse(localStorage.getItem("qm-custom-templates-v1"))[0]`);
    await session.app.quit({ keepDirs: true });
    running.pop();
    const other = join(dirs.home, "A Friend's Book.qlmr");
    const carried = [
      { ...mine, name: "Renamed by a friend", plannerData: undefined, includesCards: false },
      {
        id: "ct-1700000000000-abcd",
        name: "From a friend",
        description: "",
        createdAt: 1700000000000,
        slots: 2,
        beats: ["Start", "End"],
        beatDescriptions: ["", ""],
        actMarkers: [],
        actLabels: null,
        includesCards: false,
      },
    ];
    writeFileSync(other, JSON.stringify(templatesProject({ customTemplates: carried }), null, 2));
    const app = await launchApp({ args: [other], dirs });
    running.push(app);
    const d = app.driver;
    await waitFor("the board", async () => (await d.findElements(By.css(".qm-card"))).length >= 3);
    // This time the panel comes from the toolbar's More drawer.
    await d.findElement(By.css(".qm-tb-more")).click();
    await clickByText(d, ".qm-more-tile", "Templates");
    await waitFor("the Templates panel", async () => (await d.findElements(By.css("[data-testid=templates-panel]"))).length === 1);
    await clickByText(d, ".qm-tpl-tab", "Custom (2)");
    assert.deepEqual(await customRows(d), ["Lighthouse shape", "From a friend"]);
  });
});
