// What a writer feels, measured in the real window on generated projects the
// size of a finished novel (250,000 words) and of a long series (1,000,000
// words): start-up, opening, saving, typing in a long beat, drawing a large
// board, and the memory held. Beside each figure stands the engine's own
// floor for the same text (JSON.parse and JSON.stringify in the page, an
// atomic write with fsync from here) or one frame at 60 Hz, and the ratio to
// it. Figures are printed, never judged.
import { randomUUID } from "node:crypto";
import { closeSync, fsyncSync, mkdirSync, openSync, readdirSync, renameSync, statSync, watch, writeFileSync, writeSync } from "node:fs";
import { join } from "node:path";
import { By } from "selenium-webdriver";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { cardViewCell } from "../lib/board.mjs";
import { mainWindow } from "../lib/keys.mjs";
import { sleep, waitFor } from "../lib/wait.mjs";
import { bigProject } from "./lib/bigProject.mjs";
import { cpuLines, heading, line, median, percentile } from "./lib/figures.mjs";
import { cpuByWork, cpuPerChange, processesWithHome, pssMb, startedAtMs } from "./lib/processes.mjs";
import { TRACE_HOOK, TRACE_RESET, printSlowKeys } from "./lib/keyTrace.mjs";
import { keyToScreenTimes, openBeatWriterAtEnd, typeKeys } from "./lib/typing.mjs";

const FRAME = { name: "frames", value: 1000 / 60 };
const KEYS = 150;
const OPENS = 3;
const SAVES = 8;

const SIZES = [
  { label: "250,000 words", boards: 5, slots: 300, words: 250_000, beatWords: 10_000 },
  { label: "1,000,000 words", boards: 5, slots: 300, words: 1_000_000, beatWords: 10_000 },
];
const BIG_BOARD = { boards: 1, slots: 1500, words: 250_000 };
const REDRAW_ROUNDS = 3;
// QM_BENCH_ONLY=keys,board (any of open, keys, saves, board) runs only those parts; the projects still open first.
const ONLY = process.env.QM_BENCH_ONLY ? new Set(process.env.QM_BENCH_ONLY.split(",").map((s) => s.trim())) : null;
const wants = (part) => ONLY === null || ONLY.has(part);
// A writer's machine keeps the shaders it compiled; without QM_BENCH_SHADER_CACHE=FOLDER every launch compiles
// them again, and the first frames of each new kind of drawing (the first keys typed, say) wait for that.
const SHADER_CACHE = process.env.QM_BENCH_SHADER_CACHE || null;
// QM_BENCH_TRACE=1 prints each slow key's steps and the callbacks that ran during it.
const TRACE = process.env.QM_BENCH_TRACE === "1";

/** The median time of an atomic write with fsync of `text`: temporary file, fsync, rename, fsync of the folder. */
function atomicWriteFloor(folder, text, runs = 5) {
  const times = [];
  const target = join(folder, "floor.qlmr");
  for (let i = 0; i < runs; i++) {
    const t0 = performance.now();
    const tmp = `${target}.tmp`;
    const fd = openSync(tmp, "w");
    writeSync(fd, text);
    fsyncSync(fd);
    closeSync(fd);
    renameSync(tmp, target);
    const dir = openSync(folder, "r");
    fsyncSync(dir);
    closeSync(dir);
    times.push(performance.now() - t0);
  }
  return median(times);
}

/** The engine's own parse and stringify of the text, in the page: medians of five. */
async function engineFloor(driver, text) {
  return driver.executeScript(
    `const text = arguments[0];
     const parse = [], stringify = [];
     for (let i = 0; i < 5; i++) {
       let t0 = performance.now(); const v = JSON.parse(text); parse.push(performance.now() - t0);
       t0 = performance.now(); JSON.stringify(v); stringify.push(performance.now() - t0);
     }
     const mid = (xs) => xs.sort((a, b) => a - b)[2];
     return { parse: mid(parse), stringify: mid(stringify) };`,
    text,
  );
}

// In the page: after `start()`, waits frame by frame until `ready()` holds, then answers the time from
// `t0` to the end of the frame that showed it (a task queued from its animation frame runs once it is drawn).
const UNTIL_DRAWN = `
  const done = arguments[arguments.length - 1];
  const untilDrawn = (t0, ready, limit = 60000) => {
    const step = () => {
      if (Date.now() - t0 > limit) return done({ timedOut: true });
      if (!ready()) return requestAnimationFrame(step);
      requestAnimationFrame(() => setTimeout(() => done({ ms: Date.now() - t0 }), 0));
    };
    requestAnimationFrame(step);
  };`;

/** Opens a project as Open Recent does and answers the time until its board is drawn. */
async function openUntilDrawn(driver, path, boardName) {
  const r = await driver.executeAsyncScript(
    `${UNTIL_DRAWN}
     const [path, name] = arguments;
     const t0 = Date.now();
     window.dispatchEvent(new CustomEvent("host-open-recent", { detail: path }));
     untilDrawn(t0, () => document.querySelector(".qm-tb-board-name")?.textContent === name
       && document.querySelector(".qm-lane [data-slot]") !== null);`,
    path,
    boardName,
  );
  if (r.timedOut) throw new Error(`the board of ${path} was not drawn`);
  return r.ms;
}

/** Clicks with a real pointer and answers the time from the click to the frame drawn after it settles. */
async function clickUntilDrawn(driver, element, ready = "true") {
  await driver.executeScript(
    `window.__qmClick = new Promise((resolve) => document.addEventListener("click", () => resolve(Date.now()), { capture: true, once: true }));`,
  );
  await element.click();
  const r = await driver.executeAsyncScript(
    `${UNTIL_DRAWN}
     window.__qmClick.then((t0) => untilDrawn(t0, () => ${ready}));`,
  );
  if (r.timedOut) throw new Error("nothing was drawn after the click");
  return r.ms;
}

/** The memory of the launch: the application's process and the engine's helpers, in MB. */
function memory(home) {
  const procs = processesWithHome(home).filter((p) => p.cmd !== "WebKitWebDriver");
  const total = procs.reduce((sum, p) => sum + (pssMb(p.pid) || 0), 0);
  const app = procs.filter((p) => p.cmd === "quillmere").reduce((s, p) => s + (pssMb(p.pid) || 0), 0);
  const web = procs.filter((p) => p.cmd === "WebKitWebProcess").reduce((s, p) => s + (pssMb(p.pid) || 0), 0);
  return { total, app, web };
}

/** Waits until the last save's backup is written too, so the next save starts from rest. */
async function settleSave(dirs, path) {
  const size = statSync(path).size;
  const written = statSync(path).mtimeMs;
  await waitFor(
    "the save's backup",
    () => filesBelow(join(dirs.appData, "Backups")).some((s) => s.size === size && s.mtimeMs >= written - 5),
    30000,
  );
}

/** The stats of every file below a folder; none when it does not exist. */
function filesBelow(folder) {
  let entries = [];
  try {
    entries = readdirSync(folder, { withFileTypes: true });
  } catch {
    return [];
  }
  return entries.flatMap((e) => (e.isDirectory() ? filesBelow(join(folder, e.name)) : [statSync(join(folder, e.name))]));
}

/** Presses Ctrl+S and answers the time until the file on disk is replaced by the new one. */
async function saveToDisk(windowId, folder, path) {
  const before = statSync(path).ino;
  let replacedAt = null;
  const watcher = watch(folder, () => {
    if (replacedAt !== null) return;
    try {
      if (statSync(path).ino !== before) replacedAt = Date.now();
    } catch {
      // between the rename's steps
    }
  });
  try {
    const [pressedAt] = await typeKeys(windowId, "^s", 0);
    await waitFor("the saved file", () => replacedAt !== null, 30000);
    return replacedAt - pressedAt;
  } finally {
    watcher.close();
  }
}

function writeProjectCopies(folder, base, project, copies) {
  const paths = [];
  for (let i = 0; i < copies; i++) {
    const p = i === 0 ? project : structuredClone(project);
    if (i > 0) {
      // Another project, not a copy of the first: its own container and board ids.
      p.containerId = randomUUID();
      for (const b of p.planners) {
        const id = randomUUID();
        b.slotUids = b.slotUids.map((u) => u.replace(b.id, id));
        b.id = id;
      }
      p.activeId = p.planners[0].id;
    }
    p.planners[0].name = `${p.planners[0].name}${i === 0 ? "" : ` (copy ${i})`}`;
    const path = join(folder, `${base}${i === 0 ? "" : ` ${i}`}.qlmr`);
    writeFileSync(path, JSON.stringify(p));
    paths.push({ path, name: p.planners[0].name });
  }
  return paths;
}

async function launchToWelcome(dirs) {
  const app = await launchApp({ dirs, shaderCache: SHADER_CACHE });
  await app.driver.manage().setTimeouts({ script: 120000 });
  const win = await mainWindow(dirs);
  const { origin, fcp } = await waitFor("the first paint", () =>
    app.driver.executeScript(
      `const fcp = performance.getEntriesByType("paint").find((e) => e.name === "first-contentful-paint");
       return fcp ? { origin: performance.timeOrigin, fcp: fcp.startTime } : null;`,
    ),
  );
  const startup = fcp === null ? NaN : origin + fcp - startedAtMs(win.pid);
  return { app, win, startup };
}

async function benchSize(size) {
  heading(`${size.label}: ${size.boards} boards × ${size.slots} slots, a ${size.beatWords.toLocaleString("en")}-word beat`);
  const dirs = makeDirs();
  const folder = join(dirs.home, "Novels");
  mkdirSync(folder, { recursive: true });
  const project = bigProject(size);
  const text = JSON.stringify(project);
  const copies = writeProjectCopies(folder, "Series", project, 2);
  const { app, win, startup } = await launchToWelcome(dirs);
  try {
    const driver = app.driver;
    const floor = await engineFloor(driver, text);
    const write = atomicWriteFloor(join(dirs.root), text);
    const openFloor = { name: "JSON.parse", value: floor.parse };
    const saveFloor = { name: "stringify+write", value: floor.stringify + write };
    line(`project file (${(text.length / 1e6).toFixed(1)} MB)`, text.length / 1e6, "MB");
    line("engine floor: JSON.parse", floor.parse);
    line("engine floor: JSON.stringify", floor.stringify);
    line("engine floor: atomic write with fsync", write);
    line("start-up to the Welcome screen", startup, "ms", FRAME);

    const opens = [];
    for (let i = 0; i < (wants("open") ? OPENS : 1); i++) {
      const c = copies[(i + 1) % copies.length];
      try {
        opens.push(await openUntilDrawn(driver, c.path, c.name));
      } catch (err) {
        // The driver now and then loses an answer; the open itself goes on, and the sample is left out.
        console.log(`   (an open was not timed: ${err.message})`);
        await waitFor(
          "the board",
          () => driver.executeScript(`return document.querySelector(".qm-tb-board-name")?.textContent === arguments[0]`, c.name),
          60000,
        );
      }
      await sleep(1500);
    }
    const open = copies[opens.length % copies.length];
    if (wants("open")) line("open to the first drawn board (median)", median(opens), "ms", openFloor);
    await sleep(2000);
    const mem = memory(dirs.home);
    line("memory with the project open (application + engine)", mem.total, "MB");
    line("   of which the page's process", mem.web, "MB");

    if (!wants("keys") && !wants("saves")) return;
    if (TRACE) await driver.executeScript(TRACE_HOOK);
    await openBeatWriterAtEnd(driver, 0);
    await sleep(1000);
    if (wants("keys")) {
      if (TRACE) await driver.executeScript(TRACE_RESET);
      const { sent, lags } = await keyToScreenTimes(driver, win.id, KEYS);
      if (TRACE) await printSlowKeys(driver, sent);
      line(`key to screen, ${KEYS} keys (median)`, median(lags), "ms", FRAME);
      line("key to screen (99th percentile)", percentile(lags, 99), "ms", FRAME);
    }
    if (!wants("saves")) return;

    const saves = [];
    for (let i = 0; i < SAVES; i++) {
      await typeKeys(win.id, "x", 0);
      await sleep(400);
      saves.push(await saveToDisk(win.id, folder, open.path));
      await settleSave(dirs, open.path);
      await sleep(300);
    }
    line(`edit then Ctrl+S to the new file on disk (median of ${SAVES})`, median(saves), "ms", saveFloor);
    line("   slowest save", Math.max(...saves), "ms", saveFloor);
  } finally {
    await app.quit();
  }
}

async function benchBigBoard() {
  heading(`one board of ${BIG_BOARD.slots.toLocaleString("en")} slots`);
  const dirs = makeDirs();
  const folder = join(dirs.home, "Novels");
  mkdirSync(folder, { recursive: true });
  const [board] = writeProjectCopies(folder, "Long Board", bigProject(BIG_BOARD), 1);
  const { app } = await launchToWelcome(dirs);
  try {
    const driver = app.driver;
    line("open to the first drawn board", await openUntilDrawn(driver, board.path, board.name), "ms", FRAME);
    await sleep(1500);
    // Three rounds of the three heights; the first change after opening pays for what the page
    // does once, and is printed on its own line as well.
    const looks = ["mini", "compact", "full"];
    const redraws = [];
    const engine = processesWithHome(dirs.home)
      .filter((p) => p.cmd === "WebKitWebProcess")
      .map((p) => p.pid);
    const from = cpuByWork(engine);
    for (let i = 0; i < REDRAW_ROUNDS * looks.length; i++) {
      redraws.push(await clickUntilDrawn(driver, await cardViewCell(driver, looks[i % looks.length])));
      await sleep(800);
    }
    const perRedraw = cpuPerChange(from, cpuByWork(engine), redraws.length);
    line(`redraw of every card after a card-height change (median of ${redraws.length})`, median(redraws), "ms", FRAME);
    line("   the first change after opening", redraws[0], "ms", FRAME);
    for (const [i, look] of looks.entries())
      line(`   to ${look} (median of ${REDRAW_ROUNDS})`, median(redraws.filter((_, k) => k % looks.length === i)), "ms", FRAME);
    // With the pauses between them: what the engine does while nothing changes is counted too.
    cpuLines("a redraw", perRedraw);
    const paints = [];
    for (let i = 0; i < 3; i++) {
      const tab = async (label) =>
        waitFor(`the ${label} tab`, async () => {
          for (const b of await driver.findElements(By.css(".qm-tb-views button")))
            if ((await b.getText()).trim().startsWith(label)) return b;
          return null;
        });
      await (await tab("Chapters")).click();
      await sleep(800);
      paints.push(await clickUntilDrawn(driver, await tab("Develop"), `document.querySelector(".qm-lane [data-slot]") !== null`));
      await sleep(800);
    }
    line("first paint of the board, back from Chapters (median of 3)", median(paints), "ms", FRAME);
  } finally {
    await app.quit();
  }
}

if (SHADER_CACHE) {
  mkdirSync(SHADER_CACHE, { recursive: true });
  console.log(`   (the renderer's shaders are kept in ${SHADER_CACHE} from one launch to the next)`);
}
if (wants("open") || wants("keys") || wants("saves")) for (const size of SIZES) await benchSize(size);
if (wants("board")) await benchBigBoard();
