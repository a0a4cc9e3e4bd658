// The page's clock for the Line Editing engine: timers, and idle callbacks
// where the web engine offers them (a short timeout otherwise).

import type { LineScheduler } from "./model";

interface IdleHost {
  requestIdleCallback?: (run: () => void) => number;
  cancelIdleCallback?: (handle: number) => void;
}

/** The scheduler the editors hand the engine. */
export function pageLineScheduler(host: IdleHost = globalThis as IdleHost): LineScheduler {
  return {
    now: () => performance.now(),
    timer(ms, run) {
      const t = setTimeout(run, ms);
      return () => clearTimeout(t);
    },
    idle(run) {
      if (host.requestIdleCallback) {
        const h = host.requestIdleCallback(run);
        return () => host.cancelIdleCallback?.(h);
      }
      const t = setTimeout(run, 0);
      return () => clearTimeout(t);
    },
  };
}
