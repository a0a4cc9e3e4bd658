// How long the long commands take through the page's real transport, and how
// long each keeps the window from drawing: the longest stall of the UI
// process's main loop while the call is out (lib/mainLoopWatch.mjs), beside the
// longest gap between the page's animation frames, which the calibration row
// shows to be no measure of it (the page goes on making frames while the
// shell's loop is stuck). Prints figures only; a slow figure never fails
// anything. Runs under scripts/run-bench.sh (make bench), or by hand:
//   cd e2e && QM_E2E_BINARY=$PWD/../build/bin/quillmere xvfb-run -a dbus-run-session -- node bench/longCommands.bench.mjs
// QM_BENCH_REPEATS (3 by default) sets how often each call is measured.
import { execFileSync } from "node:child_process";
import { closeSync, constants, mkdirSync, openSync, writeFileSync, writeSync } from "node:fs";
import { join } from "node:path";
import { copiesWithHome, launchApp } from "../lib/app.mjs";
import { sleep } from "../lib/wait.mjs";
import { measureStagedCall, recordFrames, stageArgs } from "./lib/frameGaps.mjs";
import { clock, watchMainLoop } from "./lib/mainLoopWatch.mjs";
import { packageFiles, photoLikePng, projectText } from "./lib/inputs.mjs";

const REPEATS = Math.max(1, Number(process.env.QM_BENCH_REPEATS) || 3);
const MB = (n) => `${(n / 1e6).toFixed(1)} MB`;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const rows = [];

function report(name, input, runs) {
  const failed = runs.find((r) => !r.ok);
  rows.push({
    name,
    input,
    ms: median(runs.map((r) => r.ms)),
    stall: median(runs.map((r) => r.stall)),
    worst: Math.max(...runs.map((r) => r.stall)),
    gap: median(runs.map((r) => r.gap)),
    note: failed ? `failed: ${failed.error}` : "",
  });
}

/** One staged call, with the main loop's longest stall around it; `during` runs while it is out, and `handler` is its road. */
async function measure(driver, watch, cmd, args, { during = async () => {}, handler = false } = {}) {
  await stageArgs(driver, args);
  const from = clock();
  const [run] = await Promise.all([measureStagedCall(driver, cmd, { handler }), during()]);
  return { ...run, stall: watch.longestStall(from, clock()) };
}

/** Measures one command REPEATS times; with `handler`, its long texts go through the message handler too. */
async function bench(driver, watch, cmd, input, args, { handler = false } = {}) {
  const runs = [];
  for (let i = 0; i < REPEATS; i++) runs.push(await measure(driver, watch, cmd, args, { handler }));
  report(handler ? `${cmd} (message handler)` : cmd, input, runs);
}

/**
 * Whether the figures show the shell's main loop: a read of a named pipe
 * holds the main thread in open(2) until the bench opens the pipe's other end,
 * half a second after sending the call, so nearly all of the call's time is
 * spent there, and a sound figure shows a stall of the call's length.
 */
async function calibrate(app, watch) {
  const fifo = join(app.dirs.appData, "bench.fifo");
  mkdirSync(app.dirs.appData, { recursive: true });
  execFileSync("mkfifo", [fifo]);
  const openLater = async () => {
    await sleep(500);
    for (;;) {
      try {
        const fd = openSync(fifo, constants.O_WRONLY | constants.O_NONBLOCK);
        writeSync(fd, "x");
        closeSync(fd);
        return;
      } catch (err) {
        if (err.code !== "ENXIO") throw err;
        await sleep(5);
      }
    }
  };
  const runs = [];
  for (let i = 0; i < REPEATS; i++)
    runs.push(await measure(app.driver, watch, "plugin:appdata|read_text", { name: "bench.fifo" }, { during: openLater }));
  report("(main thread held)", "open(2) of a named pipe", runs);
  // And a call that holds it for no time shows no stall.
  await bench(app.driver, watch, "plugin:app|version", "none", {});
}

function printTable() {
  const head = ["command", "input", "duration ms", "main loop stall ms", "worst stall ms", "page frame gap ms", ""];
  const body = rows.map((r) => [r.name, r.input, ...[r.ms, r.stall, r.worst, r.gap].map((v) => v.toFixed(0)), r.note]);
  const widths = head.map((h, c) => Math.max(h.length, ...body.map((b) => b[c].length)));
  const line = (cells) =>
    cells
      .map((s, c) => s.padEnd(widths[c]))
      .join("  ")
      .trimEnd();
  console.log(`long commands through the transport (median of ${REPEATS})`);
  console.log(line(head));
  for (const b of body) console.log(line(b));
}

const app = await launchApp();
const watch = watchMainLoop(copiesWithHome(app.dirs.home)[0]);
try {
  const { driver } = app;
  await driver.manage().setTimeouts({ script: 600000 });
  await recordFrames(driver);
  await calibrate(app, watch);

  const png = photoLikePng(4000, 3000).toString("base64");
  await bench(driver, watch, "encode_webp", `4000×3000 PNG, ${MB(png.length)} base64`, { pngBase64: png });
  // The road the page no longer takes for a long text, for comparison.
  await bench(driver, watch, "encode_webp", `4000×3000 PNG, ${MB(png.length)} base64`, { pngBase64: png }, { handler: true });

  const files = packageFiles(250000);
  const packageBytes = files.reduce((n, f) => n + f.content.length, 0);
  await bench(driver, watch, "write_scriv_package", `250,000 words, ${files.length} entries, ${MB(packageBytes)}`, {
    path: join(app.dirs.home, "Bench.scriv"),
    files,
  });

  for (const bytes of [2.4e6, 10e6]) {
    const content = projectText(bytes);
    const source = join(app.dirs.home, `Bench ${bytes}.qlmr`);
    writeFileSync(source, content);
    await bench(driver, watch, "rotate_qlmr_backup", `${MB(content.length)} project file`, { source, keep: 10 });
    await bench(driver, watch, "save_file_atomic", `${MB(content.length)} project file`, { path: source, content });
  }
  printTable();
} catch (err) {
  printTable();
  console.log(`the benchmark stopped early: ${err && err.stack ? err.stack : err}`);
} finally {
  await watch.stop();
  await app.quit();
}
