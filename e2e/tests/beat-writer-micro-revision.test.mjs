// Micro-Revision and Writing Settings in the Beat Writer with the real
// window: the chord opens Micro-Revision, the arrow moves to the second of
// two identical sentences, its edit reaches the prose there (not the first
// one) after Escape and Ctrl+S; a body size set in Writing Settings shows in
// the editor at once, and one set as the project's own in Project Info shows
// there too and is saved with the project.
import { strict as assert } from "node:assert";
import { readFileSync, statSync } from "node:fs";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { clickTool } from "../lib/beatTools.mjs";
import { openBeatWriter } from "../lib/board.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { waitFor } from "../lib/wait.mjs";

const BOARD_ID = "3f6a8c21-7d4e-4b9a-8e15-2c7d9f0a1b36";
const PROSE = "<p>The tide turned. The tide turned. Then the <em>long</em> night came.</p>";

function project() {
  return {
    version: 2,
    containerId: "4a7b9d32-8e5f-4c0b-9f26-3d8e0a1b2c47",
    planners: [
      {
        id: BOARD_ID,
        name: "The Harbour",
        slotIds: [-1, null],
        slotUids: [`${BOARD_ID}-c0`, null],
        titles: ["Low water", null],
        notes: [PROSE, null],
        chapterTitles: ["Part One", null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

const count = (driver) => driver.executeScript(`return document.querySelector(".mr-count")?.textContent ?? null`);

describe("Micro-Revision and Writing Settings in the Beat Writer", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("edits the second of two identical sentences where it stands, and saves it", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Harbour.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openBeatWriter(driver, 0);
    const wid = (await mainWindow(dirs)).id;

    await pressKeys(wid, "alt+shift+m");
    await waitFor("Micro-Revision", async () => (await count(driver)) === "1 / 3");
    await driver.actions().sendKeys(Key.ARROW_RIGHT).perform();
    await waitFor("the second sentence", async () => (await count(driver)) === "2 / 3");
    const field = await driver.findElement(By.css(".mr-current"));
    assert.equal(await field.getAttribute("value"), "The tide turned.");
    await field.click();
    await driver.executeScript(`arguments[0].select()`, field);
    await field.sendKeys("The tide went out.");
    await waitFor("the edit in the field", async () => (await field.getAttribute("value")) === "The tide went out.");
    await driver.actions().sendKeys(Key.ESCAPE).perform();
    await waitFor("Micro-Revision closed", async () => (await driver.findElements(By.css(".mr-view"))).length === 0);
    assert.equal((await driver.findElements(By.css(".bw-editor"))).length, 1, "Escape leaves the Beat Writer open");

    const before = statSync(path).mtimeMs;
    await pressKeys(wid, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before);
    const note = JSON.parse(readFileSync(path, "utf8")).planners.find((b) => b.id === BOARD_ID).notes[0];
    assert.match(note, /The tide turned\. The tide went out\. Then the <em>long<\/em> night came\./);
  });

  it("keeps a body size chosen in Project Info as the project's own font, in the editor and in the file", async () => {
    const { dirs, path, driver } = await launchWithProject(running, project(), "The Harbour.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-file-info"))`);
    await waitFor("Project Info", async () => (await driver.findElements(By.css(".qm-info-tabs"))).length === 1);
    await driver.findElement(By.xpath(`//div[contains(@class,"qm-info-tabs")]/button[normalize-space(.)="Look"]`)).click();
    await (
      await waitFor(
        "the project's own fonts",
        async () => (await driver.findElements(By.xpath(`//label[contains(., "This project's own")]/input`)))[0],
      )
    ).click();
    const field = await waitFor(
      "the fonts form",
      async () => (await driver.findElements(By.css('.qm-info input[aria-label="Body font size (px)"]')))[0],
    );
    await field.click();
    await driver.executeScript(`arguments[0].select()`, field);
    await field.sendKeys("18", Key.TAB);
    await driver.findElement(By.css(".qm-info .qm-modal-close")).click();
    await waitFor("Project Info closed", async () => (await driver.findElements(By.css(".qm-info-tabs"))).length === 0);

    const editor = await openBeatWriter(driver, 0);
    assert.equal(await driver.executeScript(`return getComputedStyle(arguments[0]).fontSize`, editor), "18px");
    const before = statSync(path).mtimeMs;
    await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before);
    assert.equal(JSON.parse(readFileSync(path, "utf8")).writingFont?.bodySize, 18);
  });

  it("shows a body size set in Writing Settings in the editor", async () => {
    const { driver } = await launchWithProject(running, project(), "The Harbour.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    const editor = await openBeatWriter(driver, 0);
    const size = () => driver.executeScript(`return getComputedStyle(arguments[0]).fontSize`, editor);
    assert.equal(await size(), "15px");
    await clickTool(driver, "Writing Settings", { byTitle: true });
    const field = await waitFor(
      "the Writing Settings dialog",
      async () => (await driver.findElements(By.css('.bw-wsd input[aria-label="Body font size (px)"]')))[0],
    );
    await field.click();
    await driver.executeScript(`arguments[0].select()`, field);
    await field.sendKeys("19", Key.TAB);
    await waitFor("the editor in 19 px", async () => (await size()) === "19px");
    await driver.findElement(By.css(".bw-wsd-close")).click();
    await waitFor("the dialog closed", async () => (await driver.findElements(By.css(".bw-wsd"))).length === 0);
    assert.equal(await size(), "19px");
  });
});
