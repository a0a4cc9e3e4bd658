// Calls timed from the page, and the longest gap between its animation
// frames while a call is out: how long the page itself drew nothing.

// In the page: keeps the time of every animation frame from now on.
const RECORD_FRAMES = `
  if (!window.__qmFrames) {
    window.__qmFrames = [];
    const tick = (t) => { window.__qmFrames.push(t); requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  }`;

// In the page: the longest gap between frames that overlaps [from, to].
const LONGEST_GAP = `
  const longestGap = (from, to) => {
    const f = window.__qmFrames;
    let gap = 0;
    for (let i = 1; i < f.length; i++)
      if (f[i] > from && f[i - 1] < to) gap = Math.max(gap, f[i] - f[i - 1]);
    return gap;
  };`;

// In the page: resolves after `n` more frames.
const FRAMES = `
  const frames = (n) => new Promise((resolve) => {
    const step = (k) => requestAnimationFrame(() => (k > 1 ? step(k - 1) : resolve()));
    step(n);
  });`;

/** Starts keeping frame times in the page, and waits until frames come steadily. */
export async function recordFrames(driver) {
  await driver.executeAsyncScript(`${RECORD_FRAMES}${FRAMES}
    frames(20).then(arguments[arguments.length - 1]);`);
}

/** Puts a call's arguments in the page ahead of the measured call, so carrying them there is not measured. */
export async function stageArgs(driver, args) {
  await driver.executeScript("window.__qmBenchArgs = arguments[0];", args);
}

// In the page: posts a long text ahead of its call as request bodies, the way the page's transport
// does (bridge/postAhead.ts), and answers what the call carries in its place.
const POST_AHEAD = `
  const postAhead = async (text) => {
    if (typeof text !== "string" || text.length < 128 * 1024) return text;
    const count = Math.min(64, Math.ceil(text.length / (512 * 1024)));
    const parts = [];
    let from = 0;
    for (let i = 1; i <= count; i++) {
      let to = i === count ? text.length : Math.floor((i * text.length) / count);
      const a = text.charCodeAt(to - 1), b = text.charCodeAt(to);
      if (to < text.length && a >= 0xd800 && a <= 0xdbff && b >= 0xdc00 && b <= 0xdfff) to -= 1;
      if (to > from) parts.push(text.slice(from, to));
      from = to;
    }
    const token = Array.from(crypto.getRandomValues(new Uint8Array(16)), (x) => x.toString(16).padStart(2, "0")).join("");
    const paths = parts.length === 1 ? ["/__stage/" + token] : parts.map((_, i) => "/__stage/" + token + "/" + i + "/" + parts.length);
    const answers = await Promise.all(parts.map((body, i) => fetch(paths[i], { method: "POST", body })));
    return answers.every((r) => r.status === 204) ? { $staged: token } : text;
  };`;

/**
 * Runs `cmd` with the staged arguments as the page's transport sends them (its long texts posted ahead
 * as request bodies; with `handler`, everything through the message handler) and answers
 * {ms, gap, ok, error}: the call's time from the page's side, posting included, and the longest frame
 * gap while it ran.
 */
export async function measureStagedCall(driver, cmd, { handler = false } = {}) {
  return driver.executeAsyncScript(
    `${RECORD_FRAMES}${LONGEST_GAP}${FRAMES}${POST_AHEAD}
     const done = arguments[arguments.length - 1];
     const [cmd, handler] = arguments;
     const args = window.__qmBenchArgs;
     window.__qmBenchArgs = null;
     frames(5).then(async () => {
       const from = performance.now();
       const settle = (ok, error) => {
         const to = performance.now();
         frames(3).then(() => done({ ms: to - from, gap: longestGap(from, to), ok, error }));
       };
       try {
         const sent = { ...args };
         if (!handler) for (const k of Object.keys(sent)) sent[k] = await postAhead(sent[k]);
         await window.webkit.messageHandlers.ipc.postMessage({ cmd, args: sent });
         settle(true, null);
       } catch (err) {
         settle(false, String(err && err.message !== undefined ? err.message : err));
       }
     });`,
    cmd,
    handler,
  );
}

/**
 * Turns the wheel over the middle right of the element `selector`, one step a frame (with Control held when
 * `ctrl`): `steps` steps, the first half with delta `first` and the rest with `second`, over `frames` frames
 * in all. Answers {gaps, work} from the sixth frame on and for `kept` frames (all of the rest when null):
 * the gaps between the frames that follow, and for each step the page's work on it, from the wheel event to
 * the end of the frame that shows it.
 */
export function wheelFrameGaps(driver, { selector, steps, frames, first, second, kept = null, ctrl = false }) {
  return driver.executeAsyncScript(
    `const done = arguments[arguments.length - 1];
     const [selector, steps, frames, first, second, kept, ctrl] = arguments;
     const el = document.querySelector(selector);
     const r = el.getBoundingClientRect();
     const at = { clientX: r.left + r.width * 0.6, clientY: r.top + r.height / 2, bubbles: true, cancelable: true };
     const gaps = [];
     const work = [];
     let last = performance.now();
     let n = 0;
     const keep = (list) => (kept === null ? list.slice(5) : list.slice(5, 5 + kept));
     const step = () => {
       const now = performance.now();
       gaps.push(now - last);
       last = now;
       const d = n < steps / 2 ? first : second;
       if (n < steps) {
         // A message posted from the animation frame is taken once that frame has been drawn.
         const drawn = new MessageChannel();
         drawn.port1.onmessage = () => work.push(performance.now() - now);
         drawn.port2.postMessage(0);
         el.dispatchEvent(new WheelEvent("wheel", { ...at, deltaX: d.x, deltaY: d.y, deltaMode: 0, ctrlKey: ctrl }));
       }
       if (++n < frames) requestAnimationFrame(step);
       else setTimeout(() => done({ gaps: keep(gaps), work: keep(work) }), 0);
     };
     requestAnimationFrame(step);`,
    selector,
    steps,
    frames,
    first,
    second,
    kept,
    ctrl,
  );
}
