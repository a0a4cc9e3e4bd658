// The Boards popover as a writer meets it: the board name opens it, New Board
// ▸ New book adds a second book (named "Book 2" when left empty) and switches
// to it, a double-click renames it in place, a card of the first book moves
// to it, and Start Fresh on the two-book project keeps a backup of both books
// on disk before it leaves one blank board, which undo brings back.

import { strict as assert } from "node:assert";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By, Key } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { cardField } from "../lib/board.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { filesUnder, pageAtRest, waitFor } from "../lib/wait.mjs";

const BOARD_ID = "5a1c2e30-4b5d-4c6e-8f70-91a2b3c4d5e6";
const CONTAINER = "6b2d3f41-5c6e-4d7f-9081-a2b3c4d5e6f7";

function project() {
  return {
    version: 2,
    containerId: CONTAINER,
    savedAt: "2024-05-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "The Quay",
        slotIds: [-1, -1, null],
        slotUids: [`${BOARD_ID}-c0`, `${BOARD_ID}-c1`, null],
        titles: ["Mara waits", "The boat is late", null],
        notes: ["<p>She counted the gulls.</p>", null, null],
        chapterTitles: ["Part One", null, null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

const boardName = (driver) => driver.executeScript(`return document.querySelector(".qm-tb-board-name")?.textContent ?? null`);
const popoverOpen = async (driver) => (await driver.findElements(By.css(".qm-boards"))).length > 0;
const rowNames = (driver) =>
  driver.executeScript(`return [...document.querySelectorAll(".qm-boards-row .qm-boards-name")].map((n) => n.textContent)`);
const cardTitles = (driver) =>
  driver.executeScript(`return [...document.querySelectorAll("[data-slot] .qm-card-title")].map((t) => t.value ?? t.textContent)`);
const modalTitle = (driver) => driver.executeScript(`return document.querySelector(".qm-modal-title")?.textContent ?? null`);

async function clickButton(driver, scope, label) {
  const button = await waitFor(`the “${label}” button`, async () => {
    const found = await driver.findElements(By.xpath(`//${scope}//button[normalize-space(.)="${label}"]`));
    return found[0];
  });
  await button.click();
}

async function openPopover(driver) {
  await driver.findElement(By.css(".qm-tb-board")).click();
  await waitFor("the Boards popover", () => popoverOpen(driver));
}

describe("the Boards popover", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("adds and renames a book, moves a card to it, and Start Fresh keeps both books in a backup", async () => {
    const { dirs, driver } = await launchWithProject(running, project(), "The Quay.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);

    await openPopover(driver);
    assert.deepEqual(await rowNames(driver), ["The Quay"]);
    await clickButton(driver, "div[@aria-label='Boards']", "New Board");
    await driver.findElement(By.xpath(`//button[.//strong[normalize-space(.)="New book"]]`)).click();
    const name = await waitFor("the name field", async () => (await driver.findElements(By.css("#qm-new-board-name")))[0]);
    assert.equal(await name.getAttribute("placeholder"), "Book 2");
    await name.sendKeys(Key.ENTER);
    await waitFor("the new book active", async () => (await boardName(driver)) === "Book 2");

    await openPopover(driver);
    const row = await driver.findElement(By.xpath(`//button[contains(@class,"qm-boards-name") and normalize-space(.)="Book 2"]`));
    await driver.actions().doubleClick(row).perform();
    const field = await waitFor("the rename field", async () => (await driver.findElements(By.css(".qm-boards-rename")))[0]);
    await field.sendKeys("The Return", Key.ENTER);
    await waitFor("the renamed book", async () => {
      const now = await boardName(driver);
      if (now === "The Return") return true;
      throw new Error(
        `${now} ${JSON.stringify(await rowNames(driver))} ${await driver.executeScript("return document.activeElement?.outerHTML")}`,
      );
    });
    assert.deepEqual(await rowNames(driver), ["The Quay", "The Return"]);
    await saveScreenshot(driver, "boards.png");

    // Back on the first book, its second card goes to the new one.
    await driver.findElement(By.xpath(`//button[contains(@class,"qm-boards-name") and normalize-space(.)="The Quay"]`)).click();
    await waitFor("the first book", async () => (await boardName(driver)) === "The Quay" && !(await popoverOpen(driver)));
    const move = await cardField(driver, 1, "qm-icon-button[title^='Move to another board']");
    await move.click();
    await clickButton(driver, "div[contains(@class,'qm-move-menu')]", "↑ The Return");
    await waitFor("the move question", async () => (await modalTitle(driver)) === "Move to \u201cThe Return\u201d?");
    await clickButton(driver, "div[contains(@class,'qm-modal')]", "Move card");
    await waitFor("the card gone from the first book", async () => !(await cardTitles(driver)).includes("The boat is late"));

    await openPopover(driver);
    await driver.findElement(By.xpath(`//button[contains(@class,"qm-boards-name") and normalize-space(.)="The Return"]`)).click();
    await waitFor("the card on the new book", async () => (await cardTitles(driver)).includes("The boat is late"));

    // Project Info sees both books.
    await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-file-info"))`);
    await waitFor("Project Info", async () => (await modalTitle(driver)) === "Project Info");
    const tabs = await driver.executeScript(`return [...document.querySelectorAll(".qm-info-tabs button")].map((b) => b.textContent)`);
    assert.deepEqual(tabs, ["The books", "Where it stands", "Writing", "Look", "File"]);
    await clickButton(driver, "div[contains(@class,'qm-info-tabs')]", "Where it stands");
    await waitFor("the figures", async () => (await driver.findElements(By.css(".qm-info-figures"))).length > 0);
    const figures = await driver.executeScript(
      `return [...document.querySelectorAll(".qm-info-figures strong")].map((s) => s.textContent)`,
    );
    assert.deepEqual(figures, ["2", "0", "2", "4"], "two boards, no chapters, the two scenes and the first book's words");
    await pageAtRest(driver);
    await saveScreenshot(driver, "project-info.png");
    await driver.findElement(By.css(".qm-info .qm-modal-close")).click();
    await waitFor("Project Info closed", async () => (await modalTitle(driver)) === null);

    // Start Fresh asks, keeps a tagged copy of the whole project, then leaves one blank board.
    await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-clear-all"))`);
    await waitFor("the Start Fresh question", async () => (await modalTitle(driver)) === "Start fresh?");
    await clickButton(driver, "div[contains(@class,'qm-modal')]", "Start fresh");
    const backup = await waitFor("the Start Fresh backup", () =>
      filesUnder(join(dirs.appData, "Backups")).find((p) => p.endsWith(".qlmr") && p.includes("--clear-all")),
    );
    const kept = JSON.parse(readFileSync(backup, "utf8"));
    assert.deepEqual(
      kept.planners.map((b) => b.name),
      ["The Quay", "The Return"],
    );
    assert.ok(kept.planners[1].titles.includes("The boat is late"), "the moved card is in the backup's second book");
    await waitFor("one blank board", async () => {
      await openPopover(driver);
      return (await rowNames(driver)).length === 1;
    });
    assert.ok(!(await cardTitles(driver)).includes("Mara waits"));
    await driver.findElement(By.css(".qm-tb-board")).click();
    await waitFor("the popover closed", async () => !(await popoverOpen(driver)));

    // Its undo brings both books back, as this window's own project rather than a file changed elsewhere.
    await pressKeys((await mainWindow(dirs)).id, "ctrl+z");
    await waitFor("both books again", async () => {
      await openPopover(driver);
      const names = await rowNames(driver);
      await driver.findElement(By.css(".qm-tb-board")).click();
      return names.length === 2 && names[1] === "The Return";
    });
    assert.equal(await driver.executeScript(`return document.querySelector(".qm-modal-title")?.textContent ?? null`), null);
  });
});
