// The Location Map as the docs show it: an invented valley laid out from its
// routes with their distances and walking times, and a space world where a
// torch ship flies between two stars.
import { By } from "selenium-webdriver";
import { locationMapProject } from "../lib/locationMapProject.mjs";
import { clickButton, openLocationMap, selectInList } from "../lib/locationMap.mjs";
import { launchForPictures, saveScreenshot } from "../lib/shots.mjs";
import { pageAtRest, waitFor } from "../lib/wait.mjs";

const route = (id, a, b, distance, mode) => ({ id, a, b, distance, mode });

function project() {
  const p = locationMapProject();
  p.locationMap = {
    worlds: [
      { id: "world-1", name: "The Valley", kind: "invented", unit: "miles" },
      {
        id: "world-2",
        name: "The Near Stars",
        kind: "space",
        unit: "light-years",
        craft: [{ id: "craft-torch", name: "Torch ship", kind: "sublight", accelG: 1 }],
      },
      { id: "world-3", name: "The Far Shore", kind: "invented", unit: "miles" },
    ],
    places: {
      Harbour: { world: "world-1", pin: null },
      Mill: { world: "world-1", pin: null },
      Keep: { world: "world-1", pin: null },
      Ford: { world: "world-1", pin: null },
      "Reed Isle": { world: "world-3", pin: null },
      Sol: { world: "world-2", pin: null },
      "Alpha Centauri": { world: "world-2", pin: null },
      "Barnard's Star": { world: "world-2", pin: null },
    },
    routes: [
      route("rt-1", "Harbour", "Mill", 20, "foot"),
      route("rt-2", "Mill", "Keep", 12, "horse"),
      route("rt-3", "Harbour", "Ford", 9, "foot"),
      route("rt-4", "Ford", "Keep", 15, "coach"),
      { id: "rt-7", a: "Keep", b: "Reed Isle", time: 3, timeUnit: "days", mode: "ship" },
      { id: "rt-5", a: "Sol", b: "Alpha Centauri", distance: 4.2465, craft: "craft-torch" },
      { id: "rt-6", a: "Sol", b: "Barnard's Star", distance: 5.96, craft: "craft-torch" },
    ],
  };
  return p;
}

const running = [];
try {
  const { driver } = await launchForPictures(running, project(), "The Valley.qlmr", 4);
  await openLocationMap(driver);
  await waitFor("the routes drawn", async () => (await driver.findElements(By.css(".qm-locmap-pill"))).length === 4);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "location-map.png"));

  await clickButton(driver, "The Near Stars", ".qm-locmap-tabs");
  await selectInList(driver, "Sol");
  await waitFor("the trips drawn", async () => (await driver.findElements(By.css(".qm-locmap-pill"))).length === 2);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "location-map-space.png"));
} finally {
  for (const app of running) await app.quit();
}
