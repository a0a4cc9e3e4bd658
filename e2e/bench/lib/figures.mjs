// Summaries and the printed table of the real-window benchmarks.

export function median(xs) {
  return percentile(xs, 50);
}

/** The p-th percentile by nearest rank; NaN for no samples. */
export function percentile(xs, p) {
  if (xs.length === 0) return NaN;
  const sorted = [...xs].sort((a, b) => a - b);
  const rank = Math.min(sorted.length, Math.max(1, Math.ceil((p / 100) * sorted.length)));
  return sorted[rank - 1];
}

const fmt = (v, unit) => (Number.isFinite(v) ? `${v < 10 ? v.toFixed(1) : Math.round(v)} ${unit}` : "n/a");

/** One printed line: what, the figure, and its ratio to the floor it is judged against. */
export function line(what, value, unit = "ms", floor = null) {
  const ratio = floor && Number.isFinite(value) && floor.value > 0 ? `  ×${(value / floor.value).toFixed(1)} ${floor.name}` : "";
  console.log(`   ${what.padEnd(58)} ${fmt(value, unit).padStart(9)}${ratio}`);
}

export function heading(text) {
  console.log(`-- ${text}`);
}

/** The processor time per change by the engine's work (see `cpuByWork`), one line each. */
export function cpuLines(what, perChange) {
  for (const work of ["page", "painting", "compositing"]) line(`   ${what}: processor time, ${work}`, perChange[work], "ms");
}
