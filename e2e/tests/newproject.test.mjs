// A new project from a starting structure, as a writer makes one: the New
// Project dialog from the empty page, "Novel: Three-Act" created, saved with
// Ctrl+S into a file of its own; then Add ▸ Board adds a book.
import { strict as assert } from "node:assert";
import { join } from "node:path";
import { after, before, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { answerSaveDialog } from "../lib/saveDialog.mjs";
import { readProject, waitFor } from "../lib/wait.mjs";

/** The elements `locator` finds, once there is at least one. */
function found(driver, what, locator) {
  return waitFor(what, async () => {
    const list = await driver.findElements(locator);
    return list.length > 0 ? list : null;
  });
}

/** An element's text, shown or not (a dialog fading in reads as empty to getText). */
function textOf(driver, element) {
  return driver.executeScript("return arguments[0].textContent", element);
}

describe("a new project from a starting structure", () => {
  let app;
  let dirs;
  before(async () => {
    dirs = makeDirs();
    app = await launchApp({ dirs });
  });
  after(async () => {
    await app?.quit();
  });

  it("makes Novel: Three-Act with 30 scenes and Orphan Scenes, its acts and arc band, and saves them", async () => {
    const { driver } = app;
    const wid = (await mainWindow(dirs)).id;
    const [start] = await found(driver, "the Welcome screen", By.xpath("//button[.//*[normalize-space()='New Project']]"));
    await start.click();
    const [dialog] = await found(driver, "the New Project dialog", By.css(".qm-new-project"));
    assert.match(await textOf(driver, dialog), /Choose a starting structure\. You can adjust everything after\./);

    await (await dialog.findElement(By.xpath(".//button[contains(., 'Fiction')]"))).click();
    await (await dialog.findElement(By.css('[data-starter="novel-3act"]'))).click();
    assert.match(await textOf(driver, dialog), /Starts with 30 scenes · 3 acts · 70k–100k words is typical for this format/);
    await (await dialog.findElement(By.css(".qm-new-project-name"))).sendKeys("The Salt Road");
    await (await dialog.findElement(By.xpath(".//button[normalize-space()='Create Project']"))).click();

    await waitFor("the board", async () => {
      const text = await driver.executeScript("return document.querySelector('.qm-new-project') ? '' : document.body.innerText");
      return /Track 1\s+30 cards/.test(text) && /ORPHAN SCENES/.test(text);
    });

    // The writer works in Chapters when the first save binds the project to its file: the page stays as it was.
    const chapters = () => driver.findElement(By.css(".qm-tb-view.is-group"));
    await (await chapters()).click();
    await waitFor("the Chapters view", async () => (await (await chapters()).getAttribute("aria-pressed")) === "true");
    const path = join(dirs.home, "The Salt Road.qlmr");
    await pressKeys(wid, "ctrl+s");
    await answerSaveDialog(wid, path);
    await waitFor("the saved file", () => readProject(path).planners);
    await waitFor("the file in the recent list", () => readProject(join(dirs.appData, "qm-recent-files-v1.json"))?.[0]?.path === path);
    assert.equal(await (await chapters()).getAttribute("aria-pressed"), "true", "Save As keeps the view");
    await driver.findElement(By.css(".qm-tb-view.is-develop")).click();

    const saved = readProject(path);
    assert.equal(saved.planners.length, 1);
    const board = saved.planners[0];
    assert.equal(board.name, "The Salt Road");
    // 30 scenes in Track 1 and the Orphan Scenes card; the board keeps an empty slot at the end of each track besides.
    const orphans = board.chapterTitles.indexOf("Orphan Scenes");
    assert.equal(board.chapterTitles[0], "Track 1");
    assert.deepEqual(board.slotIds.slice(0, 30), new Array(30).fill(-1));
    assert.ok(board.slotIds.slice(30, orphans).every((k) => k === null));
    assert.equal(board.slotIds[orphans], -1);
    assert.equal(board.slotIds.filter((k) => k === -1).length, 31);
    assert.deepEqual(board.actMarkers, [8, 23]);
    assert.deepEqual(board.actLabels, ["Act 1: Setup", "Act 2: Confrontation", "Act 3: Resolution"]);
    assert.equal(board.structureArc, "Three-Act Structure");
    assert.equal(board.structureLabels.length, 12);
    assert.deepEqual([board.structureMarkers[0], board.structureMarkers[10]], [3, 28]);
    assert.equal(board.targetWordCount ?? null, null, "no target was typed");
  });

  it("adds a book with Add ▸ Board, named and written as chosen", async () => {
    const { driver } = app;
    // The first save moved the project to its file; the page keeps its state through that, so the chooser stays open.
    await driver.executeScript("window.dispatchEvent(new CustomEvent('host-add-board'))");
    const [newBook] = await found(
      driver,
      "New book in the New Board chooser",
      By.xpath("//*[contains(@class,'qm-new-board')]//button[contains(., 'New book')]"),
    );
    await newBook.click();
    const name = await found(driver, "the name step", By.css("#qm-new-board-name"));
    assert.equal(await name[0].getAttribute("placeholder"), "Book 2");
    await name[0].sendKeys("The Far Shore");
    await (await driver.findElement(By.xpath("//button[@role='radio'][contains(., 'Screenplay')]"))).click();
    await (await driver.findElement(By.xpath("//button[normalize-space()='Add book']"))).click();
    await waitFor("the chooser closes", async () => (await driver.findElements(By.css(".qm-new-board"))).length === 0);
    const wid = (await mainWindow(dirs)).id;
    const path = join(dirs.home, "The Salt Road.qlmr");
    const before = readProject(path).savedAt;
    await pressKeys(wid, "ctrl+s");
    await waitFor("the save", () => readProject(path).planners.length === 2);
    const saved = readProject(path);
    assert.deepEqual(
      saved.planners.map((b) => [b.name, b.writingStyle, b.backstage ?? false]),
      [
        ["The Salt Road", "book", false],
        ["The Far Shore", "script", false],
      ],
    );
    assert.equal(saved.activeId, saved.planners[1].id);
  });
});
