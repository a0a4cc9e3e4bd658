// The clock the engine waits on: a quiet-time timer after typing and idle
// slices for work that can wait. The editor supplies the page's; tests drive
// their own.

export interface LineScheduler {
  /** Milliseconds, for measuring a slice. */
  now(): number;
  /** Runs `run` after `ms`; the answer cancels it. */
  timer(ms: number, run: () => void): () => void;
  /** Runs `run` when the page is next idle; the answer cancels it. */
  idle(run: () => void): () => void;
}

/** Quiet time after the last key press before a block is scanned again. */
export const LINE_EDIT_QUIET_MS = 700;

/** Longest stretch of idle work before the engine hands the page back. */
export const LINE_EDIT_SLICE_MS = 8;
