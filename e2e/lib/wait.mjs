// Waiting on the running application, and reading what it wrote.
import { existsSync, readdirSync, readFileSync } from "node:fs";
import { join } from "node:path";

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const shown = (v) => (v instanceof Error || typeof v !== "object" ? String(v) : JSON.stringify(v));

/**
 * Polls `probe` until it gives a true value, which it returns; a probe that throws is tried again.
 * An empty list counts as nothing yet, so a probe may hand back `findElements` as it stands.
 */
export async function waitFor(what, probe, timeout = 15000) {
  const deadline = Date.now() + timeout;
  let last;
  while (Date.now() < deadline) {
    try {
      last = await probe();
      if (last && !(Array.isArray(last) && last.length === 0)) return last;
    } catch (err) {
      last = err;
    }
    await sleep(100);
  }
  throw new Error(`timed out waiting for ${what} (last: ${shown(last)})`);
}

/**
 * Polls `probe` until `done(value)` holds or the time is up, and returns the
 * last value either way: the caller's assertion judges it, and says what it
 * saw when the wait ran out. A probe that throws is tried again; if the last
 * one threw, so does the wait.
 */
export async function pollUntil(probe, done, timeout = 15000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    let value;
    let failed = null;
    try {
      value = await probe();
    } catch (err) {
      failed = err;
    }
    if (failed === null && (await done(value))) return value;
    if (Date.now() >= deadline) {
      if (failed !== null) throw failed;
      return value;
    }
    await sleep(100);
  }
}

// In the page, for an asynchronous script: answers `fn()` once `n` frames
// have been drawn, or `late` when none comes within 3 s (under load the page
// may draw no frame for seconds, most of all right after it opens).
const AFTER_FRAMES = `
  const done = arguments[arguments.length - 1];
  let answered = false;
  const answer = (v) => { if (!answered) { answered = true; done(v); } };
  const afterFrames = (n, fn, late) => {
    setTimeout(() => answer(late), 3000);
    const step = (k) => requestAnimationFrame(() => (k > 1 ? step(k - 1) : answer(fn())));
    step(n);
  };`;

/**
 * Scrolls an element to the middle of the view, as a writer scrolls to it,
 * and waits until a click would land on it: nothing drawn over its centre,
 * and the same place over a few frames and between two looks, since drawing
 * what came into view can move it (and may draw it afresh: `find`, a
 * function, finds it again each time).
 */
export async function scrollIntoView(driver, find) {
  const locate = typeof find === "function" ? find : async () => find;
  let el = null;
  let last = null;
  await waitFor(
    "the element to hold still in view, clear to click",
    async () => {
      el = await locate();
      const { box, top } = await driver.executeAsyncScript(
        `${AFTER_FRAMES}
         const el = arguments[0];
         const on = () => {
           const b = el.getBoundingClientRect();
           return document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2);
         };
         const at = () => (el.isConnected && el.contains(on()) ? el.getBoundingClientRect().left + "," + el.getBoundingClientRect().top : null);
         if (at() === null) el.scrollIntoView({ block: "center", inline: "nearest" });
         const first = at();
         const shown = (n) => (n ? n.tagName.toLowerCase() + "." + String(n.className).trim().replace(/\s+/g, ".") : "nothing");
         afterFrames(3, () => ({ box: first !== null && first === at() ? first : null, top: shown(on()) }), { box: null, top: "no frame drawn" });`,
        el,
      );
      if (box === null) throw new Error(`at its centre: ${top}`);
      const still = box === last;
      last = box;
      return still;
    },
    30000,
  );
  return el;
}

/**
 * Waits until the page is at rest: its fonts loaded, its pictures decoded,
 * no animation or transition running, and a frame drawn since.
 */
export async function pageAtRest(driver) {
  await driver.executeScript("return document.fonts.ready.then(() => true)");
  await waitFor(
    "the page at rest",
    () =>
      driver.executeAsyncScript(
        `${AFTER_FRAMES}
         const busy = () => document.getAnimations().some((a) => a.playState === "running") || [...document.images].some((i) => !i.complete);
         if (busy()) answer(false);
         else afterFrames(2, () => !busy(), false);`,
      ),
    30000,
  );
}

/** A project file as it stands on disk. */
export function readProject(path) {
  return JSON.parse(readFileSync(path, "utf8"));
}

/** The files below a folder, at any depth; none when it does not exist. */
export function filesUnder(folder) {
  const out = [];
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const p = join(dir, entry.name);
      if (entry.isDirectory()) walk(p);
      else out.push(p);
    }
  };
  if (existsSync(folder)) walk(folder);
  return out;
}

/**
 * Waits until the save that wrote the project file at `path` has finished.
 * Its last step keeps a copy of what it wrote in Backups, after recording the
 * file's mark: a copy quit before that would, at its next launch, take the
 * file for one changed elsewhere.
 */
export function saveFinished(dirs, path) {
  return waitFor("the save to finish", () => {
    const text = readFileSync(path, "utf8");
    return filesUnder(join(dirs.appData, "Backups")).some((p) => readFileSync(p, "utf8") === text);
  });
}
