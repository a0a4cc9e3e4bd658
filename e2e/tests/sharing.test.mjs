// Shared copies as a writer makes one: a project with drafts and photos is
// saved with Save As, Photos unticked on the sheet "What this file
// includes"; the copy on disk has no photos and a namespace of its own, and
// the window stays on the project's own file. Opened on the same computer,
// the copy says what was left out and nothing left out comes back, even
// from a copy that still carries the project's own namespace.
import { strict as assert } from "node:assert";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { answerSaveDialog } from "../lib/saveDialog.mjs";
import { filesUnder, readProject, saveFinished, waitFor } from "../lib/wait.mjs";

const PIC = "data:image/webp;base64,UklGRhoAAABXRUJQVlA4TA0AAAAvAAAAEAcQERGIiP4HAA==";
const NS = "5b0e2d61-7c3a-4f19-9e84-a2c6d0f1b375";
const BOARD = "c4d7a1e2-3b5f-4a68-8c9d-0e1f2a3b4c5d";
const BEAT = "8f2a6c1d-4e3b-4d5a-9b7c-1a2e3f4d5c6b";
const FIRST_DRAFT = "<p>The ferry was early, once.</p>";

const PROJECT = {
  version: 2,
  containerId: NS,
  savedAt: "2025-03-01T09:30:00.000Z",
  planners: [
    {
      id: BOARD,
      name: "Harbour",
      slotIds: [-1, -1, -1],
      slotUids: ["harbour-0", "harbour-1", "harbour-2"],
      notes: [
        `<span data-beat-id="${BEAT}" style="display:none"></span><p>The ferry is late.</p>`,
        "<p>A stranger's case.</p>",
        "<p>Fog over the quay.</p>",
      ],
      titles: ["The ferry", "The case", "The quay"],
      slotPhotos: [{ dataUrl: PIC, cropX: 0, cropY: 0, scale: 1, subtitle: null }, null, null],
    },
  ],
  activeId: BOARD,
  slotPhotos: [{ dataUrl: PIC, cropX: 0, cropY: 0, scale: 1, subtitle: null }, null, null],
  charPhotos: { Ana: PIC },
  beatVersions: { [BEAT]: [{ ts: 1740821400000, label: "First draft", html: FIRST_DRAFT, stage: "draft1" }] },
  savedBy: "1.11.7",
  features: [],
};

/** The recent files of this computer, newest first. */
function recentPaths(dirs) {
  try {
    return JSON.parse(readFileSync(join(dirs.appData, "qm-recent-files-v1.json"), "utf8")).map((e) => e.path);
  } catch {
    return [];
  }
}

/** The sheet's text once it is showing. */
function sheetText(driver) {
  return waitFor("the sheet", () =>
    driver.executeScript("const s = document.querySelector('.qm-includes-sheet'); return s ? s.textContent : ''"),
  );
}

/** The shared-copy banner's text, once it reads `pattern`. */
function bannerText(driver, pattern) {
  return waitFor(`the banner to read ${pattern}`, async () => {
    const text = await driver.executeScript("const b = document.querySelector('.qm-shared-copy-banner'); return b ? b.textContent : ''");
    return pattern.test(text) && text;
  });
}

/** Every side file of the data folder that holds a picture. */
function sideFilesWithPictures(dirs, ns) {
  return filesUnder(dirs.appData).filter((p) => p.includes(ns) && readFileSync(p, "utf8").includes("data:image"));
}

describe("a shared copy without photos", () => {
  const running = [];
  let dirs;
  let path;
  let copyPath;
  let copy;
  before(() => {
    dirs = makeDirs();
    path = join(dirs.home, "Harbour.qlmr");
    copyPath = join(dirs.home, "Harbour for Mia.qlmr");
    writeFileSync(path, JSON.stringify(PROJECT, null, 2));
  });
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("is written by Save As with Photos unticked, and the window stays on its own file", async () => {
    const app = await launchApp({ args: [path], dirs });
    running.push(app);
    const { driver } = app;
    const wid = (await mainWindow(dirs)).id;
    await waitFor("the project to open", () => recentPaths(dirs)[0] === path);
    const before = readFileSync(path, "utf8");

    // The sheet's first ticks are the Settings dialog's: Photos unticked there.
    await pressKeys(wid, "ctrl+comma");
    await (await waitFor("the Sharing tab", () => driver.findElements(By.css('[data-settings-tab="sharing"]')).then((l) => l[0]))).click();
    const photosSetting = await waitFor("the checklist", () =>
      driver.findElements(By.css('[data-settings-panel="sharing"] [data-group="photos"] input')).then((l) => l[0]),
    );
    await photosSetting.click();
    await waitFor("the setting", async () => !(await photosSetting.isSelected()));
    await (await driver.findElement(By.css(".qm-settings-close"))).click();
    await waitFor("the dialog to close", async () => (await driver.findElements(By.css(".qm-settings-sheet"))).length === 0);

    await driver.executeScript("window.dispatchEvent(new CustomEvent('host-file-save-as'))");
    await answerSaveDialog(wid, copyPath);

    const offered = await sheetText(driver);
    assert.match(offered, /^What this file includes/);
    assert.match(offered, /Harbour for Mia\.qlmr/);
    assert.match(offered, /Version history/);
    assert.match(offered, /Photos/);
    assert.doesNotMatch(offered, /Writing record|Export history/, "groups the project does not hold are not offered");
    assert.match(offered, /This will be saved as a separate copy with the unticked material removed\./);
    assert.match(offered, /1 of \d removed/);

    // Ticked again it is a normal Save As; unticked once more, a copy.
    const photos = await driver.findElement(By.css('.qm-includes-sheet [data-group="photos"] input'));
    await photos.click();
    const ticked = await sheetText(driver);
    assert.match(ticked, /This is a normal Save As\. You will be working on the new file afterwards\./);
    assert.match(ticked, /Nothing removed/);
    await photos.click();
    assert.match(await sheetText(driver), /1 of \d removed/);
    await (
      await driver.findElement(By.xpath("//div[contains(@class,'qm-includes-sheet')]//button[normalize-space()='Save a copy']"))
    ).click();

    copy = await waitFor("the copy", () => {
      try {
        return readProject(copyPath);
      } catch {
        return null;
      }
    });
    const copyText = readFileSync(copyPath, "utf8");
    assert.doesNotMatch(copyText, /data:image/, "no photo anywhere in the copy");
    assert.ok(!("charPhotos" in copy) && !("slotPhotos" in copy) && !("slotPhotos" in copy.planners[0]));
    assert.deepEqual(copy.sharedCopy.removed, ["photos"]);
    assert.match(copy.containerId, /^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$/);
    assert.notEqual(copy.containerId, NS, "the copy has a namespace of its own");
    assert.equal(copy.beatVersions[BEAT][0].html, FIRST_DRAFT, "what stayed ticked stays in the copy");
    const registry = JSON.parse(readFileSync(join(dirs.appData, "qm-containers-v1.json"), "utf8"));
    assert.ok(!(copy.containerId in registry.owners), "no file on this computer owns the copy's namespace");

    // The window is still on the project: Save writes its own file, photos and all, and leaves the copy alone.
    assert.equal(readFileSync(path, "utf8"), before);
    await pressKeys(wid, "ctrl+s");
    await waitFor("the project's own save", () => readFileSync(path, "utf8") !== before);
    await saveFinished(dirs, path);
    const own = readProject(path);
    assert.equal(own.containerId, NS);
    assert.equal(own.charPhotos.Ana, PIC);
    assert.equal(readFileSync(copyPath, "utf8"), copyText);
    assert.equal(recentPaths(dirs)[0], path);
    await app.quit({ keepDirs: true });
    running.length = 0;
  });

  it("opened on this computer says what was left out, and shows no photos", async () => {
    const app = await launchApp({ args: [copyPath], dirs });
    running.push(app);
    const { driver } = app;
    const wid = (await mainWindow(dirs)).id;
    const banner = await bannerText(driver, /Shared copy\./);
    assert.match(banner, /This file was saved without photos\. The person who made it kept the full project\./);
    const pictures = await driver.executeScript(
      "return [...document.images].filter((i) => i.src.startsWith('data:image')).length + Object.keys(localStorage).filter((k) => k.includes(arguments[0]) && (localStorage.getItem(k) || '').includes('data:image')).length",
      copy.containerId,
    );
    assert.equal(pictures, 0);
    assert.deepEqual(sideFilesWithPictures(dirs, copy.containerId), []);

    const opened = readFileSync(copyPath, "utf8");
    await pressKeys(wid, "ctrl+s");
    await waitFor("the copy's save", () => readFileSync(copyPath, "utf8") !== opened);
    await saveFinished(dirs, copyPath);
    const saved = readFileSync(copyPath, "utf8");
    assert.doesNotMatch(saved, /data:image/);
    assert.deepEqual(JSON.parse(saved).sharedCopy.removed, ["photos"], "the stamp is written back");

    await (
      await driver.findElement(By.xpath("//div[contains(@class,'qm-shared-copy-banner')]//button[normalize-space()='Dismiss']"))
    ).click();
    await waitFor("the banner to go", async () => (await driver.findElements(By.css(".qm-shared-copy-banner"))).length === 0);
    await app.quit({ keepDirs: true });
    running.length = 0;
  });

  it("brings back no drafts or photos from this computer, even when it carries the project's own namespace", async () => {
    // As a copy made before copies got a namespace of their own: the project's id, drafts and photos left out.
    const older = join(dirs.home, "Harbour older copy.qlmr");
    const { beatVersions: _drafts, ...withoutDrafts } = copy;
    writeFileSync(
      older,
      JSON.stringify(
        { ...withoutDrafts, containerId: NS, sharedCopy: { at: copy.sharedCopy.at, removed: ["versions", "photos"] } },
        null,
        2,
      ),
    );
    const app = await launchApp({ args: [older], dirs });
    running.push(app);
    const { driver } = app;
    const wid = (await mainWindow(dirs)).id;
    assert.match(await bannerText(driver, /Shared copy\./), /saved without version history, photos\./);

    const opened = readFileSync(older, "utf8");
    await pressKeys(wid, "ctrl+s");
    await waitFor("the copy's save", () => readFileSync(older, "utf8") !== opened);
    await saveFinished(dirs, older);
    const saved = readProject(older);
    assert.notEqual(saved.containerId, NS, "it left the project's namespace to the project");
    assert.doesNotMatch(JSON.stringify(saved), /data:image|The ferry was early/, "nothing left out came back");
    assert.deepEqual(sideFilesWithPictures(dirs, saved.containerId), []);
    assert.equal(readProject(path).beatVersions[BEAT][0].html, FIRST_DRAFT, "the project keeps its drafts");
  });
});
