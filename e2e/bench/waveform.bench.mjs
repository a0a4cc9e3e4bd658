// The waveform strip on a 1,500-card board in the real window: from the
// toolbar's toggle to the frame that shows the strip, once with the board in
// one long track and once in tracks of 20 (one drawn in full, the others
// faintly). Beside each figure stands one frame at 60 Hz. Printed, never judged.
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { waitFor } from "../lib/wait.mjs";
import { bigProject } from "./lib/bigProject.mjs";
import { heading, line, median, percentile } from "./lib/figures.mjs";

const FRAME = { name: "frames", value: 1000 / 60 };
const SHOWS = 12;
const SPEEDS = ["Acceleration", "Static", "Deceleration"];
const LEVELS = ["High", "Medium", "Low"];

function pacedBoard(oneTrack) {
  const project = bigProject({ boards: 1, slots: 1500, words: 250_000 });
  const board = project.planners[0];
  board.slotSwt = board.slotIds.map((_, i) => ({ s: SPEEDS[i % 3], w: LEVELS[(i * 7) % 3], t: 1 + (i % 5) }));
  if (oneTrack) board.chapterTitles = board.chapterTitles.map((t, i) => (i === 0 ? "The Long Road" : null));
  return project;
}

// Hides the strip, then shows it again; resolves with the times from the click to the strip in the page (React's
// work), to the page laid out again around it, and to the second frame after that (the one that paints it).
const SHOW_ONCE = `const done = arguments[arguments.length - 1];
  const toggle = document.querySelector(".qm-tb-wave");
  toggle.click();
  requestAnimationFrame(() => requestAnimationFrame(() => {
    const planner = document.querySelector(".qm-planner");
    let t0 = 0;
    const seen = new MutationObserver(() => {
      if (!document.querySelector(".qm-wave-strip svg")) return;
      seen.disconnect();
      const committed = performance.now() - t0;
      void document.body.offsetHeight;
      const laidOut = performance.now() - t0;
      requestAnimationFrame(() => requestAnimationFrame(() => done([committed, laidOut, performance.now() - t0])));
    });
    seen.observe(planner, { childList: true, subtree: true });
    t0 = performance.now();
    toggle.click();
  }));`;

const running = [];
try {
  heading("waveform strip, 1,500 cards (real window)");
  for (const oneTrack of [true, false]) {
    const { driver } = await launchWithProject(running, pacedBoard(oneTrack), "Long Board.qlmr");
    await waitFor("the strip", async () => (await driver.findElements(By.css(".qm-wave-strip svg"))).length === 1, 60000);
    const runs = [];
    for (let i = 0; i < SHOWS; i++) runs.push(await driver.executeAsyncScript(SHOW_ONCE));
    const what = oneTrack ? "one track of 1,500" : "75 tracks of 20";
    line(`${what}: toggle to strip in the page, median`, median(runs.map((r) => r[0])), "ms", FRAME);
    line(`${what}: toggle to page laid out, median`, median(runs.map((r) => r[1])), "ms", FRAME);
    line(`${what}: toggle to strip painted, median`, median(runs.map((r) => r[2])), "ms", FRAME);
    line(
      `${what}: toggle to strip painted, p90`,
      percentile(
        runs.map((r) => r[2]),
        90,
      ),
      "ms",
      FRAME,
    );
    await running.pop().quit();
  }
} finally {
  for (const app of running) await app.quit();
}
