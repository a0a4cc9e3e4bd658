// Real pointer drags under Xvfb: WebDriver's pointer actions start an HTML5
// drag but never drop it, so these move the X pointer itself with xdotool at
// the window's screen coordinates.
import { strict as assert } from "node:assert";
import { execFileSync } from "node:child_process";
import { sleep, waitFor } from "./wait.mjs";

/** Runs one xdotool command. */
export function xdotool(...args) {
  execFileSync("xdotool", args.map(String));
}

/** Where the page's (0, 0) lies on the screen: the pointer is moved onto the window and the page reports where it saw it. */
export async function pageOrigin(driver, windowId) {
  await driver.executeScript(`window.__qmPointer = null; window.addEventListener("mousemove", (e) => { window.__qmPointer = { x: e.clientX, y: e.clientY }; });`);
  const geometry = execFileSync("xdotool", ["getwindowgeometry", windowId], { encoding: "utf8" });
  const m = /Position: (\d+),(\d+)/.exec(geometry);
  const [wx, wy] = m ? [Number(m[1]), Number(m[2])] : [0, 0];
  const sx = wx + 400;
  const sy = wy + 300;
  xdotool("mousemove", sx, sy);
  const seen = await waitFor("the pointer in the page", () => driver.executeScript("return window.__qmPointer"));
  return { x: sx - seen.x, y: sy - seen.y };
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

/**
 * A real drag with the X pointer: press, move in small steps (through `via`
 * when given, resting there for `hold` ms), then a few small moves over the
 * target (the engine sends drag-over only on motion, and a drop lands only
 * where the last drag-over was taken), and release.
 */
export async function drag(origin, from, to, { via = null, hold = 0 } = {}) {
  const at = (p) => xdotool("mousemove", Math.round(origin.x + p.x), Math.round(origin.y + p.y));
  const glide = async (a, b, steps = 30) => {
    for (let i = 1; i <= steps; i++) {
      at({ x: a.x + ((b.x - a.x) * i) / steps, y: a.y + ((b.y - a.y) * i) / steps });
      await sleep(60);
    }
  };
  const rest = async (p, ms) => {
    for (let t = 0; t < ms; t += 80) {
      at({ x: p.x + ((t / 80) % 2), y: p.y });
      await sleep(80);
    }
  };
  at(from);
  await sleep(200);
  xdotool("mousedown", 1);
  await sleep(200);
  if (via) {
    await glide(from, via, 20);
    await rest(via, hold);
    await glide(via, to, 20);
  } else await glide(from, to);
  await rest(to, 320);
  await sleep(300);
  xdotool("mouseup", 1);
  await sleep(600);
}
