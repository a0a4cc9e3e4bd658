// The real map as the docs show it, offline on the bundled world: the
// story's pinned places, the routes between them read in kilometres, a hill
// drawn behind its marker, the journey to Bristol the map has no route for,
// and Paris open in the side panel with its pin.
import { launchForPictures, saveScreenshot, hideCaret } from "../lib/shots.mjs";
import { openLocationMap, selectInList } from "../lib/locationMap.mjs";
import { hillPicture, realMapProject } from "../lib/realMapProject.mjs";
import { pageAtRest, sleep, waitFor } from "../lib/wait.mjs";

const project = realMapProject();
const pin = (lat, lng, address) => ({ world: "world-1", pin: { lat, lng, address } });
project.locationMap.places = {
  London: pin(51.5074, -0.1278, "Charing Cross, London, United Kingdom"),
  Paris: pin(48.8566, 2.3522, null),
  Bristol: pin(51.4545, -2.5879, "Temple Meads, Bristol, United Kingdom"),
  "The Mount": { ...pin(48.6361, -1.5115, null), ...hillPicture() },
};
project.locationMap.routes.push({ id: "route-paris-mount", a: "Paris", b: "The Mount", mode: "train" });

const running = [];
try {
  const { driver } = await launchForPictures(running, project, "Crossings.qlmr", 3);
  await hideCaret(driver);
  await driver.executeScript(`localStorage.setItem("qm-location-map-units", "km")`);
  await openLocationMap(driver);
  await waitFor("the real map drawn", () =>
    driver.executeScript(`return document.querySelector(".qm-realmap")?.dataset.status === "ready"`),
  );
  await driver.executeScript(`[...document.querySelectorAll(".qm-locmap-bar button")].find((b) => b.textContent === "Km")?.click()`);
  await selectInList(driver, "Paris");
  // The map flies nowhere on selection; give its tiles a moment to settle.
  await sleep(800);
  await pageAtRest(driver);
  console.log(await saveScreenshot(driver, "location-map-real.png"));
} finally {
  for (const app of running) await app.quit();
}
