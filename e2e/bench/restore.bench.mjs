// How long Restore Earlier Version takes to show a long history in the real
// window: from the menu's event to the frame after the last of 500 copies is
// drawn (the shell lists the folder, the page draws the rows). Prints figures
// only; a slow figure never fails anything. Runs under scripts/run-bench.sh
// (make bench), or by hand:
//   cd e2e && QM_E2E_BINARY=$PWD/../build/bin/quillmere xvfb-run -a dbus-run-session -- node bench/restore.bench.mjs
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { launchApp, makeDirs } from "../lib/app.mjs";
import { waitFor } from "../lib/wait.mjs";
import { heading, line, median } from "./lib/figures.mjs";

const COPIES = 500;
const REPEATS = Math.max(1, Number(process.env.QM_BENCH_REPEATS) || 5);
// No "opened" copies: opening the project keeps only its three newest.
const TAGS = [null, "clear-track", "last", "outside", "daily", null, "clear-all", null, null, null];

const PROJECT = {
  version: 2,
  containerId: "a1b2c3d4-5e6f-4a7b-8c9d-0e1f2a3b4c5d",
  planners: [{ id: "bench-board", name: "Novel", slotIds: [-1], slotUids: ["bench-0"], notes: ["<p>One.</p>"], titles: ["One"] }],
  activeId: "bench-board",
  savedBy: "1.11.7",
  features: [],
};

const dirs = makeDirs();
const path = join(dirs.home, "Novel.qlmr");
writeFileSync(path, JSON.stringify(PROJECT, null, 2));
const folder = join(dirs.appData, "Backups");
mkdirSync(folder, { recursive: true });
const now = Date.now();
for (let i = 0; i < COPIES; i++) {
  const tag = TAGS[i % TAGS.length];
  const ts = String(now - 1000 - i * 600_000).padStart(13, "0");
  const suffix = tag === "daily" ? `--daily--day${i}` : tag ? `--${tag}` : "";
  writeFileSync(join(folder, `Novel@a1b2c3d4--${ts}${suffix}.qlmr`), JSON.stringify(PROJECT));
}

const app = await launchApp({ args: [path], dirs });
try {
  const { driver } = app;
  await waitFor("the project", () => driver.executeScript("return document.body.innerText.includes('Novel')"));
  // Rows to wait for: every copy (the floor waits for none, only the dialog's first frame).
  const openings = async (want) => {
    const times = [];
    for (let i = 0; i < REPEATS; i++) {
      times.push(await openOnce(want));
      await driver.executeScript("document.querySelector('.qm-restore .qm-modal-close')?.click()");
      await waitFor(
        "the dialog to close",
        async () => (await driver.executeScript("return document.querySelectorAll('.qm-restore').length")) === 0,
      );
    }
    return times;
  };
  const openOnce = (want) =>
    driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       const want = arguments[0];
       const t0 = performance.now();
       window.dispatchEvent(new CustomEvent("host-restore-backup"));
       const check = () => {
         if (document.querySelector(".qm-restore") && document.querySelectorAll(".qm-restore-row").length >= want) requestAnimationFrame(() => done(performance.now() - t0));
         else requestAnimationFrame(check);
       };
       check();`,
      want,
    );
  const floor = await openings(0);
  const shown = await openings(COPIES);
  const listed = [];
  for (let i = 0; i < REPEATS; i++) {
    listed.push(
      await driver.executeAsyncScript(
        `const done = arguments[arguments.length - 1];
         const t0 = performance.now();
         window.webkit.messageHandlers.ipc.postMessage({ cmd: "list_backups", args: { stem: "Novel", group: "a1b2c3d4" } })
           .then(() => done(performance.now() - t0), () => done(NaN));`,
      ),
    );
  }
  heading(`Restore Earlier Version (${COPIES} copies, median of ${REPEATS})`);
  line("menu event to the dialog's first frame (the floor)", median(floor));
  line("menu event to the frame after every copy is drawn", median(shown), "ms", { name: "floor", value: median(floor) });
  line("slowest opening", Math.max(...shown));
  line("the shell's list of the copies alone", median(listed));
} finally {
  await app.quit();
}
