// Opening the largest Story Example (Pride and Prejudice, 66 cards) from the
// File menu to its first drawn board, in the real window. The Welcome
// screen's catalogue has read and built the examples by then, so an opening
// copies the record and draws the board. Each is measured in the page,
// from the menu's event to the frame after the board's cards are on screen.
// QM_BENCH_RUNS sets how many later openings; figures are printed, never judged.
import { launchApp } from "../lib/app.mjs";
import { waitFor } from "../lib/wait.mjs";
import { heading, line, median } from "./lib/figures.mjs";

const RUNS = Number(process.env.QM_BENCH_RUNS ?? 5);
const BUDGET = { name: "budget", value: 1000 };
const EVENT = "host-demo-pride";
const NAME = "Pride and Prejudice";

// In the page: the time from the event to the frame after the board shows its cards.
const OPEN = `
  const done = arguments[arguments.length - 1];
  const t0 = performance.now();
  window.dispatchEvent(new CustomEvent(arguments[0]));
  const look = () => {
    const shown = document.querySelector(".qm-tb-board-name")?.textContent === arguments[1] && document.querySelector("[data-track]") !== null;
    if (shown) requestAnimationFrame(() => done(performance.now() - t0));
    else requestAnimationFrame(look);
  };
  requestAnimationFrame(look);`;

async function closeProject(driver) {
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-file-close"))`);
  await waitFor("the Welcome screen", () => driver.executeScript(`return document.querySelector("[data-welcome]") !== null`));
}

const app = await launchApp();
try {
  const { driver } = app;
  await driver.manage().setTimeouts({ script: 60000 });
  const first = await driver.executeAsyncScript(OPEN, EVENT, NAME);
  const later = [];
  for (let i = 0; i < RUNS; i++) {
    await closeProject(driver);
    later.push(await driver.executeAsyncScript(OPEN, EVENT, NAME));
  }
  heading(`opening ${NAME} to its first drawn board (${RUNS} later openings, median)`);
  line("first opening after start", first, "ms", BUDGET);
  line("later openings, each after closing the one before", median(later), "ms", BUDGET);
} finally {
  await app.quit();
}
