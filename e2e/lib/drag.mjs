// Real pointer drags under Xvfb: WebDriver's pointer actions start an HTML5
// drag but never drop it, so these move the X pointer itself with xdotool at
// the window's screen coordinates, and wait on what the page saw of it.
import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { pageAtRest, pollUntil, sleep, waitFor } from "./wait.mjs";

/** Runs one xdotool command. */
export function xdotool(...args) {
  execFileSync("xdotool", args.map(String));
}

// What the page saw of the pointer: where it last moved, how many presses,
// drags begun, dropped and ended, and where the last drag-over was taken.
const WATCH = `
  if (!window.__qmPointerWatch) {
    window.__qmPointerWatch = true;
    window.__qmPointer = null;
    window.__qmDrag = { downs: 0, starts: 0, ends: 0, drops: 0, over: null };
    window.__qmDragSource = null;
    const on = (type, fn) => window.addEventListener(type, fn, true);
    on("mousemove", (e) => { window.__qmPointer = { x: e.clientX, y: e.clientY }; });
    on("mousedown", () => { window.__qmDrag.downs++; });
    on("dragstart", (e) => { window.__qmDrag.starts++; window.__qmDragSource = e.target; });
    on("dragend", () => { window.__qmDrag.ends++; });
    on("drop", () => { window.__qmDrag.drops++; });
    on("dragover", (e) => { window.__qmDrag.over = { x: e.clientX, y: e.clientY }; });
  }`;

/**
 * Where the page's (0, 0) lies on the screen: the pointer is moved onto the
 * window and the page reports where it saw it. The answer also carries the
 * driver, so a drag can wait on what the page saw.
 */
export async function pageOrigin(driver, windowId) {
  await driver.executeScript(WATCH);
  const geometry = execFileSync("xdotool", ["getwindowgeometry", windowId], { encoding: "utf8" });
  const m = /Position: (\d+),(\d+)/.exec(geometry);
  const [wx, wy] = m ? [Number(m[1]), Number(m[2])] : [0, 0];
  const sx = wx + 400;
  const sy = wy + 300;
  xdotool("mousemove", sx, sy);
  const seen = await waitFor("the pointer in the page", () => driver.executeScript("return window.__qmPointer"));
  return { x: sx - seen.x, y: sy - seen.y, driver };
}

/** The centre of the first element matching `css`, in page coordinates, after scrolling it into view. */
export async function pointOf(driver, css) {
  const r = await driver.executeScript(
    `const el = document.querySelector(arguments[0]);
     if (!el) return null;
     el.scrollIntoView({ block: "nearest", inline: "nearest" });
     const b = el.getBoundingClientRect();
     return { x: b.left + b.width / 2, y: b.top + b.height / 2, left: b.left, top: b.top, height: b.height };`,
    css,
  );
  assert.ok(r, `nothing matches ${css}`);
  return r;
}

const near = (a, b) => a !== null && Math.abs(a.x - b.x) <= 2 && Math.abs(a.y - b.y) <= 2;

/**
 * A real drag with the X pointer: press where the page saw the pointer
 * arrive, move in small steps (through `via` when given, resting there for
 * `hold` ms), then small moves over the target until the page has taken a
 * drag-over there (the engine sends drag-over only on motion, and a drop
 * lands only where the last drag-over was taken), and release; it returns
 * once the page saw the drag end and came to rest.
 */
export async function drag(origin, from, to, { via = null, hold = 0 } = {}) {
  const { driver } = origin;
  const seen = () =>
    driver.executeScript("return { pointer: window.__qmPointer, ...window.__qmDrag, sourceGone: !window.__qmDragSource?.isConnected }");
  const at = (p) => xdotool("mousemove", Math.round(origin.x + p.x), Math.round(origin.y + p.y));
  // The steps are paced so the engine sees a motion, not a jump: a drag starts only after the pointer travels while pressed.
  const glide = async (a, b, steps = 30) => {
    for (let i = 1; i <= steps; i++) {
      at({ x: a.x + ((b.x - a.x) * i) / steps, y: a.y + ((b.y - a.y) * i) / steps });
      await sleep(60);
    }
  };
  const wiggle = (p, t) => at({ x: p.x + (t % 2), y: p.y });
  // A timed rest is the gesture itself: a stack viewer pulls a card out only after it was held below the panel this long.
  const rest = async (p, ms) => {
    for (let t = 0; t < ms; t += 80) {
      wiggle(p, t / 80);
      await sleep(80);
    }
  };

  const start = await seen();
  at(from);
  // Under load, most of all right after the window opens, the page may take seconds to see the pointer at all.
  if (!near(start.pointer, from)) await waitFor("the pointer at the drag's start", async () => near((await seen()).pointer, from), 30000);
  xdotool("mousedown", 1);
  await waitFor("the press in the page", async () => (await seen()).downs > start.downs);
  if (via) {
    await glide(from, via, 20);
    await rest(via, hold);
    await glide(via, to, 20);
  } else await glide(from, to);
  // Each look at the page moves the pointer a pixel, so the engine keeps sending drag-over.
  let t = 0;
  const over = (s) => s.starts > start.starts && near(s.over, to);
  const hovering = await pollUntil(async () => (wiggle(to, t++), seen()), over);
  assert.ok(over(hovering), `a drag begun and a drag-over taken at the target: ${JSON.stringify(hovering)}`);
  xdotool("mouseup", 1);
  // The drag's end goes to its source; a drop that moved the source out of the document leaves nothing to send it to.
  const ended = (s) => s.ends > start.ends || (s.drops > start.drops && s.sourceGone);
  const end = await pollUntil(seen, ended);
  assert.ok(ended(end), `the drag's end in the page: ${JSON.stringify(end)}`);
  await pageAtRest(driver);
}
