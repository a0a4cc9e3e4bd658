// Merging another version of a project as a writer meets it: the file changes
// behind the application (a co-writer's edit arriving through a shared
// folder), the arrival dialog offers the merge, the dialog lists what changed,
// Take everything goes into a new file through Save As, and Ctrl+S writes the
// merged project there. The file that arrived stays as it came.
import { strict as assert } from "node:assert";
import { existsSync, mkdirSync, readFileSync, utimesSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, afterEach, beforeEach, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject, makeDirs, secondStart } from "../lib/app.mjs";
import { cardField } from "../lib/board.mjs";
import { copyCard, enterCollabName, harbourProject, openSaveForCollaboration, saveCollabCopyAs } from "../lib/collab.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { bosCopy, clickButton, mergeIntoNewFile, mergeText, settled } from "../lib/merge.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { readProject, saveFinished, sleep, waitFor } from "../lib/wait.mjs";

const BOARD = "5d0c7a1e-3f2b-4a6c-8e9d-1b2c3d4e5f60";
const beat = (id, words) => `<span data-beat-id="${id}" style="display:none"></span><p>${words}</p>`;

const PROJECT = {
  version: 2,
  containerId: "c0ffee00-1111-4222-8333-444455556666",
  savedAt: "2026-12-20T09:00:00.000Z",
  planners: [
    {
      id: BOARD,
      name: "The Lantern Year",
      slotIds: [-1, -1, -1],
      slotUids: ["lantern-1", "lantern-2", "lantern-3"],
      titles: ["The lamp", "The letter", "The shore"],
      notes: [beat("beat-lamp1", "The lamp is lit."), beat("beat-lettr2", "A letter comes."), beat("beat-shore3", "They walk the shore.")],
      statuses: [null, null, null],
    },
  ],
  activeId: BOARD,
  storyQuestions: [],
  savedBy: "1.11.7",
  features: [],
};

/** Their version: scene 2 rewritten, a scene after it, and a story question. */
function theirVersion() {
  const theirs = structuredClone(PROJECT);
  const b = theirs.planners[0];
  b.slotIds.splice(2, 0, -1);
  b.slotUids.splice(2, 0, "lantern-new");
  b.titles.splice(2, 0, "The boat");
  b.notes[1] = beat("beat-lettr2", "A letter comes, unsigned.");
  b.notes.splice(2, 0, beat("beat-boat04", "A boat waits."));
  b.statuses.splice(2, 0, null);
  theirs.storyQuestions = [{ id: "sq-1-lantern", text: "Who wrote the letter?", type: "central", status: "open" }];
  theirs.savedAt = "2026-12-21T10:00:00.000Z";
  return theirs;
}

function recentPaths(dirs) {
  const file = join(dirs.appData, "qm-recent-files-v1.json");
  return existsSync(file) ? JSON.parse(readFileSync(file, "utf8")).map((e) => e.path) : [];
}

/** Another version written over the open file, noticed at the next save and offered for merging; its text. */
async function arriveAndMerge(driver, wid, path, project) {
  const text = JSON.stringify(project, null, 2);
  writeFileSync(path, text);
  const later = new Date(Date.now() + 5000);
  utimesSync(path, later, later);
  await pressKeys(wid, "ctrl+s");
  await clickButton(driver, "Merge it into mine");
  await waitFor("the change list", async () => /Take everything/.test(await mergeText(driver)));
  return text;
}

describe("merging another version of the project", () => {
  let dirs;
  let app;
  let path;

  // Each case starts on a computer of its own with the project saved there.
  beforeEach(() => {
    dirs = makeDirs();
    path = join(dirs.home, "Lantern.qlmr");
    writeFileSync(path, JSON.stringify(PROJECT, null, 2));
  });

  afterEach(async () => {
    await app?.quit();
    app = null;
  });

  it("opens empty from File > Merge, offering to choose a file", async () => {
    app = await launchApp({ args: [path], dirs });
    const { driver } = app;
    await waitFor("the project to open", () => recentPaths(dirs)[0] === path);
    await driver.executeScript("window.dispatchEvent(new CustomEvent('host-file-merge'))");
    const empty = await waitFor("the empty dialog", async () => {
      const text = await mergeText(driver);
      return /Choose File\.\.\./.test(text) && text;
    });
    assert.match(empty, /Choose a collaboration \.qlmr file to compare against your current project\./);
    const merge = await driver.findElement(By.xpath("//button[normalize-space()='Merge (0)']"));
    assert.equal(await merge.isEnabled(), false);
    await clickButton(driver, "Cancel");
    await waitFor("the dialog to close", async () => (await mergeText(driver)) === "");
  });

  it("takes everything into a new file and keeps the writer's replaced prose as a take", async () => {
    app = await launchApp({ args: [path], dirs });
    const { driver } = app;
    await sizeForScreenshots(driver);
    const wid = (await mainWindow(dirs)).id;
    await waitFor("the project to open", () => recentPaths(dirs)[0] === path);
    await sleep(1000);

    const arrivedText = await arriveAndMerge(driver, wid, path, theirVersion());

    const listed = await waitFor("the change list", async () => {
      const text = await mergeText(driver);
      return /Take everything/.test(text) && text;
    });
    assert.match(listed, /Import Changes from Collaborator/);
    assert.match(listed, /Compared with your project as it is now\./);
    await settled(driver);
    await saveScreenshot(driver, "merge-take-everything.png");
    await clickButton(driver, "Choose what to take");
    const chosen = await waitFor("the rows", async () => {
      const text = await mergeText(driver);
      return /selected/.test(text) && text;
    });
    assert.match(chosen, /1 scene added/);
    assert.match(chosen, /1 scene edited/);
    assert.match(chosen, /New story question/);
    await settled(driver);
    // The window paints the switch a frame or two after the page has it.
    await sleep(500);
    await saveScreenshot(driver, "merge-choose.png");
    await clickButton(driver, "Take everything");

    const saved = await mergeIntoNewFile(driver, wid, join(dirs.home, "Lantern merged.qlmr"));
    const b = saved.planners[0];
    assert.deepEqual(b.titles.slice(0, 4), ["The lamp", "The letter", "The boat", "The shore"]);
    assert.match(b.notes[1], /A letter comes, unsigned\./);
    assert.equal(saved.storyQuestions[0].text, "Who wrote the letter?");
    const takes = saved.beatVersions?.["beat-lettr2"] ?? [];
    assert.ok(
      takes.some((v) => v.label === "Draft 1, kept from this Mac" && v.html.includes("A letter comes.")),
      "the writer's own words of scene 2 are kept as a take",
    );
    assert.equal(readFileSync(path, "utf8"), arrivedText, "the file that arrived is left as it came");
  });

  it("takes one of two new story questions when only that row is ticked", async () => {
    app = await launchApp({ args: [path], dirs });
    const { driver } = app;
    const wid = (await mainWindow(dirs)).id;
    await waitFor("the project to open", () => recentPaths(dirs)[0] === path);
    await sleep(1000);
    const theirs = structuredClone(PROJECT);
    theirs.storyQuestions = [
      { id: "sq-1-keeper", text: "Who keeps the lamp?", type: "central", status: "open" },
      { id: "sq-2-sender", text: "Who sent the letter?", type: "central", status: "open" },
    ];
    await arriveAndMerge(driver, wid, path, theirs);
    await clickButton(driver, "Choose what to take");
    await clickButton(driver, "None");
    const row = await waitFor("the second question's row", async () => {
      const rows = await driver.findElements(
        By.xpath("//li[contains(@class,'qm-merge-row')][.//*[normalize-space()='Who sent the letter?']]//input"),
      );
      return rows[0];
    });
    await row.click();
    await waitFor("one row ticked", async () => /1 of \d+ selected/.test(await mergeText(driver)));
    const saved = await mergeIntoNewFile(driver, wid, join(dirs.home, "Lantern one question.qlmr"));
    assert.deepEqual(
      saved.storyQuestions.map((q) => q.text),
      ["Who sent the letter?"],
    );
  });
});

describe("merging a collaborator's copy back", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("lists Bo's changes and none of Ana's since, and Take everything keeps both writers' work in a new file", async () => {
    const { app: a, path: aPath } = await launchWithProject(running, harbourProject(), "Harbour.qlmr");
    const { driver, dirs } = a;
    const wid = (await mainWindow(dirs)).id;
    await waitFor("A's board", async () => /part one/i.test(await driver.executeScript("return document.body.innerText")));
    await sleep(6000);
    await pressKeys(wid, "ctrl+s");
    await waitFor("A's save", () => readProject(aPath).savedAt !== harbourProject().savedAt);
    await saveFinished(dirs, aPath);

    await openSaveForCollaboration(driver);
    await enterCollabName(driver, "Ana");
    const anas = await saveCollabCopyAs(driver, wid, join(dirs.home, "Harbour_Ana.qlmr"));
    const boPath = join(dirs.home, "Downloads", "Harbour_Bo.qlmr");
    mkdirSync(join(dirs.home, "Downloads"), { recursive: true });
    writeFileSync(boPath, JSON.stringify(bosCopy(anas), null, 2));

    // Ana goes on writing: scene 1 gets a new title, saved to her own file.
    const before = readFileSync(aPath, "utf8");
    await (await cardField(driver, 0, "qm-card-title")).sendKeys(" at dawn");
    await sleep(800);
    await pressKeys(wid, "ctrl+s");
    const aText = await waitFor("Ana's own save", () => {
      const t = readFileSync(aPath, "utf8");
      return t !== before && JSON.parse(t).planners[0].titles[0] === "Arrival at dawn" && t;
    });
    await saveFinished(dirs, aPath);

    await secondStart(dirs, boPath);
    const card = await copyCard(driver);
    await (await card.findElement(By.xpath(".//button[normalize-space()='Merge into my project']"))).click();
    const listed = await waitFor("the change list", async () => {
      const text = await mergeText(driver);
      return /Take everything/.test(text) && text;
    });
    assert.match(listed, /Changes by Bo/);
    assert.doesNotMatch(listed, /Compared with your project as it is now\./);
    await clickButton(driver, "Choose what to take");
    const rows = await waitFor("the rows", async () => {
      const text = await mergeText(driver);
      return /selected/.test(text) && text;
    });
    assert.match(rows, /1 scene added/);
    assert.match(rows, /1 scene edited/);
    assert.match(rows, /The letter/);
    assert.doesNotMatch(rows, /Arrival/, "Ana's own edit since sending is no change of Bo's");
    assert.match(rows, /New story question/);
    await clickButton(driver, "Take everything");

    const saved = await mergeIntoNewFile(driver, wid, join(dirs.home, "Harbour merged.qlmr"));
    const b = saved.planners[0];
    assert.deepEqual(b.titles.slice(0, 4), ["Arrival at dawn", "The letter", "The boat", "Lights out"]);
    assert.match(b.notes[1], /then burns it/);
    assert.match(b.notes[0], /The ferry comes in late\./);
    assert.deepEqual(
      saved.storyQuestions.map((q) => q.text),
      ["Who sent the letter?"],
    );
    assert.equal(readFileSync(aPath, "utf8"), aText, "Ana's own file is byte for byte as she last saved it");
  });
});
