// Built things and dangers drawn in the feature editor by the application's
// own web view: an army in its battle line changes to its era's camp when
// its formation does, a dark fortress under a storm flashes on the live
// layer, and the look chosen is what the saved file keeps.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { locationMapProject } from "../lib/locationMapProject.mjs";
import { chooseInEditor, clickButton, editorOpen, openEditorOnNewRoute } from "../lib/locationMap.mjs";
import { waitFor } from "../lib/wait.mjs";

const SAVED_AT = "2026-12-01T09:00:00.000Z";

/** The preview's picture as the web view draws it, reduced to a small bitmap's data URL ("" before it shows). */
function previewPixels(driver) {
  return driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     const img = document.querySelector(".wf-preview img.wf-picture");
     if (!img || !img.complete || img.naturalWidth === 0) return done("");
     const canvas = document.createElement("canvas");
     canvas.width = 240;
     canvas.height = 150;
     canvas.getContext("2d").drawImage(img, 0, 0, 240, 150);
     done(canvas.toDataURL("image/png"));`,
  );
}

/** How many of the small bitmap's pixels are painted (the preview's picture has a clear background). */
function paintedShare(driver) {
  return driver.executeScript(
    `const img = document.querySelector(".wf-preview img.wf-picture");
     if (!img || !img.complete || img.naturalWidth === 0) return 0;
     const canvas = document.createElement("canvas");
     canvas.width = 240;
     canvas.height = 150;
     const g = canvas.getContext("2d");
     g.drawImage(img, 0, 0, 240, 150);
     const data = g.getImageData(0, 0, 240, 150).data;
     let seen = 0;
     for (let i = 3; i < data.length; i += 4) if (data[i] > 32) seen++;
     return seen / (240 * 150);`,
  );
}

/** Chooses an option of the editor's select labelled `label`, as a person picking it does. */
async function pick(driver, shelf, kind) {
  for (const tab of await driver.findElements(By.css(".wf-shelves button"))) if ((await tab.getText()) === shelf) await tab.click();
  await driver.findElement(By.css(`.wf-tile[data-kind="${kind}"]`)).click();
}

describe("built things and dangers in the feature editor", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("draws an army's line, then its era's camp, flashes a storm over a dark fortress, and keeps the camp in the file", async () => {
    const { dirs, path, driver } = await launchWithProject(running, locationMapProject(), "The Valley.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openEditorOnNewRoute(driver);

    await pick(driver, "Danger", "darkfortress");
    await waitFor("the fortress drawn", async () => (await paintedShare(driver)) > 0.01);
    await chooseInEditor(driver, "Sky", "Storm");
    await waitFor("the lightning on the live layer", async () =>
      driver.executeScript(`return !!document.querySelector(".wf-preview .wf-live polyline[style*='animation:flash']")`),
    );

    const fortress = await previewPixels(driver);

    await pick(driver, "Danger", "army");
    let line = "";
    await waitFor("the battle line in place of the fortress", async () => {
      line = await previewPixels(driver);
      return line !== "" && line !== fortress && (await paintedShare(driver)) > 0.01;
    });
    await chooseInEditor(driver, "Formation", "Camp");
    await waitFor("the camp in place of the line", async () => {
      const camp = await previewPixels(driver);
      return camp !== "" && camp !== line;
    });

    await clickButton(driver, "Done", ".wf-editor");
    await waitFor("the editor closed", async () => !(await editorOpen(driver)));
    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    const [feature] = saved.locationMap.routes[0].features;
    assert.equal(feature.look.kind, "army");
    assert.equal(feature.look.choices.formation, "Camp");
  });
});
