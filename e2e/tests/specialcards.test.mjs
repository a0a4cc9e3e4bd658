// The planner's own cards in the real window. A Photo Card takes a picture
// file dropped on it: it is scaled to fit 700 px, framed, given a type that
// adds the card's place, saved and still on the card after a restart. A
// Note/List and a Time Craft card on the same board show their bodies from
// the notes the file holds.
import { strict as assert } from "node:assert";
import { readFileSync, statSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchApp, launchWithProject } from "../lib/app.mjs";
import { mainWindow, pressKeys } from "../lib/keys.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, readProject, saveFinished, waitFor } from "../lib/wait.mjs";
import { png } from "../lib/pictures.mjs";

const BOARD_ID = "5e8a1c3b-2d4f-4a6b-9c8d-7e6f5a4b3c2d";
const CONTAINER = "5e8a1c3b-2d4f-4a6b-9c8d-7e6f5a4b3c2e";

// A 1400 × 700 PNG: a sky over a sea, so the stored copy's size and colours can be read back.
function pictureFile(path) {
  writeFileSync(path, png((_, y) => (y < 350 ? [120, 180, 230] : [20, 60, 110]), 1400, 700));
}

function project() {
  const list = JSON.stringify({ t: "check", i: [{ x: "Check the tide tables", c: true }, { x: "Name the ferryman", c: false }] });
  return {
    version: 2,
    containerId: CONTAINER,
    savedAt: "2024-03-01T09:00:00.000Z",
    planners: [
      {
        id: BOARD_ID,
        name: "The Harbour",
        slotIds: [-10, -9, -8],
        slotUids: [`${BOARD_ID}-c0`, `${BOARD_ID}-c1`, `${BOARD_ID}-c2`],
        titles: ["The quay at dawn", "Before the crossing", "Ten years earlier"],
        notes: [null, list, "Flashback\u001f2014-06-22\u001f\u001fThe first storm"],
        chapterTitles: ["Part One", null, null],
      },
    ],
    activeId: BOARD_ID,
    savedBy: "1.11.7",
  };
}

const photoSrc = (driver) =>
  driver.executeScript(`const img = document.querySelector('[data-slot="0"] .qm-photo-filled img');
    return img && img.complete ? { src: img.src.slice(0, 23), width: img.naturalWidth, height: img.naturalHeight } : null;`);

describe("special cards", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("keeps a Photo Card's picture from a file through a save and a restart", async () => {
    let { app, dirs, path, driver } = await launchWithProject(running, project(), "The Harbour.qlmr");
    await waitFor("the empty picture frame", async () => (await driver.findElements(By.css('[data-slot="0"] .qm-photo-empty'))).length === 1);

    // The other cards read their notes.
    const listText = await driver.findElement(By.css('[data-slot="1"] .qm-nl')).getText();
    assert.match(listText, /1 \/ 2/);
    assert.match(listText, /Checkboxes/);
    const craft = await driver.findElement(By.css('[data-slot="2"] .qm-tc')).getText();
    assert.match(craft, /22ND JUN/);
    assert.match(craft, /Flashback/);

    // The picture is dropped on the frame as a file from the desktop would be.
    const picture = join(dirs.home, "quay.png");
    pictureFile(picture);
    await driver.executeScript(
      `const bytes = Uint8Array.from(atob(arguments[0]), (c) => c.charCodeAt(0));
       const dt = new DataTransfer();
       dt.items.add(new File([bytes], "quay.png", { type: "image/png" }));
       const frame = document.querySelector('[data-slot="0"] .qm-photo-empty');
       frame.dispatchEvent(new DragEvent("dragover", { bubbles: true, cancelable: true, dataTransfer: dt }));
       frame.dispatchEvent(new DragEvent("drop", { bubbles: true, cancelable: true, dataTransfer: dt }));`,
      readFileSync(picture).toString("base64"),
    );

    // The dialog's words are read once it is drawn: WebDriver gives no text for it while it is still appearing.
    const framing = await waitFor("the framing dialog's words", async () => {
      const [dialog] = await driver.findElements(By.css(".qm-frame-dialog"));
      return dialog ? (await dialog.getText()) || null : null;
    });
    assert.match(framing, /Frame photo[\s\S]*100% zoom/);
    await driver.findElement(By.xpath('//div[contains(@class,"qm-frame-dialog")]//button[.="Set"]')).click();
    // A new picture without a type opens the type menu by itself.
    await waitFor("the type menu", async () => (await driver.findElements(By.css(".qm-photo-menu"))).length === 1);
    await driver.findElement(By.xpath('//div[contains(@class,"qm-photo-menu")]//button[.="Location"]')).click();
    // A location photo offers to add the place, named after the card to start with, and sets it on the card.
    await waitFor("the Add to question", async () => (await driver.findElements(By.xpath('//h2[.="Add to your Location list?"]'))).length === 1);
    assert.equal(await driver.findElement(By.css(".qm-addto-name")).getAttribute("value"), "The quay at dawn");
    await driver.findElement(By.xpath('//div[contains(@class,"qm-modal")]//button[.="Add"]')).click();
    await waitFor("the picture on the card", async () => (await photoSrc(driver)) !== null);
    assert.deepEqual(await photoSrc(driver), { src: "data:image/jpeg;base64,", width: 700, height: 350 });
    await pageAtRest(driver);
    await saveScreenshot(driver, "special-cards.png");

    const before = statSync(path).mtimeMs;
    await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
    await waitFor("the save", () => statSync(path).mtimeMs > before && readProject(path).savedAt !== "2024-03-01T09:00:00.000Z");
    await saveFinished(dirs, path);
    const saved = readProject(path).slotPhotos?.[0];
    assert.ok(saved, "no picture in the saved file");
    assert.match(saved.dataUrl, /^data:image\/jpeg;base64,[A-Za-z0-9+/]+=*$/);
    assert.deepEqual([saved.cropX, saved.cropY, saved.scale, saved.subtitle], [0, 0, 1, "Location"]);
    assert.equal(readProject(path).planners[0].slotLocations?.[0], "The quay at dawn");

    await app.quit({ keepDirs: true });
    running.pop();
    app = await launchApp({ args: [path], dirs });
    running.push(app);
    driver = app.driver;
    await waitFor("the picture after the restart", async () => (await photoSrc(driver)) !== null, 30000);
    assert.deepEqual(await photoSrc(driver), { src: "data:image/jpeg;base64,", width: 700, height: 350 });
    assert.equal((await driver.findElement(By.css('[data-slot="0"] .qm-photo-type')).getText()).trim(), "Location");
  });
});
