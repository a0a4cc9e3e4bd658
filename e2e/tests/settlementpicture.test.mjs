// A city drawn in the feature editor as a writer makes one: a city of a
// million people, "Show another" and a river through each change the
// preview, Done puts it on the route and the look is in the saved file.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { locationMapProject } from "../lib/locationMapProject.mjs";
import { chooseInEditor, clickButton, editorOpen, openEditorOnNewRoute, previewChanges } from "../lib/locationMap.mjs";
import { waitFor } from "../lib/wait.mjs";

const SAVED_AT = "2026-12-01T09:00:00.000Z";

describe("a settlement's picture", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("draws a city of a million people, another of it and one with a river through, and keeps the look in the file", async () => {
    const { dirs, path, driver } = await launchWithProject(running, locationMapProject(), "The Valley.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openEditorOnNewRoute(driver);

    await clickButton(driver, "Built", ".wf-shelves");
    (await waitFor("the City tile", async () => (await driver.findElements(By.css('.wf-tile[data-kind="city"]')))[0])).click();
    const first = await previewChanges(driver, "choosing a city", null);
    await waitFor("the city's facts", async () => (await driver.findElement(By.css(".wf-editor")).getText()).includes("1,000,000 people"));

    await clickButton(driver, "Show another", ".wf-editor");
    const second = await previewChanges(driver, "Show another", first);
    await chooseInEditor(driver, "Water", "River through");
    await previewChanges(driver, "a river through", second);

    await clickButton(driver, "Done", ".wf-editor");
    await waitFor("the editor closed", async () => !(await editorOpen(driver)));
    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    const [feature] = saved.locationMap.routes[0].features;
    assert.equal(feature.look.kind, "city");
    assert.equal(feature.look.seed, 2);
    assert.equal(feature.look.choices.pop, 1000000);
    assert.equal(feature.look.choices.water, "through");
  });
});
