// Probe in the real window on the generated novel (250,000 words, 5 boards of
// 300 scenes): opening it with Control-K, which reads every board into its
// index, and each key of a typed query from its keydown to the frame that
// shows the results, beside one frame at 60 Hz. Figures are printed, never
// judged; the aim is under 30 ms a key.
import { execFileSync } from "node:child_process";
import { By } from "selenium-webdriver";
import { launchWithProject } from "../lib/app.mjs";
import { mainWindow } from "../lib/keys.mjs";
import { sleep, waitFor } from "../lib/wait.mjs";
import { bigProject } from "./lib/bigProject.mjs";
import { heading, line, median, percentile } from "./lib/figures.mjs";

const FRAME = { name: "frames", value: 1000 / 60 };
const KEY_INTERVAL_MS = 80; // a fast typist
// A query that narrows as it is typed: every scene at first, then fewer, then none.
const QUERY = "fishing boats";
const OPENS = 5;

// Each keydown and Control-K is stamped in the page; the frame after it (a frame, then a task) is stamped too.
const STAMPS = `
  window.__qmProbe = [];
  document.addEventListener("keydown", (e) => {
    const t0 = performance.now();
    requestAnimationFrame(() => setTimeout(() => window.__qmProbe.push(performance.now() - t0), 0));
  }, { capture: true });`;

function xdotool(...args) {
  return execFileSync("xdotool", args, { encoding: "utf8" });
}

const running = [];
try {
  heading("Probe on 250,000 words: 5 boards × 300 scenes");
  const { driver, dirs } = await launchWithProject(running, bigProject({ boards: 5, slots: 300, words: 250_000 }), "Series.qlmr");
  await driver.manage().setTimeouts({ script: 60000 });
  await waitFor(
    "the board",
    () => driver.executeScript(`return document.querySelector(".qm-tb-board-name")?.textContent === "Book 1"`),
    60000,
  );
  await sleep(1500);
  const wid = (await mainWindow(dirs)).id;
  xdotool("windowfocus", "--sync", wid);
  await driver.executeScript(STAMPS);

  // The first opening reads every board; later ones find the indexes kept.
  const opens = [];
  for (let i = 0; i < OPENS; i++) {
    await driver.executeScript("window.__qmProbe = []");
    xdotool("key", "--clearmodifiers", "ctrl+k");
    await waitFor("Probe", async () => (await driver.findElements(By.css(".qm-probe-field"))).length === 1);
    await sleep(300);
    opens.push((await driver.executeScript("return window.__qmProbe"))[0]);
    xdotool("key", "Escape");
    await waitFor("Probe closed", async () => (await driver.findElements(By.css(".qm-probe"))).length === 0);
    await sleep(300);
  }
  line("Control-K to Probe drawn, first opening", opens[0], "ms", FRAME);
  line(`Control-K to Probe drawn, later openings (median of ${OPENS - 1})`, median(opens.slice(1)), "ms", FRAME);

  xdotool("key", "--clearmodifiers", "ctrl+k");
  await waitFor("the field's focus", () => driver.executeScript(`return document.activeElement?.classList.contains("qm-probe-field")`));
  // The query typed twice: the first results of a session reach the screen more slowly than later ones.
  for (const round of ["first typing", "typed again"]) {
    await driver.executeScript("window.__qmProbe = []");
    xdotool("type", "--delay", String(KEY_INTERVAL_MS), QUERY);
    await sleep(1500);
    const lags = await driver.executeScript("return window.__qmProbe");
    if (lags.length !== QUERY.length) console.log(`   (${QUERY.length} keys pressed, ${lags.length} seen by the page)`);
    line(`key to results drawn, ${round}, ${lags.length} keys (median)`, median(lags), "ms", FRAME);
    line(`key to results drawn, ${round} (90th percentile)`, percentile(lags, 90), "ms", FRAME);
    line(`key to results drawn, ${round}, first key (every scene matches)`, lags[0], "ms", FRAME);
    const shown = await driver.executeScript(`return document.querySelector(".qm-probe-footer")?.textContent ?? "no results"`);
    console.log(`   results of "${QUERY}": ${shown}`);
    xdotool("key", "ctrl+a", "BackSpace");
    await sleep(1000);
  }
} finally {
  for (const app of running) await app.quit();
}
