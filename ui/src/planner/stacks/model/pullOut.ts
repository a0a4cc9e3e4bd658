// A card dragged out of the stack viewer is pulled out onto the board once
// it has stayed outside the panel for 650 ms; coming back inside cancels.

import { PULL_OUT_DELAY_MS } from "./stackEntries";

/** The pull-out wait of one viewer. */
export class PullOutTimer {
  private handle: unknown = null;
  private readonly onPullOut: () => void;
  private readonly setTimer: (fn: () => void, ms: number) => unknown;
  private readonly clearTimer: (h: unknown) => void;

  // The default timer is wrapped: a browser's setTimeout called as a method of another object throws.
  constructor(
    onPullOut: () => void,
    setTimer: (fn: () => void, ms: number) => unknown = (fn, ms) => setTimeout(fn, ms),
    clearTimer: (h: unknown) => void = (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
  ) {
    this.onPullOut = onPullOut;
    this.setTimer = setTimer;
    this.clearTimer = clearTimer;
  }

  /** True while the wait runs. */
  get waiting(): boolean {
    return this.handle !== null;
  }

  /** The drag left the panel: the wait starts (once). */
  left(): void {
    if (this.handle !== null) return;
    this.handle = this.setTimer(() => {
      this.handle = null;
      this.onPullOut();
    }, PULL_OUT_DELAY_MS);
  }

  /** The drag came back inside, or ended: the wait stops. */
  cancel(): void {
    if (this.handle === null) return;
    this.clearTimer(this.handle);
    this.handle = null;
  }
}
