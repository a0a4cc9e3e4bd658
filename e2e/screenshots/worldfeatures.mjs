// The feature editor as the docs show it: the writer's own picture on a
// route, with the journey section, and a place's picture.
import { By } from "selenium-webdriver";
import { locationMapProject } from "../lib/locationMapProject.mjs";
import { clickButton, openLocationMap, selectInList } from "../lib/locationMap.mjs";
import { chooseFiles, png } from "../lib/pictures.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

function project() {
  const p = locationMapProject();
  p.locationMap = {
    worlds: [{ id: "world-1", name: "The Valley", kind: "invented", unit: "miles" }],
    places: { Harbour: { world: "world-1", pin: null }, Mill: { world: "world-1", pin: null } },
    routes: [{ id: "rt-1", a: "Harbour", b: "Mill", distance: 20, mode: "foot" }],
  };
  return p;
}

const running = [];
try {
  const { driver } = await launchForPictures(running, project(), "The Valley.qlmr", 4);
  await openLocationMap(driver);
  await selectInList(driver, "Harbour");
  await clickButton(driver, "+ Feature");
  await waitFor("the feature editor", async () => (await driver.findElements(By.css(".wf-editor"))).length > 0);
  await driver.findElement(By.css('.wf-tile[data-kind="image"]')).click();
  await chooseFiles(driver, '.wf-editor input[type="file"]', [
    {
      name: "old-bridge.png",
      bytes: png(
        (x, y) => [90 + Math.round((100 * y) / 320), 120 + Math.round((60 * x) / 480), 160 - Math.round((80 * y) / 320)],
        480,
        320,
      ),
    },
  ]);
  await waitFor("the preview", async () => (await driver.findElements(By.css(".wf-preview img.wf-picture"))).length > 0);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "feature-editor-route.png"));

  await clickButton(driver, "Cancel", ".wf-editor");
  await clickButton(driver, "From the library");
  await waitFor("the place's editor", async () => (await driver.findElements(By.css(".wf-editor"))).length > 0);
  // The shelves fill and the preview draws once the painters are in.
  await waitFor("the Land shelf", async () => (await driver.findElements(By.css('.wf-tile:not([data-kind="image"])'))).length > 0);
  await waitFor(
    "the place's preview",
    async () => (await driver.findElements(By.css(".wf-preview img.wf-picture, .wf-preview svg"))).length > 0,
    30000,
  );
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "feature-editor-place.png"));
} finally {
  for (const app of running) await app.quit();
}
