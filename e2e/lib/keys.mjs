// Real keyboard input and screen captures on the test's X display: the
// menu bar and its accelerators live outside the page, so WebDriver's own
// key input (which goes straight to the page) cannot reach them.
import { execFileSync } from "node:child_process";
import { readFileSync, statSync } from "node:fs";
import { readProject, saveFinished, sleep, waitFor } from "./wait.mjs";

function xdotool(...args) {
  return execFileSync("xdotool", args, { encoding: "utf8" }).trim();
}

function windowPid(id) {
  try {
    return Number(xdotool("getwindowpid", id));
  } catch {
    return 0;
  }
}

// Whether the process runs with these data folders: each launch has its own,
// so a window of another run (or a stale one) is never taken for this one.
function ranWith(pid, dataDir) {
  try {
    return readFileSync(`/proc/${pid}/environ`, "latin1").split("\0").includes(`XDG_DATA_HOME=${dataDir}`);
  } catch {
    return false;
  }
}

/**
 * The main window of the application launched with `dirs`: its X window id
 * and the process that shows it.
 */
export async function mainWindow(dirs, title = "Quillmere") {
  const deadline = Date.now() + 10000;
  while (Date.now() < deadline) {
    let ids = [];
    try {
      ids = xdotool("search", "--name", `^${title}$`).split("\n").filter(Boolean);
    } catch {
      // not mapped yet
    }
    let best = null;
    for (const id of ids) {
      const pid = windowPid(id);
      if (!pid || !ranWith(pid, dirs.data)) continue;
      const m = /Geometry: (\d+)x(\d+)/.exec(xdotool("getwindowgeometry", id));
      const area = m ? Number(m[1]) * Number(m[2]) : 0;
      if (area > 10000 && (!best || area > best.area)) best = { id, pid, area };
    }
    if (best) return { id: best.id, pid: best.pid };
    await sleep(100);
  }
  throw new Error(`no window titled ${title}`);
}

/** Whether the process is still running (an exited one not yet reaped is not). */
export function isRunning(pid) {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, "latin1");
    return stat.slice(stat.lastIndexOf(")") + 2, stat.lastIndexOf(")") + 3) !== "Z";
  } catch {
    return false;
  }
}

/**
 * Focuses the window and presses each chord in turn ("ctrl+s", "F10",
 * "Right"), with time between them for menus to open. It returns once the
 * last is pressed: the caller waits for what the keys do.
 */
export async function pressKeys(windowId, ...chords) {
  xdotool("windowfocus", "--sync", windowId);
  for (const [i, chord] of chords.entries()) {
    if (i > 0) await sleep(350);
    xdotool("key", "--clearmodifiers", chord);
  }
}

/** Types text as key presses into the focused element of the window; the caller waits for it to arrive. */
export function typeText(windowId, text) {
  xdotool("windowfocus", "--sync", windowId);
  xdotool("type", "--delay", "30", text);
}

/** The visible top-level windows besides `mainId`: the open menus, the last one opened last. */
export function openMenus(mainId) {
  try {
    return xdotool("search", "--onlyvisible", "--maxdepth", "1", "--class", ".")
      .split("\n")
      .filter((id) => id && id !== mainId);
  } catch {
    // no window is visible at all
    return [];
  }
}

// Reads an X window dump (xwd, ZPixmap, 24 or 32 bits a pixel).
function parseXwd(buf) {
  const u32 = (i) => buf.readUInt32BE(i * 4);
  const headerSize = u32(0);
  const width = u32(4);
  const height = u32(5);
  const byteOrder = u32(7);
  const bitsPerPixel = u32(11);
  const bytesPerLine = u32(12);
  const ncolors = u32(19);
  if (bitsPerPixel !== 32 && bitsPerPixel !== 24) throw new Error(`xwd: ${bitsPerPixel} bits a pixel`);
  const data = headerSize + ncolors * 12;
  const step = bitsPerPixel / 8;
  return {
    width,
    height,
    /** [r, g, b] of one pixel. */
    pixel(x, y) {
      const at = data + y * bytesPerLine + x * step;
      const v =
        step === 4
          ? byteOrder === 0
            ? buf.readUInt32LE(at)
            : buf.readUInt32BE(at)
          : byteOrder === 0
            ? buf[at] | (buf[at + 1] << 8) | (buf[at + 2] << 16)
            : (buf[at] << 16) | (buf[at + 1] << 8) | buf[at + 2];
      return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
    },
  };
}

/** The whole screen, or one window when `windowId` is given. */
export function capture(windowId) {
  const args = ["-silent", ...(windowId ? ["-id", windowId] : ["-root"])];
  return parseXwd(execFileSync("xwd", args, { maxBuffer: 64 * 1024 * 1024 }));
}

/** How many pixels differ between two captures of one size, and where. */
export function difference(a, b) {
  let count = 0;
  const box = { left: Infinity, top: Infinity, right: -1, bottom: -1 };
  for (let y = 0; y < a.height; y++) {
    for (let x = 0; x < a.width; x++) {
      const p = a.pixel(x, y);
      const q = b.pixel(x, y);
      if (p[0] !== q[0] || p[1] !== q[1] || p[2] !== q[2]) {
        count++;
        box.left = Math.min(box.left, x);
        box.top = Math.min(box.top, y);
        box.right = Math.max(box.right, x);
        box.bottom = Math.max(box.bottom, y);
      }
    }
  }
  return { count, width: box.right - box.left + 1, height: box.bottom - box.top + 1 };
}

/** A capture of a window once two in a row are the same: a menu that has finished drawing. */
export async function steadyCapture(windowId, what = "the window drawn") {
  let last = null;
  return waitFor(what, () => {
    const now = capture(windowId);
    const still = last !== null && last.width === now.width && last.height === now.height && difference(last, now).count === 0;
    last = now;
    return still && now;
  });
}

/**
 * Ctrl+S in the main window: waits for the file to be written (and, given
 * `savedAtBefore`, to carry another `savedAt`) and the save to finish, and
 * answers the project as it stands on disk.
 */
export async function saveWithKeys(dirs, path, savedAtBefore) {
  const stamp = statSync(path).mtimeMs;
  await pressKeys((await mainWindow(dirs)).id, "ctrl+s");
  await waitFor(
    "the save",
    () => statSync(path).mtimeMs > stamp && (savedAtBefore === undefined || readProject(path).savedAt !== savedAtBefore),
  );
  await saveFinished(dirs, path);
  return readProject(path);
}
