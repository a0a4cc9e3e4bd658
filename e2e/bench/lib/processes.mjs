// The processes of one launch and the memory they hold.
import { readdirSync, readFileSync } from "node:fs";
import { basename } from "node:path";

/** Every process started with `home` as its home folder: the application, the engine's helpers and the driver. */
export function processesWithHome(home) {
  const found = [];
  for (const name of readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const env = readFileSync(`/proc/${name}/environ`, "utf8").split("\0");
      if (!env.includes(`HOME=${home}`)) continue;
      const cmd = basename(readFileSync(`/proc/${name}/cmdline`, "utf8").split("\0")[0]);
      found.push({ pid: Number(name), cmd });
    } catch {
      // gone, or not ours to read
    }
  }
  return found;
}

/** Proportional set size in MB (shared pages split among their users). */
export function pssMb(pid) {
  try {
    const m = /^Pss:\s+(\d+) kB/m.exec(readFileSync(`/proc/${pid}/smaps_rollup`, "utf8"));
    return m ? Number(m[1]) / 1024 : NaN;
  } catch {
    return NaN;
  }
}

/** When a process started, in ms since the epoch (to the kernel's 10 ms tick). */
export function startedAtMs(pid) {
  const stat = readFileSync(`/proc/${pid}/stat`, "latin1");
  const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  const ticks = Number(fields[19]);
  // The boot time from the uptime (to 10 ms): the boot time "btime" gives is whole seconds, up to a second off.
  const uptimeMs = Number(readFileSync("/proc/uptime", "latin1").split(" ")[0]) * 1000;
  return Date.now() - uptimeMs + (ticks * 1000) / 100;
}

/**
 * The processor time a process has used so far, user and system, in ms (to
 * the kernel's 10 ms tick); with `mainThread`, only its first thread's.
 */
export function cpuMs(pid, { mainThread = false } = {}) {
  try {
    const stat = readFileSync(mainThread ? `/proc/${pid}/task/${pid}/stat` : `/proc/${pid}/stat`, "latin1");
    const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
    return ((Number(fields[11]) + Number(fields[12])) * 1000) / 100;
  } catch {
    return NaN;
  }
}

// The engine's threads by the work they do: the page's own thread, the painters and the compositor with the
// software renderer's threads. A figure of processor time stays readable on a loaded machine, where the
// wall-clock figures beside it wait for a free processor.
const THREAD_WORK = [
  ["painting", /^SkiaCPUWorker/],
  ["compositing", /^(llvmpipe|.*Compositor)/],
];

/** The processor time the threads of `pids` have used so far, in ms, summed by work: "page" (each process's first thread), "painting", "compositing" and "other". */
export function cpuByWork(pids) {
  const out = { page: 0, painting: 0, compositing: 0, other: 0 };
  for (const pid of pids) {
    let tasks = [];
    try {
      tasks = readdirSync(`/proc/${pid}/task`);
    } catch {
      continue;
    }
    for (const tid of tasks) {
      try {
        const comm = readFileSync(`/proc/${pid}/task/${tid}/comm`, "latin1").trim();
        const stat = readFileSync(`/proc/${pid}/task/${tid}/stat`, "latin1");
        const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
        const ms = ((Number(fields[11]) + Number(fields[12])) * 1000) / 100;
        const work = Number(tid) === pid ? "page" : (THREAD_WORK.find(([, re]) => re.test(comm))?.[0] ?? "other");
        out[work] += ms;
      } catch {
        // a thread that ended meanwhile
      }
    }
  }
  return out;
}

/** What `cpuByWork` grew by from `before` to `after`, divided by `count` (per change measured). */
export function cpuPerChange(before, after, count) {
  return Object.fromEntries(Object.keys(after).map((k) => [k, (after[k] - before[k]) / count]));
}

/** The processor time so far of each thread of a process, in ms, by thread name (threads of one name summed). */
export function threadCpuMs(pid) {
  const out = new Map();
  let tasks = [];
  try {
    tasks = readdirSync(`/proc/${pid}/task`);
  } catch {
    return out;
  }
  for (const tid of tasks) {
    try {
      const stat = readFileSync(`/proc/${pid}/task/${tid}/stat`, "latin1");
      const name = stat.slice(stat.indexOf("(") + 1, stat.lastIndexOf(")"));
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      out.set(name, (out.get(name) ?? 0) + ((Number(fields[11]) + Number(fields[12])) * 1000) / 100);
    } catch {
      // the thread ended
    }
  }
  return out;
}
