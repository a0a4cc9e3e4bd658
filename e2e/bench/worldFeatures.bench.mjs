// A world of 200 features in the real window, their looks spread over every
// kind that has a shipped tile (the count is printed), none with a
// snapshot: the map composes and rasters them ahead 30 ms apart when it
// opens. Printed: each look's time from composing to its cached WebP on the
// map (target under 250 ms at the median), the whole pre-drawing, and the
// longest gap between frames while it ran (target: none over 50 ms). Never
// judged.
import { readFileSync } from "node:fs";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { locationMapProject } from "../lib/locationMapProject.mjs";
import { openLocationMap } from "../lib/locationMap.mjs";
import { waitFor } from "../lib/wait.mjs";
import { recordFrames } from "./lib/frameGaps.mjs";
import { heading, line, median } from "./lib/figures.mjs";

const FEATURES = 200;

// The painted kinds, as the tile list names them.
const tileList = readFileSync(new URL("../../ui/src/locations/pictures/cache/tileList.ts", import.meta.url), "utf8");
const KINDS = [...tileList.slice(tileList.lastIndexOf("kinds:")).matchAll(/"([^"]+)"/g)].map((m) => m[1]);

function world() {
  const p = locationMapProject();
  const features = Array.from({ length: FEATURES }, (_, i) => ({
    id: `wf-${i}`,
    look: {
      v: 1,
      kind: KINDS[Math.floor((i * KINDS.length) / FEATURES)],
      choices: {},
      seed: 1 + (i % 3),
      heightM: null,
      widthKm: null,
      turn: (i * 37) % 360,
      tilt: 30 + (i % 30),
    },
    at: (i + 0.5) / FEATURES,
  }));
  p.locationMap = {
    worlds: [{ id: "world-1", name: "The Valley", kind: "invented", unit: "miles" }],
    places: { Harbour: { world: "world-1", pin: null }, Mill: { world: "world-1", pin: null } },
    routes: [{ id: "rt-1", a: "Harbour", b: "Mill", distance: 20, mode: "foot", features }],
  };
  return p;
}

// In the page: the time each feature's picture first shows on the map.
const WATCH = `
  window.__qmDrawnAt = [];
  const seen = (window.__qmSeen = new Set());
  new MutationObserver(() => {
    for (const img of document.querySelectorAll(".qm-locmap-feature image")) {
      const id = img.closest(".qm-locmap-feature").dataset.feature;
      if (!seen.has(id)) { seen.add(id); window.__qmDrawnAt.push(performance.now()); }
    }
  }).observe(document.body, { childList: true, subtree: true, attributes: true });
  window.__qmOpenedAt = performance.now();`;

const running = [];
try {
  heading(`world features: ${FEATURES} looks over ${KINDS.length} kinds pre-drawn on one route (real window)`);
  const { driver } = await launchWithProject(running, world(), "The Valley.qlmr");
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0);
  await recordFrames(driver);
  await driver.executeScript(WATCH);
  await openLocationMap(driver);
  // Every picture drawn, or none more for 5 s (a look that draws nothing never shows).
  let count = 0;
  let still = Date.now();
  await waitFor(
    "the pictures drawn",
    async () => {
      const now = await driver.executeScript("return window.__qmDrawnAt.length");
      if (now !== count) [count, still] = [now, Date.now()];
      return count >= FEATURES || (count > 0 && Date.now() - still > 5000);
    },
    900000,
  );
  line("features whose picture showed", count, `of ${FEATURES}`);
  const seen = new Set(await driver.executeScript("return [...window.__qmSeen]"));
  const missing = world()
    .locationMap.routes[0].features.filter((f) => !seen.has(f.id))
    .map((f) => f.look.kind);
  if (missing.length > 0) console.log(`   not shown: ${missing.join(", ")}`);
  const { drawn, opened, frames } = await driver.executeScript(
    "return { drawn: window.__qmDrawnAt, opened: window.__qmOpenedAt, frames: window.__qmFrames }",
  );
  // Each look waits 30 ms after the one before; the rest of the step is composing, rastering and drawing it.
  const steps = drawn.slice(1).map((t, i) => t - drawn[i] - 30);
  line("look to cached WebP on the map, median", median(steps), "ms");
  line("all pre-drawn, from opening the map", drawn.at(-1) - opened, "ms");
  let longest = 0;
  let over = 0;
  for (let i = 1; i < frames.length; i++) {
    if (frames[i] < drawn[0] || frames[i - 1] > drawn.at(-1)) continue;
    const gap = frames[i] - frames[i - 1];
    longest = Math.max(longest, gap);
    if (gap > 50) over++;
  }
  line("longest frame gap while pre-drawing", longest, "ms");
  line("frames over 50 ms while pre-drawing", over, "");
} finally {
  for (const app of running) await app.quit();
}
