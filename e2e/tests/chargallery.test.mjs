// A character's photos and the scan for untagged mentions, as a writer uses
// them from the Character Engine: reference photos added from PNG files,
// the viewer stepped through, one made the main photo and one removed after
// its question; a Photo Card's picture shown in its track; then a name
// written on a card that does not list it found by the scan, tagged by
// Apply, and taken back with Ctrl+Z.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { castProject } from "../lib/castProject.mjs";
import { chooseFiles, png } from "../lib/pictures.mjs";
import { mainWindow, pressKeys, saveWithKeys } from "../lib/keys.mjs";
import { waitFor } from "../lib/wait.mjs";

const ENGINE = '//*[@data-panel="characters"]';

async function clickText(driver, scope, text) {
  const el = await waitFor(`“${text}”`, async () => (await driver.findElements(By.xpath(`${scope}//*[normalize-space(.)="${text}"]`)))[0]);
  await driver.executeScript("arguments[0].scrollIntoView({block: 'center', inline: 'center'})", el);
  await el.click();
}

async function openCharacter(driver, name) {
  await driver.findElement(By.css('[data-panel-button="characters"]')).click();
  await waitFor("the Character Engine", async () => (await driver.findElements(By.xpath(ENGINE))).length > 0);
  await clickText(driver, ENGINE, name);
  await waitFor("the character's photos", async () => (await driver.findElements(By.css(".qm-charphotos"))).length > 0);
}

const stripShown = (driver) =>
  driver.executeScript(`
    const s = document.querySelector(".qm-charphotos");
    return {
      title: s.querySelector(".qm-charphotos-title").textContent,
      marks: [...s.querySelectorAll(".qm-charphotos-thumb")].map((t) => [...t.querySelectorAll(".qm-charphotos-mark")].map((m) => m.textContent).join(",")),
    };`);
const viewerSub = (driver) => driver.executeScript(`return document.querySelector(".qm-photoviewer-sub")?.textContent ?? null`);

describe("a character's photos and the mention scan", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("adds reference photos, steps through them, makes one the main photo and removes another", async () => {
    const { dirs, path, driver } = await launchWithProject(running, castProject(), "The Lighthouse Year.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    await openCharacter(driver, "Cora");
    assert.equal((await stripShown(driver)).title, "Photos");

    const files = [
      ["grey.png", [120, 120, 130]],
      ["sea.png", [30, 90, 160]],
      ["lamp.png", [230, 180, 60]],
    ].map(([name, colour]) => ({ name, bytes: png(colour) }));
    // A file that is no picture of the kinds taken is skipped.
    await chooseFiles(driver, '.qm-charphotos input[type="file"]', [
      ...files,
      { name: "notes.txt", bytes: Buffer.from("hello"), type: "text/plain" },
    ]);
    await waitFor("three photos", async () => (await stripShown(driver)).title === "Photos · 3");
    assert.deepEqual((await stripShown(driver)).marks, ["Ref", "Ref", "Ref"]);

    // The viewer: the second photo, a step back with the arrow key and round the end with ‹.
    await driver.findElements(By.css(".qm-charphotos-thumb")).then((t) => t[1].click());
    await waitFor("the viewer", async () => (await viewerSub(driver)) === "Reference · 2 of 3");
    await pressKeys((await mainWindow(dirs)).id, "Left");
    await waitFor("the first photo", async () => (await viewerSub(driver)) === "Reference · 1 of 3");
    await driver.findElement(By.css('[aria-label="Previous photo"]')).click();
    await waitFor("round to the last photo", async () => (await viewerSub(driver)) === "Reference · 3 of 3");
    await clickText(driver, "//*[contains(@class,'qm-photoviewer')]", "Use as main photo");
    await waitFor(
      "the main photo",
      async () => (await driver.findElements(By.xpath(`//button[normalize-space(.)="Main photo"]`))).length > 0,
    );
    await pressKeys((await mainWindow(dirs)).id, "Escape");
    await waitFor("the viewer closed", async () => (await viewerSub(driver)) === null);
    assert.deepEqual((await stripShown(driver)).marks, ["Ref", "Ref", "Main,Ref"]);

    // Removing the main photo from the strip asks in the viewer, naming what else it clears.
    await driver.executeScript(`document.querySelectorAll(".qm-charphotos-remove")[2].click()`);
    const question = await waitFor("the question", async () =>
      driver.executeScript(`return document.querySelector(".qm-photoviewer-ask p")?.textContent`),
    );
    assert.equal(
      question,
      "Remove this reference photo? It isn't on any card, so it can't be brought back. It is Cora's main photo too, so that will be cleared.",
    );
    await driver.findElement(By.css(".qm-photoviewer-ask .qm-photoviewer-danger")).click();
    await waitFor("two photos left", async () => (await stripShown(driver)).title === "Photos · 2");
    await pressKeys((await mainWindow(dirs)).id, "Escape");
    assert.deepEqual((await stripShown(driver)).marks, ["Ref", "Ref"]);

    const saved = await saveWithKeys(dirs, path, castProject().savedAt);
    assert.equal(saved.charRefPhotos.Cora.length, 2);
    assert.ok(
      saved.charRefPhotos.Cora.every((p) => p.startsWith("data:image/webp")),
      "the pictures are kept as WebP",
    );
    assert.equal(saved.charPhotos?.Cora, undefined);
  });

  it("shows a Photo Card's picture in its track, its slot highlighted for a moment", async () => {
    const project = castProject();
    const board = project.planners[0];
    const picture = { name: "cora.png", bytes: png([200, 120, 90]) };
    // A Photo Card titled with her name, appended before the board's empty slot.
    const at = board.slotIds.length - 1;
    board.slotIds.splice(at, 0, -10);
    board.slotUids.splice(at, 0, `${board.id}-photo`);
    board.titles.splice(at, 0, "Cora");
    board.notes.splice(at, 0, null);
    board.sceneChars.splice(at, 0, null);
    board.slotPhotos = board.slotIds.map((_, i) =>
      i === at
        ? { dataUrl: `data:image/png;base64,${picture.bytes.toString("base64")}`, cropX: 0, cropY: 0, scale: 1, subtitle: "Character" }
        : null,
    );
    const { driver } = await launchWithProject(running, project, "The Lighthouse Year.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    await openCharacter(driver, "Cora");
    await waitFor("the card's photo", async () => (await stripShown(driver)).title === "Photos · 1");
    assert.deepEqual((await stripShown(driver)).marks, ["Main"]);
    await driver.findElement(By.css(".qm-charphotos-thumb")).click();
    await waitFor("the viewer", async () => (await viewerSub(driver)) === "Cora · The Lighthouse Year");
    await clickText(driver, "//*[contains(@class,'qm-photoviewer')]", "Show in track");
    await waitFor("the viewer closed", async () => (await viewerSub(driver)) === null);
    // The highlighted slot is the Photo Card's: the one slot of the board that shows a picture.
    const shown = () =>
      driver.executeScript(
        `return [...document.querySelectorAll(".is-shown[data-drop-slot]")].map((e) => e.querySelector("img") !== null)`,
      );
    await waitFor("the slot highlighted", async () => (await shown()).join() === "true");
    await waitFor("the highlight gone", async () => (await shown()).length === 0, 6000);
  });

  it("finds a name on a card that does not list it, tags it with Apply, and Ctrl+Z takes it back", async () => {
    const project = castProject();
    const board = project.planners[0];
    board.titles[2] = "The keeper's ledger: Ada counts the debts";
    board.notes[6] = "<p>Dov rows the <b>letters</b> over.</p>";
    const { dirs, path, driver } = await launchWithProject(running, project, "The Lighthouse Year.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0);
    await driver.findElement(By.css('[data-panel-button="characters"]')).click();
    const scan = await waitFor(
      "the scan button",
      async () => (await driver.findElements(By.css('[title="Scan beats for character mentions"]')))[0],
    );
    await scan.click();

    await waitFor("the review", async () => (await driver.findElements(By.css(".qm-mentions-row"))).length === 2);
    const shown = await driver.executeScript(`return {
      title: document.querySelector(".qm-modal-title").textContent,
      rows: [...document.querySelectorAll(".qm-mentions-row")].map((r) => r.textContent),
      summary: document.querySelector(".qm-mentions-summary").textContent }`);
    assert.deepEqual(shown, {
      title: "Character Mentions",
      rows: ["Ada1 card", "Dov1 card"],
      summary: "2 tags across 2 characters",
    });
    // Dov is left out; only Ada is tagged.
    await driver.findElements(By.css(".qm-mentions-row input")).then((boxes) => boxes[1].click());
    await clickText(driver, "//*[contains(@class,'qm-modal')]", "Apply");
    await waitFor("the review closed", async () => (await driver.findElements(By.css(".qm-mentions-row"))).length === 0);

    // Found by title: the edit may settle the board's empty slots.
    const charsOf = (b, title) => b.sceneChars[b.titles.indexOf(title)];
    const tagged = await saveWithKeys(dirs, path, project.savedAt);
    assert.deepEqual(charsOf(tagged.planners[0], board.titles[2]), ["Bram", "Finn", "Ada"]);
    assert.deepEqual(charsOf(tagged.planners[0], "Letters from the mainland"), ["Cora", "Ines"]);

    await driver.executeScript("document.activeElement?.blur()");
    await pressKeys((await mainWindow(dirs)).id, "ctrl+z");
    const undone = await saveWithKeys(dirs, path, tagged.savedAt);
    assert.deepEqual(charsOf(undone.planners[0], board.titles[2]), ["Bram", "Finn"]);
  });
});
