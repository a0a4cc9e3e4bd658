// Merging another version of a project as a writer meets it: the file changes
// behind the application (a co-writer's edit arriving through a shared
// folder), the arrival dialog offers the merge, the dialog lists what changed,
// Take everything goes into a new file through Save As, and Ctrl+S writes the
// merged project there. The file that arrived stays as it came.
import { strict as assert } from "node:assert";
import { copyFileSync, existsSync, mkdirSync, readFileSync, utimesSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, afterEach, beforeEach, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchApp, launchWithProject, makeDirs, secondStart } from "../lib/app.mjs";
import { cardField, openBeatWriter } from "../lib/board.mjs";
import { collabTagText, copyCard, enterCollabName, harbourProject, openSaveForCollaboration, saveCollabCopyAs } from "../lib/collab.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { clickButton, mergeIntoNewFile, mergeText, settled } from "../lib/merge.mjs";
import { saveScreenshot, sizeForScreenshots } from "../lib/shots.mjs";
import { readProject, saveFinished, scrollIntoView, sleep, waitFor } from "../lib/wait.mjs";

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

describe("merging a collaborator's copy back, between two computers", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  /** Replaces a scene's prose in its Beat Writer, typed as a writer types, and closes it. */
  async function rewriteScene(driver, wid, slot, words) {
    const editor = await openBeatWriter(driver, slot);
    await pressKeys(wid, "ctrl+a");
    await editor.sendKeys(words);
    await waitFor("the typed prose", async () => (await editor.getText()).includes(words));
    await driver.findElement(By.css(".bw-close")).click();
    await waitFor("the Beat Writer closed", async () => (await driver.findElements(By.css(".bw-editor"))).length === 0);
  }

  it("Ana sends a copy; Bo rewrites, adds a scene and a question and sends it back; the merge takes Bo's work and keeps Ana's", async () => {
    // Ana: her three-scene project, saved, and a copy for Bo.
    const { app: a, path: aPath } = await launchWithProject(running, harbourProject(), "Harbour.qlmr");
    const wid = (await mainWindow(a.dirs)).id;
    await waitFor("Ana's board", async () => /part one/i.test(await a.driver.executeScript("return document.body.innerText")));
    await sleep(6000);
    await pressKeys(wid, "ctrl+s");
    await waitFor("Ana's save", () => readProject(aPath).savedAt !== harbourProject().savedAt);
    await saveFinished(a.dirs, aPath);
    await openSaveForCollaboration(a.driver);
    await enterCollabName(a.driver, "Ana");
    const anaCopy = join(a.dirs.home, "Harbour_Ana.qlmr");
    await saveCollabCopyAs(a.driver, wid, anaCopy);

    // Bo, on a computer of his own without the original: the copy opens as a project of its own.
    const dirsB = makeDirs();
    const inbox = join(dirsB.home, "Harbour_Ana.qlmr");
    copyFileSync(anaCopy, inbox);
    const b = await launchApp({ args: [inbox], dirs: dirsB });
    running.push(b);
    const widB = (await mainWindow(dirsB)).id;
    await waitFor("the COLLAB tag on Bo's window", async () => (await collabTagText(b.driver)) === "COLLAB: ANA");
    await rewriteScene(b.driver, widB, 1, "Ana reads the letter twice, then burns it.");
    const adder = await scrollIntoView(b.driver, async () => (await b.driver.findElements(By.css(".qm-lane .qm-add-card")))[0]);
    await adder.click();
    const title = await waitFor("the new scene", () => cardField(b.driver, 3, "qm-card-title"));
    await title.sendKeys("The boat");
    await b.driver.executeScript(`window.dispatchEvent(new CustomEvent("host-add-sq"))`);
    const question = await waitFor(
      "the New Story Question field",
      async () => (await b.driver.findElements(By.css(".qm-quickadd-field")))[0],
    );
    await question.sendKeys("Who sent the letter?", Key.ENTER);
    await waitFor("the question dialog closed", async () => (await b.driver.findElements(By.css(".qm-quickadd-field"))).length === 0);
    await openSaveForCollaboration(b.driver);
    await enterCollabName(b.driver, "Bo");
    const sent = join(dirsB.home, "Harbour_Bo.qlmr");
    await saveCollabCopyAs(b.driver, widB, sent);
    const boPath = join(a.dirs.home, "Downloads", "Harbour_Bo.qlmr");
    mkdirSync(join(a.dirs.home, "Downloads"), { recursive: true });
    copyFileSync(sent, boPath);
    await b.quit();
    running.splice(running.indexOf(b), 1);

    // Ana goes on writing meanwhile: scene 1 rewritten and saved to her own file.
    const before = readFileSync(aPath, "utf8");
    await rewriteScene(a.driver, wid, 0, "The ferry is early for once.");
    await pressKeys(wid, "ctrl+s");
    const aText = await waitFor("Ana's own save", () => {
      const t = readFileSync(aPath, "utf8");
      return t !== before && /early for once/.test(JSON.parse(t).planners[0].notes[0]) && t;
    });
    await saveFinished(a.dirs, aPath);

    // Bo's file reaches Ana's computer: the card, then the merge, listing Bo's changes and none of Ana's.
    await secondStart(a.dirs, boPath);
    const card = await copyCard(a.driver);
    await (await card.findElement(By.xpath(".//button[normalize-space()='Merge into my project']"))).click();
    const listed = await waitFor("the change list", async () => {
      const text = await mergeText(a.driver);
      return /Take everything/.test(text) && text;
    });
    assert.match(listed, /Changes by Bo/);
    await clickButton(a.driver, "Choose what to take");
    const rows = await waitFor("the rows", async () => {
      const text = await mergeText(a.driver);
      return /selected/.test(text) && text;
    });
    assert.match(rows, /1 scene added/);
    assert.match(rows, /1 scene edited/);
    assert.match(rows, /The letter/);
    assert.doesNotMatch(rows, /Arrival/, "Ana's own rewrite since sending is no change of Bo's");
    assert.match(rows, /New story question/);
    await clickButton(a.driver, "Take everything");

    const merged = await mergeIntoNewFile(a.driver, wid, join(a.dirs.home, "Harbour merged.qlmr"));
    const board = merged.planners[0];
    assert.deepEqual(board.titles.slice(0, 4), ["Arrival", "The letter", "Lights out", "The boat"]);
    assert.match(board.notes[0], /The ferry is early for once\./, "Ana's scene 1");
    assert.match(board.notes[1], /then burns it/, "Bo's scene 2");
    assert.deepEqual(
      merged.storyQuestions.map((q) => q.text),
      ["Who sent the letter?"],
    );
    assert.equal(readFileSync(aPath, "utf8"), aText, "Ana's own file is byte for byte as she last saved it");
  });
});
