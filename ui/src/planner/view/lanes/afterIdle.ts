// Work that can wait until the page has drawn what changed: it runs in the
// engine's idle time once the next frame is on the screen, or after a short
// pause where the engine offers no idle time.

interface IdleHost {
  requestIdleCallback?: (run: () => void, options?: { timeout: number }) => number;
  cancelIdleCallback?: (handle: number) => void;
  requestAnimationFrame?: (run: () => void) => number;
  cancelAnimationFrame?: (handle: number) => void;
}

function whenIdle(run: () => void, timeoutMs: number, host: IdleHost): () => void {
  if (typeof host.requestIdleCallback === "function") {
    const handle = host.requestIdleCallback(run, { timeout: timeoutMs });
    return () => host.cancelIdleCallback?.(handle);
  }
  const timer = setTimeout(run, Math.min(timeoutMs, 50));
  return () => clearTimeout(timer);
}

/**
 * `run` in idle time after the frame being prepared now has been drawn (an
 * animation frame's callback runs before its frame is drawn, so the second
 * one comes after it), at the latest `timeoutMs` later; answers a cancel.
 */
export function afterDrawnIdle(run: () => void, timeoutMs: number, host: IdleHost = globalThis as IdleHost): () => void {
  if (typeof host.requestAnimationFrame !== "function") return whenIdle(run, timeoutMs, host);
  let cancel: () => void = () => {};
  let frame = host.requestAnimationFrame(() => {
    frame = host.requestAnimationFrame!(() => {
      frame = 0;
      cancel = whenIdle(run, timeoutMs, host);
    });
  });
  return () => {
    if (frame) host.cancelAnimationFrame?.(frame);
    cancel();
  };
}
