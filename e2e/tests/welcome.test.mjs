// The Welcome screen as a writer meets it: every launch begins there with the
// recent projects, a recent tile opens its project, renaming from the tile
// renames the file on disk, and Close Project comes back to it.
import { strict as assert } from "node:assert";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { pollUntil, waitFor } from "../lib/wait.mjs";

function project(id, name, scenes) {
  return {
    version: 2,
    containerId: `${id}-ns`,
    planners: [
      {
        id,
        name,
        slotIds: scenes.map(() => -1),
        slotUids: scenes.map((_, i) => `${id}-c${i}`),
        notes: scenes.map((s) => `<p>${s}</p>`),
        titles: scenes.map((_, i) => `Scene ${i + 1}`),
        chapterTitles: ["Part One", ...scenes.slice(1).map(() => null)],
      },
    ],
    activeId: id,
  };
}

function readJson(path) {
  try {
    return JSON.parse(readFileSync(path, "utf8"));
  } catch {
    return null;
  }
}

/** What the Welcome screen shows: null while it is not up, else its recent tiles' names and summary lines. */
async function welcome(driver) {
  return driver.executeScript(`
    if (!document.querySelector(".qm-welcome")) return null;
    return [...document.querySelectorAll(".qr-recent-tile")].map((t) => ({
      name: t.querySelector(".qm-welcome-recent-name")?.textContent ?? null,
      line: t.querySelector(".qm-welcome-recent-summary, .qm-welcome-recent-missing-line")?.textContent ?? null,
    }));`);
}

const boardShown = (driver) =>
  driver.executeScript(`return !!document.querySelector(".qm-board") && !document.querySelector(".qm-welcome")`);

async function tile(driver, path) {
  const [found] = await waitFor(`the tile of ${path}`, () => driver.findElements(By.css(`[data-recent-path="${path}"]`)));
  return found;
}

describe("the Welcome screen", () => {
  const dirs = makeDirs();
  const folder = join(dirs.home, "Novels");
  const winter = join(folder, "Winter Road.qlmr");
  const fair = join(folder, "Summer Fair.qlmr");
  const lost = join(folder, "Lost.qlmr");
  const recentFile = join(dirs.appData, "qm-recent-files-v1.json");
  let app;

  before(async () => {
    mkdirSync(folder, { recursive: true });
    mkdirSync(dirs.appData, { recursive: true });
    writeFileSync(winter, JSON.stringify(project("b-winter", "The Winter Road", ["Snow on the pass.", "The inn at dusk."]), null, 2));
    writeFileSync(fair, JSON.stringify(project("b-fair", "Summer Fair", ["Bunting.", "Rain.", "The last ride."]), null, 2));
    // Summaries are left out: the screen works them out from the files themselves.
    writeFileSync(
      recentFile,
      JSON.stringify([
        { path: winter, name: "Winter Road.qlmr", savedAt: "2026-03-04T12:00:00.000Z" },
        { path: fair, name: "Summer Fair.qlmr", savedAt: "2026-02-01T12:00:00.000Z" },
        { path: lost, name: "Lost.qlmr", savedAt: "2026-01-01T12:00:00.000Z" },
      ]),
    );
    app = await launchApp({ dirs });
  });

  after(async () => {
    await app?.quit();
  });

  it("a launch shows it with the recent projects, each file's own summary, and the one that is gone", async () => {
    const shown = await pollUntil(
      () => welcome(app.driver),
      (v) => v?.length === 3 && v[1].line !== "Project",
    );
    assert.deepEqual(shown, [
      { name: "Winter Road", line: "2 scenes  ·  8 words" },
      { name: "Summer Fair", line: "3 scenes  ·  5 words" },
      { name: "Lost", line: "File not found" },
    ]);
    assert.equal(await boardShown(app.driver), false);
  });

  it("renaming from a tile refuses a name taken in the folder, then renames the file and keeps its place in the list", async () => {
    const { driver } = app;
    const fairTile = await tile(driver, fair);
    await driver.actions().move({ origin: fairTile }).perform();
    await (await fairTile.findElement(By.css('[aria-label="Rename or show in Finder"]'))).click();
    await (await fairTile.findElement(By.xpath(".//button[normalize-space()='Rename project…']"))).click();
    const field = await fairTile.findElement(By.css('input[aria-label="New name for the project"]'));
    assert.equal(await field.getAttribute("value"), "Summer Fair");
    // The writer types once the field has taken the focus with its name selected, as it shows on screen.
    await waitFor("the name field focused and selected", () =>
      driver.executeScript(
        `const f = arguments[0]; return document.activeElement === f && f.selectionStart === 0 && f.selectionEnd === f.value.length;`,
        field,
      ),
    );
    // The shell refuses a name another file in the folder has, and the field says why in the writer's words.
    await field.sendKeys("Winter Road", Key.ENTER);
    const [refusal] = await waitFor("the refusal", () => fairTile.findElements(By.css('[role="alert"]')));
    assert.equal(await refusal.getText(), "A file with that name is already in that folder.");
    assert.ok(existsSync(fair) && existsSync(winter));
    await field.sendKeys(...Array.from("Winter Road", () => Key.BACK_SPACE), "Autumn Fair", Key.ENTER);

    const renamed = join(folder, "Autumn Fair.qlmr");
    await waitFor("the file renamed on disk", () => existsSync(renamed) && !existsSync(fair));
    const list = await pollUntil(
      () => readJson(recentFile),
      (l) => l?.[1]?.path === renamed,
    );
    assert.deepEqual(
      list.map((e) => [e.path, e.name]),
      [
        [winter, "Winter Road.qlmr"],
        [renamed, "Autumn Fair.qlmr"],
        [lost, "Lost.qlmr"],
      ],
    );
    const shown = await pollUntil(
      () => welcome(driver),
      (v) => v?.[1]?.name === "Autumn Fair",
    );
    assert.equal(shown[1].name, "Autumn Fair");
    assert.equal(readJson(renamed).planners[0].name, "Summer Fair");
  });

  it("a recent tile opens its project; a restart begins at the Welcome screen again, and Close Project returns to it", async () => {
    await (await tile(app.driver, winter)).click();
    await waitFor("the board of the opened project", () => boardShown(app.driver));
    const title = await app.driver.executeScript(`return document.querySelector(".qm-board")?.textContent ?? ""`);
    assert.match(title, /Part One/);

    await app.quit({ keepDirs: true });
    app = await launchApp({ dirs });
    await waitFor("the Welcome screen after the restart", () => welcome(app.driver));
    assert.equal(await boardShown(app.driver), false);

    await (await tile(app.driver, winter)).click();
    await waitFor("the board of the opened project", () => boardShown(app.driver));
    await app.driver.executeScript(
      `window.dispatchEvent(new CustomEvent("host-menu-command"));
       window.dispatchEvent(new CustomEvent("host-file-close"));`,
    );
    const back = await waitFor("the Welcome screen after Close Project", () => welcome(app.driver));
    assert.equal(back[0].name, "Winter Road");
    assert.equal(await boardShown(app.driver), false);
  });
});
