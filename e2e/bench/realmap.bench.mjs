// The real map in the real window, offline on the bundled world, with 150
// pinned places and 300 routes: the frames of a zoom driven by the mouse
// wheel over the globe (the map library drawing, the page placing every
// marker and label again). Figures are printed, never judged; the aim is a
// frame under 16 ms on a machine with a graphics card (this one may draw
// in software).
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { openLocationMap } from "../lib/locationMap.mjs";
import { sleep, waitFor } from "../lib/wait.mjs";
import { PLACES, crowdedMapProject } from "./lib/crowdedMap.mjs";
import { heading, line, median, percentile } from "./lib/figures.mjs";
import { wheelFrameGaps } from "./lib/frameGaps.mjs";

const FRAME = { name: "frames", value: 1000 / 60 };
function crowdedRealProject() {
  return crowdedMapProject({
    boardId: "8192a3b4-cfd0-4e12-a354-6f708192a3b4",
    containerId: "92a3b4c5-d0e1-4f23-b465-708192a3b4c5",
    name: "Grand Tour",
    world: { id: "world-1", name: "Europe", kind: "real", unit: "km" },
    placeOf: (i) => ({ world: "world-1", pin: { lat: 36 + (i % 15) * 1.4, lng: -9 + Math.floor(i / 15) * 3, address: null } }),
    ring: () => ({ mode: "foot" }),
    chord: () => ({ mode: "train" }),
  });
}

const running = [];
try {
  heading(`Real map: ${PLACES} pinned places, 300 routes, the bundled world`);
  const { driver } = await launchWithProject(running, crowdedRealProject(), "Grand Tour.qlmr");
  await driver.manage().setTimeouts({ script: 60000 });
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0, 60000);
  await openLocationMap(driver);
  await waitFor(
    "the real map drawn",
    () => driver.executeScript(`return document.querySelector(".qm-realmap")?.dataset.status === "ready"`),
    60000,
  );
  await sleep(1500);
  // Wheel steps over the map zoom in, then out.
  const { gaps } = await wheelFrameGaps(driver, {
    selector: ".qm-realmap-canvas canvas",
    steps: 90,
    frames: 120,
    first: { x: 0, y: -40 },
    second: { x: 0, y: 40 },
  });
  const markers = await driver.executeScript(`return document.querySelectorAll(".qm-realmap-marker").length`);
  line(`zoom by the wheel: median frame (${markers} markers drawn)`, median(gaps), "ms", FRAME);
  line("zoom by the wheel: slowest frame in twenty", percentile(gaps, 95), "ms", FRAME);
} finally {
  for (const app of running) await app.quit();
}
