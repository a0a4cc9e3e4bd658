// Waiting on the running application, and reading what it wrote.
import { readFileSync } from "node:fs";

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const shown = (v) => (v instanceof Error || typeof v !== "object" ? String(v) : JSON.stringify(v));

/** Polls `probe` until it gives a true value, which it returns; a probe that throws is tried again. */
export async function waitFor(what, probe, timeout = 15000) {
  const deadline = Date.now() + timeout;
  let last;
  while (Date.now() < deadline) {
    try {
      last = await probe();
      if (last) return last;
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
 * saw when the wait ran out.
 */
export async function pollUntil(probe, done, timeout = 15000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const value = await probe();
    if ((await done(value)) || Date.now() >= deadline) return value;
    await sleep(100);
  }
}

/**
 * Scrolls an element to the middle of the view, as a writer scrolls to it,
 * and waits until it holds still there: the same place over a few frames and
 * between two looks, since drawing what came into view can move it (and may
 * draw it afresh: `find`, a function, finds it again each time).
 */
export async function scrollIntoView(driver, find) {
  const locate = typeof find === "function" ? find : async () => find;
  let el = null;
  let last = null;
  await waitFor("the element to hold still in view", async () => {
    el = await locate();
    const box = await driver.executeAsyncScript(
      `const el = arguments[0];
       const done = arguments[arguments.length - 1];
       const at = () => {
         const b = el.getBoundingClientRect();
         return el.isConnected && b.top >= 0 && b.bottom <= innerHeight && b.left >= 0 && b.right <= innerWidth ? b.left + "," + b.top : null;
       };
       if (at() === null) el.scrollIntoView({ block: "center", inline: "nearest" });
       const first = at();
       requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(() => done(first !== null && first === at() ? first : null))));`,
      el,
    );
    const still = box !== null && box === last;
    last = box;
    return still;
  });
  return el;
}

/**
 * Waits until the page is at rest: its fonts loaded, its pictures decoded,
 * no animation or transition running, and a frame drawn since.
 */
export async function pageAtRest(driver) {
  await driver.executeScript("return document.fonts.ready.then(() => true)");
  await waitFor("the page at rest", () =>
    driver.executeAsyncScript(
      `const done = arguments[arguments.length - 1];
       const busy = document.getAnimations().some((a) => a.playState === "running") || [...document.images].some((i) => !i.complete);
       if (busy) done(false);
       else requestAnimationFrame(() => requestAnimationFrame(() => done(true)));`,
    ),
  );
}

/** A project file as it stands on disk. */
export function readProject(path) {
  return JSON.parse(readFileSync(path, "utf8"));
}
