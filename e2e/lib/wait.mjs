// Waiting on the running application, and reading what it wrote.
import { existsSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { join } from "node:path";
import { isRunning } from "./keys.mjs";

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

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
  throw new Error(`timed out waiting for ${what} (last: ${last})`);
}

/** A project file as it stands on disk. */
export function readProject(path) {
  return JSON.parse(readFileSync(path, "utf8"));
}

/**
 * A copy killed by the harness can stay behind as an unreaped zombie in a
 * container, which a liveness probe by signal still takes for a running copy;
 * its lock is removed here as the lock sweep would remove a dead copy's lock.
 */
export function dropLocksOfExitedCopies(dirs) {
  const folder = join(dirs.appData, "Locks");
  if (!existsSync(folder)) return;
  for (const name of readdirSync(folder)) {
    const lock = JSON.parse(readFileSync(join(folder, name), "utf8"));
    if (!isRunning(lock.pid)) rmSync(join(folder, name));
  }
}
