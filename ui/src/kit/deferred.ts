// Work that follows typing but must not run on every key press: it runs once
// the writer has paused for a moment, in the page's idle time where the
// engine offers one, and at once when something needs its result first.

interface IdleHost {
  requestIdleCallback?: (run: () => void, options?: { timeout: number }) => number;
  cancelIdleCallback?: (handle: number) => void;
}

/** A task put off until typing pauses. */
export interface Deferred {
  /** Another edit: the pause starts again. */
  schedule(): void;
  /** Runs the task now if it waits; true when it ran. */
  flush(): boolean;
  /** Drops a waiting run. */
  cancel(): void;
  readonly pending: boolean;
}

/** Longest wait for idle time once the pause is over, so a busy page still gets the result. */
const IDLE_TIMEOUT_MS = 250;

/** `run` once `quietMs` have passed without a `schedule`, in idle time when the page has it. */
export function deferred(run: () => void, quietMs: number, host: IdleHost = globalThis as IdleHost): Deferred {
  let timer: ReturnType<typeof setTimeout> | null = null;
  let idle: number | null = null;
  let waiting = false;

  const stop = () => {
    if (timer !== null) clearTimeout(timer);
    if (idle !== null) host.cancelIdleCallback?.(idle);
    timer = null;
    idle = null;
  };
  const fire = () => {
    stop();
    if (!waiting) return;
    waiting = false;
    run();
  };
  const afterPause = () => {
    timer = null;
    if (host.requestIdleCallback) idle = host.requestIdleCallback(fire, { timeout: IDLE_TIMEOUT_MS });
    else fire();
  };

  return {
    schedule() {
      stop();
      waiting = true;
      timer = setTimeout(afterPause, quietMs);
    },
    flush() {
      if (!waiting) return false;
      fire();
      return true;
    },
    cancel() {
      stop();
      waiting = false;
    },
    get pending() {
      return waiting;
    },
  };
}
