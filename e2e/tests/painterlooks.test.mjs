// The painters inside the application's window: every golden look drawn by
// the web view's own engine is the golden file's text character for
// character, the picture engine's math functions give Node's bits there, and
// a lone peak made in the feature editor changes its picture with "Show
// another" and with basalt rock, and keeps its look in the file.

import { strict as assert } from "node:assert";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { after, before, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { engineMathSamples, firstDifference, goldenFile, goldenScript, paintGoldensInWindow } from "../lib/goldenPictures.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { locationMapProject } from "../lib/locationMapProject.mjs";
import { chooseInEditor, clickButton, editorOpen, openEditorOnNewRoute, previewChanges } from "../lib/locationMap.mjs";
import { waitFor } from "../lib/wait.mjs";

const ROOT = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
const SAVED_AT = "2026-12-01T09:00:00.000Z";

describe("the painters in the application's window", () => {
  const running = [];
  let launched;
  before(async () => {
    launched = await launchWithProject(running, locationMapProject(), "The Valley.qlmr");
    const { driver } = launched;
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
  });
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("draws every golden look as the same text as its golden file", async () => {
    const { driver } = launched;
    await driver.manage().setTimeouts({ script: 120000 });
    const painted = await paintGoldensInWindow(driver, await goldenScript(ROOT));
    assert.ok(painted.length > 0, "no golden looks were painted");
    const differing = painted
      .map(([name, svg]) => [name, svg, goldenFile(ROOT, name)])
      .filter(([, svg, golden]) => svg !== golden)
      .map(([name, svg, golden]) => ({ name, ...firstDifference(svg, golden) }));
    assert.deepEqual(differing, []);
  });

  it("gives Node's bits for every math function of the picture engine", async () => {
    const { driver } = launched;
    const body = await engineMathSamples(ROOT);
    const inNode = new Function(body)();
    const inWindow = await driver.executeScript(body);
    const differing = Object.keys(inNode).flatMap((name) => {
      const i = inNode[name].findIndex((v, k) => v !== inWindow[name][k]);
      return i < 0 ? [] : [{ name, draw: i, node: inNode[name][i], window: inWindow[name][i] }];
    });
    assert.deepEqual(differing, []);
  });

  it("changes a lone peak's picture with Show another and basalt, and keeps its look in the file", async () => {
    const { dirs, path, driver } = launched;
    await openEditorOnNewRoute(driver);
    await clickButton(driver, "Land", ".wf-shelves");
    (await waitFor("the Lone peak tile", async () => (await driver.findElements(By.css('.wf-tile[data-kind="peak"]')))[0])).click();
    const first = await previewChanges(driver, "choosing a lone peak", null);

    await clickButton(driver, "Show another", ".wf-editor");
    const second = await previewChanges(driver, "Show another", first);
    await chooseInEditor(driver, "Rock", "Basalt");
    await previewChanges(driver, "basalt rock", second);

    await clickButton(driver, "Done", ".wf-editor");
    await waitFor("the editor closed", async () => !(await editorOpen(driver)));
    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    const [feature] = saved.locationMap.routes[0].features;
    assert.equal(feature.look.kind, "peak");
    assert.equal(feature.look.seed, 2);
    assert.equal(feature.look.choices.rock, "Basalt");
  });
});
