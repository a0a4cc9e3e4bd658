// Earlier versions as a writer reaches them: a project saved three times, its
// oldest copy opened from Restore Earlier Version as a new, unsaved project
// and saved beside the original; then the original damaged on disk, opened
// again, and its copies offered instead of an error.
import { strict as assert } from "node:assert";
import { existsSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { answerSaveDialog } from "../lib/saveDialog.mjs";
import { filesUnder, readProject, sleep, waitFor } from "../lib/wait.mjs";

const PROJECT = {
  version: 2,
  containerId: "9c1e7a44-2b6f-4e0d-8a35-71d2c0b9e6f3",
  savedAt: "2024-02-10T09:30:00.000Z",
  planners: [
    {
      id: "4a8f0c2e-1d3b-4c5a-9e7f-2b6d8a0c4e11",
      name: "The Glass Harbour",
      slotIds: [-1, -1],
      slotUids: ["harbour-card-0", "harbour-card-1"],
      notes: ["<p>The ferry is late.</p>", "<p>A stranger's case.</p>"],
      titles: ["The ferry", "The case"],
    },
  ],
  activeId: "4a8f0c2e-1d3b-4c5a-9e7f-2b6d8a0c4e11",
  savedBy: "1.11.7",
  features: [],
};

function recentPaths(dirs) {
  const file = join(dirs.appData, "qm-recent-files-v1.json");
  return existsSync(file) ? JSON.parse(readFileSync(file, "utf8")).map((e) => e.path) : [];
}

/** The dialog's text once it shows a line matching `pattern`. */
function dialogText(driver, pattern) {
  return waitFor(`the dialog to read ${pattern}`, async () => {
    const text = await driver.executeScript("const m = document.querySelector('.qm-restore'); return m ? m.textContent : ''");
    return pattern.test(text) && text;
  });
}

/** Opens Restore Earlier Version again until it reads `pattern`: the project it shows may still be opening. */
function reopenedText(driver, pattern) {
  return waitFor(`Restore Earlier Version to read ${pattern}`, async () => {
    await driver.executeScript("window.dispatchEvent(new CustomEvent('host-restore-backup'))");
    await sleep(300);
    const text = await driver.executeScript("const m = document.querySelector('.qm-restore'); return m ? m.textContent : ''");
    return pattern.test(text) && text;
  });
}

/** The "Open as new file" button of the copy row named `name`. */
async function openButtonOf(driver, name) {
  return waitFor(`the row "${name}"`, async () => {
    const rows = await driver.findElements(
      By.xpath(`//li[contains(@class,'qm-restore-row')][.//div[normalize-space()='${name}']]//button`),
    );
    return rows[0];
  });
}

/**
 * Clicks the element once the dialogs have stopped moving: a dialog rises into
 * place as it opens, and a click while it rises can land beside it.
 */
async function clickWhenSettled(driver, find) {
  await waitFor("the dialogs to settle", () =>
    driver.executeScript("return document.getAnimations().every((a) => a.playState !== 'running')"),
  );
  await waitFor("the button to take the click", async () => {
    try {
      await (await find()).click();
      return true;
    } catch (err) {
      if (err.name === "ElementNotInteractableError" || err.name === "ElementClickInterceptedError") return false;
      throw err;
    }
  });
}

describe("earlier versions of a project", () => {
  let dirs;
  let app;
  let path;
  const text = JSON.stringify(PROJECT, null, 2);

  before(async () => {
    dirs = makeDirs();
    path = join(dirs.home, "Harbour.qlmr");
    writeFileSync(path, text);
  });

  after(async () => {
    await app?.quit();
  });

  it("opens the oldest of three saves as a new project, which Save As writes beside the original", async () => {
    app = await launchApp({ args: [path], dirs });
    const { driver } = app;
    const wid = (await mainWindow(dirs)).id;
    await waitFor("the project to open", () => recentPaths(dirs)[0] === path);
    let last = text;
    for (let i = 0; i < 3; i++) {
      await pressKeys(wid, "ctrl+s");
      last = await waitFor(`save ${i + 1}`, () => {
        const t = readFileSync(path, "utf8");
        return t !== last && t;
      });
      await sleep(50);
    }

    await driver.executeScript("window.dispatchEvent(new CustomEvent('host-restore-backup'))");
    const listed = await dialogText(driver, /As opened/);
    assert.match(listed, /Restore Earlier Version/);
    assert.match(listed, /Harbour\.qlmr/);
    assert.match(listed, /Last saved on this Mac/);
    assert.match(listed, /Daily/, "the first save of the day kept the file as it stood");
    await clickWhenSettled(driver, () => openButtonOf(driver, "As opened"));

    // The copy is a new project without a file: the dialog says so, and Save asks for a place.
    const unsaved = await reopenedText(driver, /Harbour \(restored\)\.qlmr/);
    assert.match(unsaved, /hasn't been saved to a file yet/);
    await clickWhenSettled(driver, () => driver.findElement(By.xpath("//button[normalize-space()='Close']")));

    const beside = join(dirs.home, "Harbour (restored).qlmr");
    await pressKeys(wid, "ctrl+s");
    await answerSaveDialog(wid, beside);
    const restored = await waitFor("the restored project's file", () => readProject(beside).planners && readProject(beside));
    assert.deepEqual(restored.planners[0].notes.slice(0, 2), PROJECT.planners[0].notes);
    assert.notEqual(restored.containerId, PROJECT.containerId, "it shares no namespace with the original");
    assert.equal(readFileSync(path, "utf8"), last, "the original is left as its last save wrote it");
  });

  it("offers the backups of a damaged file, and opens one as a new file", async () => {
    await app.quit({ keepDirs: true });
    const backups = filesUnder(join(dirs.appData, "Backups"));
    assert.ok(backups.length >= 3, `copies were kept (${backups.length})`);
    writeFileSync(path, '{"version": 2, "planners": [');

    app = await launchApp({ args: [path], dirs });
    const { driver } = app;
    const offer = await dialogText(driver, /This project couldn’t be opened/);
    assert.match(offer, /The file couldn’t be read\. It may be damaged\./);
    assert.match(offer, /Leave my file untouched/);
    await clickWhenSettled(driver, () => openButtonOf(driver, "As opened"));
    assert.match(await reopenedText(driver, /Harbour \(restored\)\.qlmr/), /hasn't been saved to a file yet/);
    assert.equal(readFileSync(path, "utf8"), '{"version": 2, "planners": [', "the damaged file is left untouched");
  });
});
