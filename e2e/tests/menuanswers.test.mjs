import { strict as assert } from "node:assert";
import { randomUUID } from "node:crypto";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { recordCommands as recordPageCommands, sentCommands as takeSentCommands } from "../lib/sentCommands.mjs";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(what, probe, timeoutMs = 8000) {
  const deadline = Date.now() + timeoutMs;
  let last;
  while (Date.now() < deadline) {
    last = await probe();
    if (last) return last;
    await sleep(100);
  }
  assert.fail(`${what} (last: ${JSON.stringify(last)})`);
}

function readJson(path) {
  try {
    return JSON.parse(readFileSync(path, "utf8"));
  } catch {
    return null;
  }
}

const settingsFile = (dirs) => join(dirs.appData, "qm-settings-v1.json");
const recentFile = (dirs) => join(dirs.appData, "qm-recent-files-v1.json");

// The page's look: whether the dark class is on the root element, and the page's background.
async function look(app) {
  return app.driver.executeScript(`return {
    dark: document.documentElement.classList.contains("theme-obsidian"),
    background: getComputedStyle(document.body).backgroundColor,
  }`);
}

const recordCommands = (app) => recordPageCommands(app.driver);
const sentCommands = (app) => takeSentCommands(app.driver);

// A project saved by this version, with its own namespace, so opening it changes nothing that needs saving.
function writeProject(path, name) {
  const id = randomUUID();
  const board = { id, name, slotIds: [-1], notes: [`<p>${name}</p>`] };
  writeFileSync(path, JSON.stringify({ version: 2, containerId: id, savedBy: "1.11.7", planners: [board] }, null, 2));
}

describe("theme from the menu", () => {
  let dirs;
  let app;
  before(async () => {
    dirs = makeDirs();
    app = await launchApp({ dirs });
  });
  after(async () => {
    await app?.quit();
  });

  it("turns the page dark when Dark is chosen, and keeps it dark after a restart", async () => {
    const wid = (await mainWindow(dirs)).id;
    const before = await look(app);
    assert.equal(before.dark, false);

    // View ▸ Theme ▸ Dark: with no project open, the View menu's enabled entries
    // before Theme are Filter Beats…, Card View, Show Chapter Arc Band and Favourites.
    await pressKeys(
      wid,
      "F10",
      "Right",
      "Right",
      "Right",
      "Right",
      "Down",
      "Down",
      "Down",
      "Down",
      "Down",
      "Right",
      "Down",
      "Down",
      "Return",
    );
    const dark = await until("the page turns dark", async () => {
      const l = await look(app);
      return l.dark ? l : null;
    });
    assert.equal(dark.background, "rgb(41, 44, 51)");
    assert.notEqual(dark.background, before.background);
    await until("the mode is stored in the settings file", () => readJson(settingsFile(dirs))?.appearance?.themeMode === "obsidian");

    await app.quit({ keepDirs: true });
    app = await launchApp({ dirs });
    const after = await until("the page is dark after the restart", async () => {
      const l = await look(app);
      return l.dark ? l : null;
    });
    assert.equal(after.background, "rgb(41, 44, 51)");
  });

  it("steps to the next theme mode with Control-Shift-D", async () => {
    const wid = (await mainWindow(dirs)).id;
    const order = ["auto", "light", "obsidian"];
    let mode = readJson(settingsFile(dirs))?.appearance?.themeMode ?? "auto";
    for (let i = 0; i < order.length; i++) {
      mode = order[(order.indexOf(mode) + 1) % order.length];
      await pressKeys(wid, "ctrl+shift+d");
      await until(`the mode becomes ${mode}`, () => readJson(settingsFile(dirs))?.appearance?.themeMode === mode);
    }
    // The window's system scheme is light under the test display, so only Dark shows dark.
    assert.equal((await look(app)).dark, mode === "obsidian");
  });
});

describe("zoom from the menu", () => {
  let dirs;
  let app;
  before(async () => {
    dirs = makeDirs();
    app = await launchApp({ dirs });
  });
  after(async () => {
    await app?.quit();
  });

  it("scales the page a step with each accelerator and back with Actual Size", async () => {
    const wid = (await mainWindow(dirs)).id;
    // Screen pixels per CSS pixel: the window may widen to keep its zoomed minimum width, so widths alone do not tell the zoom.
    const scale = () => app.driver.executeScript("return window.outerWidth / window.innerWidth");
    const plain = await scale();

    const steps = [
      { keys: "ctrl+equal", zoom: 110 },
      { keys: "ctrl+equal", zoom: 125 },
      { keys: "ctrl+minus", zoom: 110 },
      { keys: "ctrl+0", zoom: 100 },
    ];
    for (const step of steps) {
      await pressKeys(wid, step.keys);
      await until(`${step.keys} stores ${step.zoom}`, () => readJson(settingsFile(dirs))?.appearance?.zoom === step.zoom);
      const ratio = await until(`${step.keys} scales the page to ${step.zoom} %`, async () => {
        const r = (await scale()) / plain;
        return Math.abs(r - step.zoom / 100) < 0.01 ? r : null;
      });
      assert.ok(ratio > 0);
    }
  });
});

describe("Open Recent", () => {
  let dirs;
  let app;
  let first;
  let second;
  before(async () => {
    dirs = makeDirs();
    // Two projects of one name in different folders, so their labels show the folders.
    mkdirSync(join(dirs.home, "One"), { recursive: true });
    mkdirSync(join(dirs.home, "Two"), { recursive: true });
    first = join(dirs.home, "One", "Draft.qlmr");
    second = join(dirs.home, "Two", "Draft.qlmr");
    writeProject(first, "First");
    writeProject(second, "Second");
  });
  after(async () => {
    await app?.quit();
  });

  it("lists the projects opened and opens the one chosen", async () => {
    app = await launchApp({ dirs, args: [first] });
    await until("the first project is remembered", () => readJson(recentFile(dirs))?.[0]?.path === first);
    await app.quit({ keepDirs: true });

    app = await launchApp({ dirs, args: [second] });
    await until("both projects are remembered, newest first", () => {
      const list = readJson(recentFile(dirs));
      return list?.length === 2 && list[0].path === second && list[1].path === first;
    });
    await recordCommands(app);
    // The project items are enabled once a project is on the page (were they not, these
    // keys would land elsewhere): File's enabled entries are then New Project,
    // Close Project, Project Info…, Open… and Open Recent, whose second item is the older project.
    const wid = (await mainWindow(dirs)).id;
    await pressKeys(wid, "F10", "Right", "Down", "Down", "Down", "Down", "Down", "Right", "Down", "Return");

    await until("the older project is opened and comes first", () => readJson(recentFile(dirs))?.[0]?.path === first);
    // The rebuild that follows the open lists the opened project first; one sent for the launch may arrive before it.
    const menus = await until("Open Recent is rebuilt", async () => {
      const menu = (await sentCommands(app)).filter((m) => m.cmd === "set_recent_menu").at(-1);
      return menu?.args.entries[0]?.path === first ? menu : null;
    });
    assert.deepEqual(menus.args.entries, [
      { path: first, label: "Draft (One)", available: true },
      { path: second, label: "Draft (Two)", available: true },
    ]);
  });
});
