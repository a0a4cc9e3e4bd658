// Watches the UI process's main thread from outside: while its GLib main
// loop waits for work the thread sits in poll(2), so every stretch spent
// anywhere else is time in which the loop could neither draw the window nor
// take an event. A worker thread samples /proc/<pid>/task/<pid>/syscall
// (tens of microseconds a look) and keeps the stretches away from poll.
import { Worker } from "node:worker_threads";

const SAMPLER = `
const { workerData } = require("node:worker_threads");
const { readFileSync } = require("node:fs");
const { pid, control, stretches } = workerData;
const file = "/proc/" + pid + "/task/" + pid + "/syscall";
const now = () => performance.timeOrigin + performance.now();
// poll and ppoll: the loop is waiting.
const waiting = (text) => text.startsWith("7 ") || text.startsWith("271 ");
let busySince = null;
while (Atomics.load(control, 0) === 0) {
  let text;
  try {
    text = readFileSync(file, "latin1");
  } catch {
    break;
  }
  const t = now();
  if (!waiting(text)) {
    if (busySince === null) busySince = t;
  } else if (busySince !== null) {
    const n = Atomics.load(control, 1);
    // Only stretches of a millisecond or more matter; the rest would fill the record.
    if (t - busySince >= 1 && 2 * n + 1 < stretches.length) {
      stretches[2 * n] = busySince;
      stretches[2 * n + 1] = t;
      Atomics.store(control, 1, n + 1);
    }
    busySince = null;
  }
}`;

/** The time both this process and the sampler keep. */
export const clock = () => performance.timeOrigin + performance.now();

/** Starts watching the main thread of process `pid`. */
export function watchMainLoop(pid) {
  const control = new Int32Array(new SharedArrayBuffer(8));
  const stretches = new Float64Array(new SharedArrayBuffer(8 * 2 * 500000));
  const worker = new Worker(SAMPLER, { eval: true, workerData: { pid, control, stretches } });
  return {
    /** The longest stretch away from poll within [from, to] (clock() times), in ms. */
    longestStall(from, to) {
      const n = Atomics.load(control, 1);
      let longest = 0;
      for (let i = 0; i < n; i++) {
        const start = Math.max(stretches[2 * i], from);
        const end = Math.min(stretches[2 * i + 1], to);
        longest = Math.max(longest, end - start);
      }
      return longest;
    },
    async stop() {
      Atomics.store(control, 0, 1);
      await new Promise((resolve) => worker.once("exit", resolve));
    },
  };
}
