// The Writing Record in the real window: tracking switched on in Project
// Info, a scene written in the Beat Writer and closed, Ctrl+S; the saved
// chain recomputed with node:crypto. More writing, then a quit without
// saving: the next start adopts the mirror. With the mirror gone and one ts
// changed in the file, the record reports the break at that entry. A new
// project made with "Keep a Writing Record" starts its record, and a stay in
// the Manuscript's Edit mode is one session.

import { strict as assert } from "node:assert";
import { readFileSync, rmSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject } from "../lib/app.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { readProject, waitFor } from "../lib/wait.mjs";
import { brokenAt, closeModals, openRecordView, openWritingTab, readMirror } from "../lib/writingRecord.mjs";

const BOARD_ID = "4b7e2d10-5c3a-4e8f-9a21-7d6c5b4a3f20";
const CONTAINER = "6e1f2a3b-4c5d-4e6f-8a9b-1c2d3e4f5a6b";
const SAVED_AT = "2024-03-01T09:00:00.000Z";

function project(notes = [null, null], chapters = {}) {
  return {
    version: 2,
    containerId: CONTAINER,
    savedAt: SAVED_AT,
    planners: [
      {
        id: BOARD_ID,
        name: "Salt Roads",
        slotIds: [-1, null],
        slotUids: [`${BOARD_ID}-c0`, null],
        titles: ["The toll bridge", null],
        notes,
        chapterTitles: ["Part One", null],
        ...chapters,
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

async function writeInBeatWriter(driver, text) {
  const editor = await openBeatWriter(driver, 0);
  await editor.sendKeys(text);
  await waitFor("the typed text", async () => (await editor.getText()).includes(text.trim()));
  await driver.findElement(By.css(".bw-close")).click();
  await waitFor("the Beat Writer to close", async () => (await driver.findElements(By.css(".bw-editor"))).length === 0);
}

/** Quits the copy in `running` (its folders kept), runs `between`, and starts again on the same file; answers the new copy's driver. */
async function restart(running, path, dirs, between = () => {}) {
  await running.pop().quit({ keepDirs: true });
  between();
  const app = await launchApp({ args: [path], dirs });
  running.push(app);
  await waitFor("the board again", async () => (await app.driver.findElements(By.css(".qm-lane"))).length > 0);
  return app.driver;
}

const viewText = (driver) => driver.executeScript(`return document.querySelector(".qm-record-window .qm-record")?.innerText ?? ""`);
const logRows = (driver) => driver.executeScript(`return document.querySelectorAll(".qm-record-window .qm-record-log tbody tr").length`);

describe("the Writing Record", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("keeps a verified chain through a save, is adopted from its mirror after a quit, and reports a changed entry", async () => {
    let { dirs, path, driver } = await launchWithProject(running, project(), "Salt Roads.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);

    const toggle = await openWritingTab(driver);
    assert.equal(await toggle.getAttribute("aria-checked"), "false");
    await toggle.click();
    await waitFor("tracking on", async () => (await toggle.getAttribute("aria-checked")) === "true");
    await closeModals(driver);

    const first = "The toll keeper counted salt.";
    await writeInBeatWriter(driver, first);
    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    assert.equal(saved.trackWritingRecord, true);
    const record = saved.writingRecord;
    assert.deepEqual(
      record.entries.map((e) => e.type),
      ["mark", "session"],
    );
    assert.deepEqual(record.entries[0].payload, { event: "tracking-on" });
    const session = record.entries[1].payload;
    assert.deepEqual(Object.keys(session), [
      "start",
      "end",
      "activeSec",
      "keystrokes",
      "inserts",
      "deletes",
      "pasteCount",
      "pasteChars",
      "cadence",
    ]);
    assert.equal(session.keystrokes, first.length);
    assert.equal(session.inserts, first.length);
    assert.equal(brokenAt(record), null, "the saved chain recomputes");
    assert.ok(!JSON.stringify(record).includes("salt"), "no text of the prose is in the record");

    // More writing, mirrored at once, then a quit without saving. On a slow machine the autosave may write the
    // file before the quit, so the file is put back as it was saved: the entry is then only in the mirror.
    const savedText = readFileSync(path, "utf8");
    await writeInBeatWriter(driver, " It rained.");
    await waitFor("the mirror's third entry", () => readMirror(dirs, CONTAINER)?.entries.length === 3);
    driver = await restart(running, path, dirs, () => writeFileSync(path, savedText));
    assert.equal(readProject(path).writingRecord.entries.length, 2, "the file still holds the saved record");
    await openRecordView(driver);
    await waitFor("the adopted record", async () => (await viewText(driver)).includes("3 linked entries"));
    assert.equal(await logRows(driver), 2);
    assert.match(await viewText(driver), /Verified: chain intact/);
    await closeModals(driver);

    // The file edited by hand and no mirror beside it: the break shows at the changed entry.
    driver = await restart(running, path, dirs, () => {
      const edited = readProject(path);
      edited.writingRecord.entries[1].ts -= 86_400_000;
      writeFileSync(path, JSON.stringify(edited, null, 2));
      rmSync(join(dirs.appData, `qm-record-v1-${CONTAINER}.json`));
    });
    await openRecordView(driver);
    await waitFor("the broken chain", async () => (await viewText(driver)).includes("Tampering detected at entry #1."));
    assert.match(await viewText(driver), /Chain broken: record was altered/);
  });

  it("starts the record of a new project made with Keep a Writing Record, after Learn more explained it", async () => {
    const app = await launchApp();
    running.push(app);
    const { driver } = app;
    const [begin] = await waitFor("the Welcome screen", () =>
      driver.findElements(By.xpath("//button[.//*[normalize-space()='New Project']]")),
    );
    await begin.click();
    const dialog = await waitFor("the New Project dialog", async () => (await driver.findElements(By.css(".qm-new-project")))[0]);
    await (await dialog.findElement(By.css(".qm-starter-learn"))).click();
    await waitFor("the explainer", async () => (await driver.findElements(By.css(".qm-record-explainer"))).length === 1);
    await (
      await driver.findElement(By.xpath("//div[contains(@class,'qm-record-explainer')]//button[normalize-space()='Turn it on']"))
    ).click();
    await waitFor("the explainer closed", async () => (await driver.findElements(By.css(".qm-record-explainer"))).length === 0);
    const box = await dialog.findElement(By.xpath(".//label[.//strong[normalize-space()='Keep a Writing Record']]//input"));
    assert.equal(await box.isSelected(), true, "Turn it on ticks the option");
    await (await dialog.findElement(By.xpath(".//button[normalize-space()='Create Project']"))).click();
    await waitFor("the new board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);

    const toggle = await openWritingTab(driver);
    assert.equal(await toggle.getAttribute("aria-checked"), "true");
    await closeModals(driver);
    await openRecordView(driver);
    await waitFor("the first mark", async () => (await viewText(driver)).includes("1 linked entries"));
  });

  it("records a stay in the Manuscript's Edit mode as one session", async () => {
    const { dirs, path, driver } = await launchWithProject(
      running,
      project(["<p>The bridge held.</p>", null], { slotChapterTags: ["The Bridge", null], chapterOrder: ["The Bridge"] }),
      "Salt Roads.qlmr",
    );
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await (await openWritingTab(driver)).click();
    await closeModals(driver);

    await driver.findElement(By.css(".qm-tb-view.is-manuscript")).click();
    await waitFor("the manuscript", async () => (await driver.findElements(By.css(".qm-ms"))).length > 0);
    await (
      await waitFor(
        "the Edit button",
        async () => (await driver.findElements(By.xpath("//div[@aria-label='Mode']/button[normalize-space()='Edit']")))[0],
      )
    ).click();
    const beat = await waitFor("an editable beat", async () => {
      const el = (await driver.findElements(By.css(".qm-ms [data-beat-key]")))[0];
      return el && (await el.getAttribute("contenteditable")) === "true" ? el : null;
    });
    await driver.executeScript(
      `const el = arguments[0]; el.focus();
       const r = document.createRange(); r.selectNodeContents(el); r.collapse(false);
       const s = getSelection(); s.removeAllRanges(); s.addRange(r);`,
      beat,
    );
    const added = " Just.";
    await beat.sendKeys(added);
    await waitFor("the typed word", async () => (await beat.getText()).includes("Just."));
    await driver.findElement(By.css(".qm-ms-back")).click();
    await waitFor("the board again", async () => (await driver.findElements(By.css(".qm-ms"))).length === 0);

    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    const entries = saved.writingRecord.entries;
    assert.deepEqual(
      entries.map((e) => e.type),
      ["mark", "session"],
    );
    assert.equal(entries[1].payload.keystrokes, added.length);
    assert.equal(brokenAt(saved.writingRecord), null);
  });
});
