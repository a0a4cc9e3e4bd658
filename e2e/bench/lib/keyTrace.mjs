// Where the slow keys' time went: in the page, every timer, idle, frame,
// worker and mutation callback that runs long is noted with when it ran and
// what it was, and each key's way to the screen is cut into its steps (the
// press reaching the page's event, the event's handlers, the wait for the
// frame, the frame itself). Slow keys are then printed beside the callbacks
// that ran during them. Installed before the project opens, so the workers
// and observers it makes are seen too.

/** Callbacks shorter than this are not noted. */
const NOTED_MS = 2;

export const TRACE_HOOK = `
  if (!window.__qmTrace) {
    const T = (window.__qmTrace = { tasks: [], keys: [], longtasks: [] });
    const epoch = () => performance.timeOrigin + performance.now();
    const labelOf = (fn) => (fn.name ? fn.name + ": " : "") + String(fn).replace(/\\s+/g, " ").slice(0, 110);
    const wrap = (kind, fn) => {
      if (typeof fn !== "function") return fn;
      const label = kind + " " + labelOf(fn);
      return function (...args) {
        const t0 = epoch();
        try {
          return fn.apply(this, args);
        } finally {
          const d = epoch() - t0;
          if (d >= ${NOTED_MS}) T.tasks.push([t0, d, label]);
        }
      };
    };
    const own = { setTimeout: window.setTimeout, rAF: window.requestAnimationFrame, idle: window.requestIdleCallback };
    window.setTimeout = function (fn, ms, ...rest) { return own.setTimeout.call(window, wrap("timeout(" + (ms | 0) + ")", fn), ms, ...rest); };
    window.requestAnimationFrame = function (fn) { return own.rAF.call(window, wrap("frame", fn)); };
    if (own.idle) window.requestIdleCallback = function (fn, o) { return own.idle.call(window, wrap("idle", fn), o); };
    for (const C of [window.Worker, window.MessagePort].filter(Boolean)) {
      const d = Object.getOwnPropertyDescriptor(C.prototype, "onmessage");
      if (d?.set) Object.defineProperty(C.prototype, "onmessage", { ...d, set(fn) { d.set.call(this, wrap("message", fn)); } });
    }
    const MO = window.MutationObserver;
    window.MutationObserver = class extends MO { constructor(fn) { super(wrap("mutations", fn)); } };
    try {
      new PerformanceObserver((list) => { for (const e of list.getEntries()) T.longtasks.push([performance.timeOrigin + e.startTime, e.duration]); })
        .observe({ type: "longtask", buffered: true });
      T.longtaskSupported = (PerformanceObserver.supportedEntryTypes ?? []).includes("longtask");
    } catch { T.longtaskSupported = false; }
    let key = null;
    document.addEventListener("keydown", (e) => {
      const k = (key = { stamp: performance.timeOrigin + e.timeStamp, heard: epoch(), handled: null, frame: null, drawn: null });
      T.keys.push(k);
      requestAnimationFrame(() => {
        k.frame = epoch();
        const page = document.querySelector(".bw-page");
        k.scroll = page ? [Math.round(page.scrollTop), page.scrollHeight] : null;
        own.setTimeout.call(window, () => (k.drawn = epoch()), 0);
      });
    }, { capture: true });
    window.addEventListener("input", () => { if (key) key.handled = epoch(); });
  }`;

/** Clears what the trace noted so far (the opening's work). */
export const TRACE_RESET = `if (window.__qmTrace) { window.__qmTrace.tasks = []; window.__qmTrace.keys = []; window.__qmTrace.longtasks = []; }`;

/** Prints the keys slower than `slowMs` with each step's time and the callbacks that ran from the press to its frame. */
export async function printSlowKeys(driver, sent, slowMs = 33) {
  const t = await driver.executeScript("return window.__qmTrace");
  if (!t) return;
  console.log(
    `   trace: longtask entries ${t.longtaskSupported ? "supported" : "not supported"}; ${t.tasks.length} callbacks of ${NOTED_MS} ms or more`,
  );
  const keys = t.keys.slice(-sent.length);
  const rows = [];
  keys.forEach((k, i) => {
    const at = sent[i];
    if (at === undefined || k.drawn === null || k.drawn - at < slowMs) return;
    rows.push({ i, at, k });
  });
  const byCallback = new Map();
  for (const [, d, label] of t.tasks) {
    const s = byCallback.get(label) ?? { n: 0, total: 0, max: 0 };
    s.n++;
    s.total += d;
    s.max = Math.max(s.max, d);
    byCallback.set(label, s);
  }
  for (const [label, s] of [...byCallback].sort((a, b) => b[1].total - a[1].total).slice(0, 12))
    console.log(`      ${s.n}× total ${s.total.toFixed(0)} ms, longest ${s.max.toFixed(1)} ms: ${label}`);
  const first = sent[0] ?? 0;
  const long = t.longtasks.filter(([t0]) => t0 >= first - 3000);
  if (long.length)
    console.log(
      `      long tasks (from the first press): ${long.map(([t0, d]) => `${(t0 - first).toFixed(0)} ms +${d.toFixed(0)}`).join(", ")}`,
    );
  const slowest = rows
    .sort((a, b) => b.k.drawn - b.at - (a.k.drawn - a.at))
    .slice(0, 20)
    .sort((a, b) => a.i - b.i);
  if (rows.length > slowest.length) console.log(`   ${rows.length} keys over ${slowMs} ms; the ${slowest.length} slowest:`);
  for (const { i, at, k } of slowest) {
    const f = (a, b) => (a === null || b === null ? "?" : (b - a).toFixed(1));
    console.log(
      `   key ${i}: ${f(at, k.drawn)} ms = press→event ${f(at, k.stamp)} + event→handler ${f(k.stamp, k.heard)} + handlers ${f(k.heard, k.handled)}` +
        ` + wait for frame ${f(k.handled ?? k.heard, k.frame)} + frame ${f(k.frame, k.drawn)}` +
        (k.scroll ? `; scrolled to ${k.scroll[0]} of ${k.scroll[1]} (the key before: ${keys[i - 1]?.scroll?.join(" of ") ?? "?"})` : ""),
    );
    const from = at - 50;
    for (const [t0, d, label] of t.tasks)
      if (t0 + d >= from && t0 <= k.drawn) console.log(`      ${(t0 - at).toFixed(1)} ms: ${d.toFixed(1)} ms ${label}`);
    for (const [t0, d] of t.longtasks)
      if (t0 + d >= from && t0 <= k.drawn) console.log(`      ${(t0 - at).toFixed(1)} ms: long task ${d.toFixed(1)} ms`);
  }
}
