// Typing in a 10,000-word beat, measured in the real window: key to screen
// with Line Editing and spelling on (as a writer has them), and with both
// off, which leaves the web engine's own cost of editing so long a text.
// Beside each figure: the processor time the engine's web process spent per
// key, in all and on its main thread (script, style, layout and painting),
// which a loaded machine stretches far less than the wall clock; the page's
// own time in the key and input handlers; the highlight ranges handed to the
// engine while typing; and the longest gap between frames. Each is typed in
// three runs (QM_BENCH_RUNS sets how many); QM_BENCH_ONLY=on or off runs
// one of the two; QM_BENCH_TRACE=1 prints each slow key's steps and the
// callbacks that ran during it. Figures are printed, never judged.
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { mainWindow } from "../lib/keys.mjs";
import { sleep, waitFor } from "../lib/wait.mjs";
import { bigProject } from "./lib/bigProject.mjs";
import { heading, line, median, percentile } from "./lib/figures.mjs";
import { cpuMs, processesWithHome, threadCpuMs } from "./lib/processes.mjs";
import { TRACE_HOOK, TRACE_RESET, printSlowKeys } from "./lib/keyTrace.mjs";
import { keyToScreenTimes, openBeatWriterAtEnd } from "./lib/typing.mjs";

const FRAME = { name: "frames", value: 1000 / 60 };
const KEYS = 150;
const RUNS = Number(process.env.QM_BENCH_RUNS ?? 3);
// The least time given to the checks after opening: the dictionary's load and the first scan.
const SETTLE_MS = 3000;
const TRACE = process.env.QM_BENCH_TRACE === "1";

// In the page, once: every highlight range handed to the engine (in a highlight set under a name, or
// added to or taken from one) is counted, and when; so is the time spent in each key event's handlers,
// from the window's first listener to its last.
const HOOK = `
  window.__qmLastSet = performance.now();
  for (const type of ["keydown", "keypress", "beforeinput", "input", "keyup"]) {
    window.addEventListener(type, () => (window.__qmTypingT0 = performance.now()), { capture: true });
    window.addEventListener(type, () => window.__qmTyping?.handlers.push(performance.now() - window.__qmTypingT0));
  }
  const reg = globalThis.CSS?.highlights;
  if (reg && globalThis.Highlight) {
    const set = reg.set.bind(reg);
    reg.set = (name, h) => {
      window.__qmLastSet = performance.now();
      if (window.__qmTyping) window.__qmTyping.ranges += h.size;
      return set(name, h);
    };
    for (const op of ["add", "delete"]) {
      const own = Highlight.prototype[op];
      Highlight.prototype[op] = function (range) {
        window.__qmLastSet = performance.now();
        if (window.__qmTyping) window.__qmTyping.ranges++;
        return own.call(this, range);
      };
    }
  }`;

// In the page: the figures of one run from now on, and every frame's time.
const WATCH = `
  const w = (window.__qmTyping = { handlers: [], ranges: 0, frames: [] });
  const tick = (t) => { if (window.__qmTyping === w) { w.frames.push(t); requestAnimationFrame(tick); } };
  requestAnimationFrame(tick);`;

/** Waits until the checks have painted and nothing was handed to the engine for two seconds. */
async function settle(driver) {
  await sleep(SETTLE_MS);
  await waitFor("the checks to settle", () => driver.executeScript("return performance.now() - window.__qmLastSet > 2000"), 60000);
}

function longestGap(frames) {
  let gap = 0;
  for (let i = 1; i < frames.length; i++) gap = Math.max(gap, frames[i] - frames[i - 1]);
  return gap;
}

async function openProject(driver, path, name) {
  await driver.executeScript(`window.dispatchEvent(new CustomEvent("host-open-recent", { detail: arguments[0] }))`, path);
  await waitFor(
    "the board",
    () => driver.executeScript(`return document.querySelector(".qm-tb-board-name")?.textContent === arguments[0]`, name),
    60000,
  );
}

/** Types KEYS keys at the end of the open beat; the figures of one run. */
async function typeRun(driver, windowId, home) {
  const web = processesWithHome(home).filter((p) => p.cmd === "WebKitWebProcess");
  const cpu = (mainThread) => web.reduce((sum, p) => sum + cpuMs(p.pid, { mainThread }), 0);
  await driver.executeScript(WATCH);
  if (TRACE) await driver.executeScript(TRACE_RESET);
  const [all0, main0] = [cpu(false), cpu(true)];
  const traced = TRACE ? processesWithHome(home).filter((p) => p.cmd === "WebKitWebProcess" || p.cmd === "quillmere") : [];
  const threads0 = traced.map((p) => threadCpuMs(p.pid));
  const { sent, lags } = await keyToScreenTimes(driver, windowId, KEYS);
  const cpuPerKey = (cpu(false) - all0) / KEYS;
  const mainPerKey = (cpu(true) - main0) / KEYS;
  const w = await driver.executeScript(`const w = window.__qmTyping; window.__qmTyping = null; return w;`);
  if (TRACE) {
    traced.forEach((p, i) => {
      const after = threadCpuMs(p.pid);
      const per = [...after].map(([name, ms]) => [name, (ms - (threads0[i].get(name) ?? 0)) / KEYS]).filter(([, ms]) => ms >= 0.5);
      per.sort((a, b) => b[1] - a[1]);
      console.log(`   ${p.cmd} ${p.pid}, processor time per key by thread: ${per.map(([n, ms]) => `${n} ${ms.toFixed(1)}`).join(", ")}`);
    });
    await printSlowKeys(driver, sent);
  }
  return { lags, cpuPerKey, mainPerKey, handlers: w.handlers, ranges: w.ranges, gap: longestGap(w.frames) };
}

function report(label, runs) {
  const lags = runs.flatMap((r) => r.lags);
  const perKey = runs.flatMap((r) => r.handlers);
  line(`${label}: key to screen, ${KEYS} keys × ${runs.length} (median)`, median(lags), "ms", FRAME);
  line("   99th percentile", percentile(lags, 99), "ms", FRAME);
  line("   the web process's processor time per key (median of runs)", median(runs.map((r) => r.cpuPerKey)), "ms", FRAME);
  line("      of which its main thread", median(runs.map((r) => r.mainPerKey)), "ms", FRAME);
  if (runs.length > 1)
    for (const [i, r] of runs.entries())
      console.log(
        `      run ${i + 1}: key to screen ${median(r.lags).toFixed(1)} ms median, ${percentile(r.lags, 99).toFixed(1)} ms 99th; ` +
          `main thread ${r.mainPerKey.toFixed(1)} ms a key`,
      );
  line("   the page's handlers per key event (99th percentile)", percentile(perKey, 99), "ms", FRAME);
  line("   highlight ranges handed to the engine while typing", Math.max(...runs.map((r) => r.ranges)), "ranges");
  line("   longest gap between frames while typing", Math.max(...runs.map((r) => r.gap)), "ms", FRAME);
}

async function bench(label, { checks }) {
  const dirs = makeDirs();
  const folder = join(dirs.home, "Novels");
  mkdirSync(folder, { recursive: true });
  const project = bigProject({ boards: 1, slots: 60, words: 30_000, beatWords: 10_000 });
  const path = join(folder, "Long Beat.qlmr");
  writeFileSync(path, JSON.stringify(project));
  const app = await launchApp({ dirs });
  try {
    const driver = app.driver;
    await driver.manage().setTimeouts({ script: 120000 });
    const win = await mainWindow(dirs);
    if (TRACE) await driver.executeScript(TRACE_HOOK);
    await openProject(driver, path, project.planners[0].name);
    await sleep(1500);
    // Without custom highlights neither check starts in the editor: what is left is the engine's own editing.
    if (!checks) await driver.executeScript("delete window.Highlight;");
    await driver.executeScript(HOOK);
    await openBeatWriterAtEnd(driver, 0);
    await settle(driver);
    const runs = [];
    for (let i = 0; i < RUNS; i++) {
      runs.push(await typeRun(driver, win.id, dirs.home));
      await sleep(1500);
    }
    report(label, runs);
  } finally {
    await app.quit();
  }
}

heading("Typing at the end of a 10,000-word beat (100-word paragraphs)");
const ONLY = process.env.QM_BENCH_ONLY ?? null;
if (ONLY !== "off") await bench("Line Editing and spelling on", { checks: true });
if (ONLY !== "on") await bench("both off", { checks: false });
