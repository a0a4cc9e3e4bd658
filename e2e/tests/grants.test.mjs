// A project kept outside the home folder, as on an external drive: handed
// over at launch it opens, takes an edit, saves with Ctrl+S and takes its
// backup, while the files beside it stay out of the page's reach; after a
// restart Open Recent opens it again.
import { strict as assert } from "node:assert";
import { existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { cardField } from "../lib/board.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { readProject, saveFinished, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "2a7f0c4e-9b1d-4e3a-8c65-0d4b7e2f1a93";

/** One track with one untitled scene, written the way a writer's file looks. */
function project() {
  return {
    version: 2,
    containerId: "8e2b6d14-3f0a-4c7b-9d15-6a2c8e4f0b37",
    savedAt: "2023-11-02T08:15:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "The Far Road",
        slotIds: [-1],
        slotUids: [`${BOARD_ID}-c0`],
        titles: [""],
        notes: ["<p>The ferry left without them.</p>"],
        chapterTitles: ["Part One"],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

function recentPaths(dirs) {
  const file = join(dirs.appData, "qm-recent-files-v1.json");
  return existsSync(file) ? JSON.parse(readFileSync(file, "utf8")).map((e) => e.path) : [];
}

/** The board on screen shows the project's track. */
async function boardShown(driver) {
  const lanes = await driver.findElements(By.css(".qm-lane"));
  return lanes.length > 0;
}

describe("a project outside the home folder", () => {
  let dirs;
  let app;
  let drive;
  let path;

  before(() => {
    dirs = makeDirs();
    // A folder beside home, not inside it, as a drive mounted elsewhere is.
    drive = join(dirs.root, "drive");
    mkdirSync(drive);
    path = join(drive, "The Far Road.qlmr");
    writeFileSync(path, JSON.stringify(project(), null, 2));
    writeFileSync(join(drive, "Notes.txt"), "not chosen");
  });

  after(async () => {
    await app?.quit();
  });

  it("opens when handed over at launch, saves with Ctrl+S and takes its backup", async () => {
    app = await launchApp({ args: [path], dirs });
    const { driver } = app;
    await waitFor("the project to open", () => recentPaths(dirs)[0] === path);
    await waitFor("the board", () => boardShown(driver));

    const title = "The crossing at dawn";
    const field = await cardField(driver, 0, "qm-card-title");
    await field.sendKeys(title, Key.ENTER);
    await waitFor("the typed title", async () => (await field.getAttribute("value")) === title);

    const wid = (await mainWindow(dirs)).id;
    await pressKeys(wid, "ctrl+s");
    await waitFor("the save", () => readProject(path).planners[0].titles[0] === title);
    // Its backup is a copy of what was saved, in the data folder's Backups.
    await saveFinished(dirs, path);
  });

  it("still refuses the page the files beside the project that nobody chose", async () => {
    const read = await app.call("plugin:fs|read_text_file", { path: join(drive, "Notes.txt") });
    assert.equal(read.ok, false);
    assert.match(read.error, /outside the folders this application may use/);

    const other = join(drive, "Other.qlmr");
    const write = await app.call("plugin:fs|write_text_file", { path: other, content: "{}" });
    assert.equal(write.ok, false);
    assert.match(write.error, /outside the folders this application may use/);
    assert.equal(existsSync(other), false);

    // Nor can it hand itself a grant by writing the shell's file of them.
    const forged = await app.call("plugin:appdata|write_text", { name: ".granted-paths.json", content: "{}" });
    assert.equal(forged.ok, false);
    const byPath = await app.call("plugin:fs|write_text_file", { path: join(dirs.appData, ".granted-paths.json"), content: "{}" });
    assert.equal(byPath.ok, false);
    assert.ok(JSON.parse(readFileSync(join(dirs.appData, ".granted-paths.json"), "utf8")).projects.includes(path));
  });

  it("opens it again from Open Recent after a restart", async () => {
    const saved = readFileSync(path, "utf8");
    await app.quit({ keepDirs: true });
    app = await launchApp({ dirs });
    const { driver } = app;
    const wid = (await mainWindow(dirs)).id;
    // On the Welcome screen File's selectable items are New Project, Open…
    // and Open Recent, whose first item is the project.
    await pressKeys(wid, "F10", "Right", "Down", "Down", "Down", "Right", "Return");
    await waitFor("the board", () => boardShown(driver));
    const shown = await (await cardField(driver, 0, "qm-card-title")).getAttribute("value");
    assert.equal(shown, "The crossing at dawn");
    assert.equal(readFileSync(path, "utf8"), saved, "opening changed nothing on disk");
  });
});
