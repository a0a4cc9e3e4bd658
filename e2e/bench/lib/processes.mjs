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
