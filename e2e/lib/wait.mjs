// Waiting on the running application, and reading what it wrote.
import { readFileSync } from "node:fs";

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
