// Runs work after the page settles, never inside the event that asked for
// it: in the engine's idle time where it has one, else once the input has
// paused.
// Asks made while one run waits are folded into it, with the latest inputs.

/** Schedules a run; answers the function that cancels it. */
export type IdleSchedule = (run: () => void) => () => void;

export const QUIET_INPUT_MS = 120;
const IDLE_TIMEOUT_MS = 1000;

/** The clock and timers a quiet-input wait reads. */
export interface QuietInputClock {
  /** When the page last heard a key, a pointer press or a wheel turn. */
  lastInput(): number;
  now(): number;
  setTimer(run: () => void, ms: number): unknown;
  clearTimer(id: unknown): void;
}

/**
 * Runs `run` once no input has come for `quietMs`: where the engine has no
 * idle callbacks, a pause in the writer's input is its idle time, so a burst
 * of typing is never held up between two keys. Answers the cancel function.
 */
export function afterQuietInput(run: () => void, clock: QuietInputClock, quietMs = QUIET_INPUT_MS): () => void {
  let id: unknown = null;
  const check = () => {
    const wait = clock.lastInput() + quietMs - clock.now();
    if (wait > 0) {
      id = clock.setTimer(check, wait);
      return;
    }
    id = null;
    run();
  };
  id = clock.setTimer(check, quietMs);
  return () => {
    if (id !== null) clock.clearTimer(id);
    id = null;
  };
}

let lastInputAt = -Infinity;
let listening = false;

/** The page's own clock, hearing its input from the first wait on. */
function pageClock(): QuietInputClock {
  if (!listening && typeof addEventListener === "function") {
    listening = true;
    const note = () => (lastInputAt = performance.now());
    for (const type of ["keydown", "pointerdown", "wheel"]) addEventListener(type, note, { capture: true, passive: true });
  }
  return {
    lastInput: () => lastInputAt,
    now: () => performance.now(),
    setTimer: (fn, ms) => setTimeout(fn, ms),
    clearTimer: (id) => clearTimeout(id as ReturnType<typeof setTimeout>),
  };
}

/** The page's idle time: `requestIdleCallback` where present, else a pause in the input. */
export const pageIdle: IdleSchedule = (run) => {
  const g = globalThis as {
    requestIdleCallback?: (fn: () => void, opts?: { timeout: number }) => number;
    cancelIdleCallback?: (id: number) => void;
  };
  if (typeof g.requestIdleCallback === "function") {
    const id = g.requestIdleCallback(run, { timeout: IDLE_TIMEOUT_MS });
    return () => g.cancelIdleCallback?.(id);
  }
  return afterQuietInput(run, pageClock());
};

export class IdleRunner<I, R> {
  private pending: { inputs: I } | null = null;
  private cancel: (() => void) | null = null;

  constructor(
    private readonly compute: (inputs: I) => R,
    private readonly done: (result: R) => void,
    private readonly schedule: IdleSchedule = pageIdle,
  ) {}

  /** Asks for a run over `inputs`; a run already waiting takes these instead. */
  request(inputs: I): void {
    this.pending = { inputs };
    if (this.cancel) return;
    this.cancel = this.schedule(() => {
      this.cancel = null;
      const job = this.pending;
      this.pending = null;
      if (job) this.done(this.compute(job.inputs));
    });
  }

  /** Drops a waiting run. */
  stop(): void {
    this.cancel?.();
    this.cancel = null;
    this.pending = null;
  }
}
