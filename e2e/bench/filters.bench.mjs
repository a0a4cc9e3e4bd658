// A facet toggle on a 1,500-card board in the real window (75 tracks of 20,
// two characters on every card, 250,000 words): from the click on a
// character in the filter matrix to the board drawn again under it, with the
// filter turned on and turned off. Beside each figure stands one frame at
// 60 Hz; under them, the engine's processor time per toggle by the work it
// did. Printed, never judged.
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { waitFor } from "../lib/wait.mjs";
import { bigProject } from "./lib/bigProject.mjs";
import { cpuLines, heading, line, median, percentile } from "./lib/figures.mjs";
import { cpuByWork, cpuPerChange, processesWithHome } from "./lib/processes.mjs";

const FRAME = { name: "frames", value: 1000 / 60 };
const TOGGLES = 16;

// Clicks the first character of the matrix; resolves with the times from the click to the matrix's count
// and the lanes committed (React's work), to the page laid out, and to the second frame after (the one that paints it).
const TOGGLE_ONCE = `const done = arguments[arguments.length - 1];
  const option = document.querySelector('[data-facet="characters"] .qm-fm-option');
  const count = document.querySelector(".qm-fm-count");
  const before = count.textContent;
  const seen = new MutationObserver(() => {
    if (count.textContent === before) return;
    seen.disconnect();
    const committed = performance.now() - t0;
    void document.body.offsetHeight;
    const laidOut = performance.now() - t0;
    requestAnimationFrame(() => requestAnimationFrame(() => done([committed, laidOut, performance.now() - t0, count.textContent])));
  });
  seen.observe(count, { childList: true, characterData: true, subtree: true });
  const t0 = performance.now();
  option.click();`;

const running = [];
try {
  heading("filter facet toggle, 1,500 cards (real window)");
  const project = bigProject({ boards: 1, slots: 1500, words: 250_000 });
  const { driver, dirs } = await launchWithProject(running, project, "Long Board.qlmr");
  // Wide enough for the Filter button to stand on the toolbar rather than in More.
  await driver.manage().window().setRect({ width: 1880, height: 1000 });
  await waitFor("the board", async () => (await driver.findElements(By.css(".qm-lane"))).length > 0, 60000);
  await waitFor("the Filter button", async () => (await driver.findElements(By.css('[data-panel-button="filter"]'))).length === 1);
  await driver.findElement(By.css('[data-panel-button="filter"]')).click();
  await waitFor("the matrix", async () => (await driver.findElements(By.css('[data-facet="characters"] .qm-fm-option'))).length > 0);
  const on = [];
  const off = [];
  let shown = "";
  const engine = processesWithHome(dirs.home)
    .filter((p) => p.cmd === "WebKitWebProcess")
    .map((p) => p.pid);
  const from = cpuByWork(engine);
  for (let i = 0; i < TOGGLES; i++) {
    const r = await driver.executeAsyncScript(TOGGLE_ONCE);
    if (i % 2 === 0) {
      on.push(r);
      shown = r[3];
    } else off.push(r);
  }
  const perToggle = cpuPerChange(from, cpuByWork(engine), TOGGLES);
  console.log(`   (one character: ${shown})`);
  for (const [what, runs] of [
    ["filter on", on],
    ["filter off", off],
  ]) {
    line(`${what}: click to board in the page, median`, median(runs.map((r) => r[0])), "ms", FRAME);
    line(`${what}: click to page laid out, median`, median(runs.map((r) => r[1])), "ms", FRAME);
    line(`${what}: click to board painted, median`, median(runs.map((r) => r[2])), "ms", FRAME);
    line(
      `${what}: click to board painted, p90`,
      percentile(
        runs.map((r) => r[2]),
        90,
      ),
      "ms",
      FRAME,
    );
  }
  cpuLines("a toggle, on or off", perToggle);
} finally {
  for (const app of running) await app.quit();
}
