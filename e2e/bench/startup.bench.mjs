// How long a launch takes until the window first shows something: the splash
// over the start page, drawn in one frame, measured from the process's start
// to the page's first contentful paint; and, for the parts of it, when the
// page began to load and when its document was read; then when the main
// page (the Welcome screen, in the planner's own chunk) was in the page under
// the splash. A fresh data folder at each launch, as at a first start (What's New is on the page too). Prints
// figures only; a slow figure never fails anything. Runs under
// scripts/run-bench.sh (make bench), or by hand:
//   cd e2e && QM_E2E_BINARY=$PWD/../build/bin/quillmere xvfb-run -a dbus-run-session -- node bench/startup.bench.mjs
// QM_BENCH_REPEATS (5 by default) sets how many launches are measured.
import { copiesWithHome, launchApp } from "../lib/app.mjs";
import { waitFor } from "../lib/wait.mjs";
import { heading, line, median } from "./lib/figures.mjs";
import { startedAtMs } from "./lib/processes.mjs";

const REPEATS = Math.max(1, Number(process.env.QM_BENCH_REPEATS) || 5);
const BUDGET = { name: "of 1 s", value: 1000 };

async function oneLaunch() {
  const app = await launchApp({ launchScreens: true });
  try {
    const [pid] = copiesWithHome(app.dirs.home);
    const page = await waitFor("the first paint", () =>
      app.driver.executeScript(
        `const fcp = performance.getEntriesByType("paint").find((e) => e.name === "first-contentful-paint");
         const nav = performance.getEntriesByType("navigation")[0];
         const main = performance.getEntriesByName("qm-main-page")[0];
         return fcp && nav && main
           ? { origin: performance.timeOrigin, fcp: fcp.startTime, read: nav.domContentLoadedEventEnd, main: main.startTime,
               splash: document.querySelector(".qr-splash") !== null, root: document.querySelector(".qm-root") !== null }
           : null;`,
      ),
    );
    const started = startedAtMs(pid);
    return {
      paint: page.origin + page.fcp - started,
      load: page.origin - started,
      read: page.read,
      main: page.origin + page.main - started,
      underSplash: page.splash && page.root,
    };
  } finally {
    await app.quit();
  }
}

const runs = [];
for (let i = 0; i < REPEATS; i++) runs.push(await oneLaunch());

heading(`start-up, a fresh launch (${REPEATS} launches, medians)`);
line("process start → first frame (splash over the start page)", median(runs.map((r) => r.paint)), "ms", BUDGET);
line("process start → the page begins to load", median(runs.map((r) => r.load)));
line("page load → its document read", median(runs.map((r) => r.read)));
line("process start → the Welcome screen in the page, under the splash", median(runs.map((r) => r.main)), "ms", BUDGET);
if (!runs.every((r) => r.underSplash)) console.log("   (a launch painted without the splash over the start page)");
