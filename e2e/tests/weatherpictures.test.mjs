// Weather and space objects as a writer puts them on a route: the
// thunderstorm drawn in the feature editor with its lightning on the moving
// layer, a new variation from "Show another", a ringed gas giant on a route
// between two stars, and each look kept in the file after saving.

import { strict as assert } from "node:assert";
import { after, describe, it } from "node:test";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { saveWithKeys } from "../lib/keys.mjs";
import { locationMapProject } from "../lib/locationMapProject.mjs";
import { clickButton, editorOpen, openEditorOnNewRoute, openLocationMap, spaceWorldWithTorchShip } from "../lib/locationMap.mjs";
import { saveScreenshot } from "../lib/shots.mjs";
import { waitFor } from "../lib/wait.mjs";

const SAVED_AT = "2026-12-01T09:00:00.000Z";

const pictureSrc = (driver) =>
  driver.executeScript(`return document.querySelector(".wf-preview img.wf-picture")?.getAttribute("src") ?? null`);

describe("weather and space pictures", () => {
  const running = [];
  after(async () => {
    for (const app of running) await app.quit();
  });

  it("draws a thunderstorm with moving lightning, shows another and keeps its look in the file", async () => {
    const { dirs, path, driver } = await launchWithProject(running, locationMapProject(), "The Valley.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openEditorOnNewRoute(driver);

    await clickButton(driver, "Weather", ".wf-editor");
    await driver.findElement(By.css('.wf-tile[data-kind="thunderstorm"]')).click();
    await waitFor("the preview", async () => (await pictureSrc(driver)) !== null);
    await waitFor("the lightning on the moving layer", async () =>
      driver.executeScript(
        `return [...document.querySelectorAll(".wf-live polyline")].some((p) => (p.getAttribute("style") || "").startsWith("animation:flash"))`,
      ),
    );
    await saveScreenshot(driver, "weather-thunderstorm.png");

    const first = await pictureSrc(driver);
    await clickButton(driver, "Show another", ".wf-editor");
    await waitFor("another storm", async () => {
      const now = await pictureSrc(driver);
      return now !== null && now !== first;
    });

    await clickButton(driver, "Done", ".wf-editor");
    await waitFor("the editor closed", async () => !(await editorOpen(driver)));
    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    const [feature] = saved.locationMap.routes[0].features;
    assert.equal(feature.look.kind, "thunderstorm");
    assert.notEqual(feature.look.seed, 1);
  });

  it("puts a gas giant with moons on a route in a space world", async () => {
    const { dirs, path, driver } = await launchWithProject(running, locationMapProject(), "Stars.qlmr");
    await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
    await openLocationMap(driver);
    await spaceWorldWithTorchShip(driver);
    await clickButton(driver, "+ Feature");
    await waitFor("the feature editor", () => editorOpen(driver));

    await clickButton(driver, "Space", ".wf-editor");
    const before = await pictureSrc(driver);
    await driver.findElement(By.css('.wf-tile[data-kind="gasgiant"]')).click();
    await waitFor("the gas giant chosen", async () => (await driver.findElement(By.css(".wf-panel")).getText()).startsWith("Gas giant"));
    await waitFor("the gas giant drawn", async () => {
      const now = await pictureSrc(driver);
      return now !== null && now !== before;
    });
    const moons = await driver.executeScript(
      `const label = [...document.querySelectorAll(".wf-panel label")].find((l) => l.textContent.startsWith("Moons"));
       const select = label?.querySelector("select");
       if (!select) return false;
       const set = Object.getOwnPropertyDescriptor(HTMLSelectElement.prototype, "value").set;
       set.call(select, "Three");
       select.dispatchEvent(new Event("change", { bubbles: true }));
       return true;`,
    );
    assert.ok(moons, "the Moons choice");
    await waitFor("the moons on their choice", () =>
      driver.executeScript(`return [...document.querySelectorAll(".wf-panel select")].some((s) => s.value === "Three")`),
    );
    await saveScreenshot(driver, "space-gasgiant.png");

    await clickButton(driver, "Done", ".wf-editor");
    await waitFor("the editor closed", async () => !(await editorOpen(driver)));
    const saved = await saveWithKeys(dirs, path, SAVED_AT);
    const [feature] = saved.locationMap.routes[0].features;
    assert.equal(feature.look.kind, "gasgiant");
    assert.equal(feature.look.choices.moons, "Three");
  });
});
