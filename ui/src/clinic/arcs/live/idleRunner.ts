// Runs work after the page settles, never inside the event that asked for
// it: in the engine's idle time where it has one, else after a short pause.
// Asks made while one run waits are folded into it, with the latest inputs.

/** Schedules a run; answers the function that cancels it. */
export type IdleSchedule = (run: () => void) => () => void;

const FALLBACK_MS = 120;
const IDLE_TIMEOUT_MS = 1000;

/** The page's idle time: `requestIdleCallback` where present, else a short timeout. */
export const pageIdle: IdleSchedule = (run) => {
  const g = globalThis as {
    requestIdleCallback?: (fn: () => void, opts?: { timeout: number }) => number;
    cancelIdleCallback?: (id: number) => void;
  };
  if (typeof g.requestIdleCallback === "function") {
    const id = g.requestIdleCallback(run, { timeout: IDLE_TIMEOUT_MS });
    return () => g.cancelIdleCallback?.(id);
  }
  const id = setTimeout(run, FALLBACK_MS);
  return () => clearTimeout(id);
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
