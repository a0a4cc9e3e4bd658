// Card views on a 1,500-card board in the real window: from a click in the
// card-view popover to the second frame after the cards show the new look,
// for a look chosen for the whole board and for one track's own height.
// Beside each figure stands the 100 ms a writer should not wait longer than;
// under it, the engine's processor time per change by the work it did (with
// what it did between the changes), which a loaded machine does not inflate
// as it does the waits. Printed, never judged.
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { cardViewCell } from "../lib/board.mjs";
import { waitFor } from "../lib/wait.mjs";
import { bigProject } from "./lib/bigProject.mjs";
import { cpuLines, heading, line, median } from "./lib/figures.mjs";
import { cpuByWork, cpuPerChange, processesWithHome } from "./lib/processes.mjs";

const TARGET = { name: "the aim", value: 100 };
const ROUNDS = 4;

// Clicks the element, then waits until the page shows `present` (a selector, or null) and no longer shows `absent`, and
// two frames more (the one that paints it). The page's policy runs no script made from text, so the condition is data.
const CLICK_UNTIL = `const [el, { present, absent }] = arguments;
  const done = arguments[arguments.length - 1];
  const ready = () => (!present || document.querySelector(present) !== null) && (!absent || document.querySelector(absent) === null);
  const t0 = performance.now();
  el.click();
  const step = () => {
    if (performance.now() - t0 > 30000) return done(-1);
    if (!ready()) return requestAnimationFrame(step);
    requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - t0)));
  };
  step();`;

const LOOKS = [
  ["mini", { present: ".qm-card-mini", absent: null }],
  ["compact", { present: ".qm-card-compact", absent: ".qm-card-mini" }],
  ["full", { present: null, absent: ".qm-card-compact" }],
];

const running = [];
try {
  heading("card views, 1,500 cards (real window)");
  const { driver, dirs } = await launchWithProject(running, bigProject({ boards: 1, slots: 1500, words: 250_000 }), "Long Board.qlmr");
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane [data-slot]"))).length > 0, 60000);
  const engine = processesWithHome(dirs.home)
    .filter((p) => p.cmd === "WebKitWebProcess")
    .map((p) => p.pid);

  const whole = [];
  const wholeFrom = cpuByWork(engine);
  for (let round = 0; round < ROUNDS; round++) {
    for (const [height, ready] of LOOKS) {
      const cell = await cardViewCell(driver, height);
      whole.push(await driver.executeAsyncScript(CLICK_UNTIL, cell, ready));
    }
  }
  const wholeCpu = cpuPerChange(wholeFrom, cpuByWork(engine), whole.length);
  line(`a card look for the whole board, click to painted (median of ${whole.length})`, median(whole), "ms", TARGET);
  line("   slowest", Math.max(...whole), "ms", TARGET);
  cpuLines("a card look", wholeCpu);

  // One track's own height: the first track's row, compact and back to full.
  const own = [];
  const ownFrom = cpuByWork(engine);
  const rowButton = (name) => driver.findElement(By.css(`[data-track-row] .qm-cvp-height[aria-label$=": ${name}"]`));
  await cardViewCell(driver, "full");
  for (let round = 0; round < ROUNDS; round++) {
    own.push(await driver.executeAsyncScript(CLICK_UNTIL, await rowButton("Compact"), LOOKS[1][1]));
    own.push(await driver.executeAsyncScript(CLICK_UNTIL, await rowButton("Full"), LOOKS[2][1]));
  }
  const ownCpu = cpuPerChange(ownFrom, cpuByWork(engine), own.length);
  line(`one track's own height, click to painted (median of ${own.length})`, median(own), "ms", TARGET);
  cpuLines("one track's height", ownCpu);
} finally {
  for (const app of running) await app.quit();
}
