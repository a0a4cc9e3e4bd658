// The drawn map of an invented world in the real window, with 150 places and
// 300 routes laid out from their lengths: opening the map, from the menu's
// event to the frame that shows every marker and route; and dropping a
// dragged marker, from the release to the frame that shows the world laid
// out again round it; and the frames of a pan and a zoom by the wheel.
// Figures are printed, never judged; the aims are a first paint under
// 300 ms, a re-layout under 50 ms and a pan or zoom frame under 16 ms.
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { sleep, waitFor } from "../lib/wait.mjs";
import { PLACES, crowdedMapProject, place } from "./lib/crowdedMap.mjs";
import { heading, line, median, percentile } from "./lib/figures.mjs";
import { wheelFrameGaps } from "./lib/frameGaps.mjs";

const FRAME = { name: "frames", value: 1000 / 60 };
const OPENS = 5;
const DROPS = 12;
function inventedProject() {
  return crowdedMapProject({
    boardId: "3c4d5e6f-7081-4923-a4b5-c6d7e8f90a1b",
    containerId: "4d5e6f70-8192-4a34-b5c6-d7e8f90a1b2c",
    name: "Long Road",
    world: { id: "world-1", name: "Realm", kind: "invented", unit: "miles" },
    placeOf: () => ({ world: "world-1" }),
    ring: (i) => ({ distance: 4 + (i % 9), mode: "foot" }),
    chord: (i) => ({ distance: 18 + (i % 11) * 2, mode: "horse" }),
  });
}

// From the menu's event to the frame after every marker and route is in the page.
const OPEN_AND_TIME = `
  const done = arguments[arguments.length - 1];
  const t0 = performance.now();
  window.dispatchEvent(new CustomEvent("host-view-location-map"));
  const look = () => {
    if (document.querySelectorAll(".qm-locmap-marker").length >= arguments[0] && document.querySelectorAll(".qm-locmap-route").length >= arguments[1])
      requestAnimationFrame(() => setTimeout(() => done(performance.now() - t0), 0));
    else requestAnimationFrame(look);
  };
  look();`;

// Presses a marker, moves it in a few steps and lets go; the time from the
// release to the end of the frame that shows the other markers where the new
// layout puts them.
const DRAG_AND_TIME = `
  const done = arguments[arguments.length - 1];
  const [name, dx, dy] = [arguments[0], arguments[1], arguments[2]];
  const svg = document.querySelector(".qm-locmap-svg");
  const marker = () => svg.querySelector('.qm-locmap-marker[data-location="' + name + '"]');
  const r = marker().getBoundingClientRect();
  const x0 = r.left + r.width / 2;
  const y0 = r.top + r.height / 2;
  const at = (x, y) => ({ clientX: x, clientY: y, button: 0, buttons: 1, pointerId: 1, isPrimary: true, bubbles: true, cancelable: true });
  marker().dispatchEvent(new PointerEvent("pointerdown", at(x0, y0)));
  for (let i = 1; i <= 4; i++) svg.dispatchEvent(new PointerEvent("pointermove", at(x0 + (dx * i) / 4, y0 + (dy * i) / 4)));
  // The others move as the world is laid out again round the dropped one.
  const others = () =>
    [...svg.querySelectorAll(".qm-locmap-marker")].filter((m) => m.dataset.location !== name).map((m) => m.getAttribute("transform")).join();
  const before = others();
  requestAnimationFrame(() => {
    // The moved markers are seen as soon as they are committed. Committed within this frame,
    // they show once it is drawn, when a message posted now is taken; committed later, they
    // show in the next frame, drawn before a message posted from its animation frame.
    let handled = 0;
    let frameOver = false;
    let committed = false;
    const finish = () => done({ all: performance.now() - t0, handled });
    const afterFrame = (then) => {
      const port = new MessageChannel();
      port.port1.onmessage = then;
      port.port2.postMessage(0);
    };
    afterFrame(() => {
      frameOver = true;
      if (committed) finish();
    });
    const seen = new MutationObserver(() => {
      if (others() === before) return;
      seen.disconnect();
      clearTimeout(limit);
      committed = true;
      if (frameOver) requestAnimationFrame(() => afterFrame(finish));
    });
    seen.observe(svg, { subtree: true, attributes: true, attributeFilter: ["transform"] });
    const limit = setTimeout(() => (seen.disconnect(), finish()), 5000);
    const t0 = performance.now();
    svg.dispatchEvent(new PointerEvent("pointerup", { ...at(x0 + dx, y0 + dy), buttons: 0 }));
    handled = performance.now() - t0;
  });`;

const running = [];
try {
  heading(`Drawn map: ${PLACES} places, 300 routes, laid out from their lengths`);
  const { driver } = await launchWithProject(running, inventedProject(), "Long Road.qlmr");
  await driver.manage().setTimeouts({ script: 60000 });
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0, 60000);
  await sleep(1500);

  const opens = [];
  for (let i = 0; i < OPENS; i++) {
    opens.push(await driver.executeAsyncScript(OPEN_AND_TIME, PLACES, 300));
    await sleep(1000);
    if (i < OPENS - 1) {
      await driver.executeScript(
        `[...document.querySelectorAll(".qm-locmap-bar button")].find((b) => b.textContent.trim() === "Planner").click()`,
      );
      await waitFor("the map closed", async () => (await driver.findElements(By.css(".qm-locmap"))).length === 0);
      await sleep(500);
    }
  }
  line("open to every marker and route drawn, first opening", opens[0], "ms", FRAME);
  line(`open to every marker and route drawn, later (median of ${OPENS - 1})`, median(opens.slice(1)), "ms", FRAME);

  // Wheel steps without Control pan the plane: right, then back left. A pan step moves the plane
  // in the wheel's handler, so its work is all in the frame that shows it.
  const pan = await wheelFrameGaps(driver, {
    selector: ".qm-locmap-svg",
    steps: 40,
    frames: 45,
    first: { x: 6, y: 3 },
    second: { x: -6, y: 3 },
    kept: 35,
  });
  line("pan by the wheel: median frame", median(pan.gaps), "ms", FRAME);
  line("   the page's work on a step, to its frame drawn (median)", median(pan.work), "ms", FRAME);
  line("   the same, slowest in twenty", percentile(pan.work, 95), "ms", FRAME);
  await sleep(800);
  // With Control they zoom in, then out; the map is drawn again for every step.
  const zoom = await wheelFrameGaps(driver, {
    selector: ".qm-locmap-svg",
    steps: 40,
    frames: 45,
    first: { x: 0, y: -8 },
    second: { x: 0, y: 8 },
    kept: 35,
    ctrl: true,
  });
  line("zoom by the wheel: median frame", median(zoom.gaps), "ms", FRAME);
  line("zoom by the wheel: slowest frame in twenty", percentile(zoom.gaps, 95), "ms", FRAME);
  await sleep(800);

  const drops = [];
  for (let i = 0; i < DROPS; i++) {
    drops.push(await driver.executeAsyncScript(DRAG_AND_TIME, place((i * 53) % PLACES), 30 + (i % 4) * 10, -20 - (i % 3) * 10));
    await sleep(400);
  }
  const later = drops.slice(1);
  line("drop a dragged marker to the world laid out again, first", drops[0].all, "ms", FRAME);
  line(`drop to the world laid out again (median of ${DROPS - 1})`, median(later.map((d) => d.all)), "ms", FRAME);
  line("  of which the page's handling of the release (median)", median(later.map((d) => d.handled)), "ms", FRAME);
} finally {
  for (const app of running) await app.quit();
}
