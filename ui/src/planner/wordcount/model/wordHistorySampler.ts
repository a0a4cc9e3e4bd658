// Keeps the board's word history: 4 s after the board last changed, today's
// total is written when it differs from what today already has. The first
// record of all also goes under yesterday (the history's first-day rule), so
// today's words count from there. Reading the total waits for the quiet, so
// typing never pays for it.

import { updateWordHistory } from "../../model/boardWordTotal";
import { localDay } from "./writingPace";

/** How long the board must be still before today's total is read and written. */
export const HISTORY_SAMPLE_MS = 4000;

export interface SamplerTimers {
  set(fn: () => void, ms: number): unknown;
  clear(handle: unknown): void;
}

export interface SamplerPort {
  /** The board's written total as it stands. */
  total(): number;
  /** The history as the board holds it. */
  history(): Readonly<Record<string, number>>;
  /** Stores a new history on the board. */
  write(history: Record<string, number>): void;
  /** Today's date, local "YYYY-MM-DD". */
  today?(): string;
}

const DEFAULT_TIMERS: SamplerTimers = {
  set: (fn, ms) => setTimeout(fn, ms),
  clear: (h) => clearTimeout(h as ReturnType<typeof setTimeout>),
};

export class WordHistorySampler {
  private timer: unknown = null;

  constructor(
    private readonly port: SamplerPort,
    private readonly timers: SamplerTimers = DEFAULT_TIMERS,
  ) {}

  /** The board changed: the total is read once it has been still for the sampling delay. */
  changed(): void {
    if (this.timer !== null) this.timers.clear(this.timer);
    this.timer = this.timers.set(() => {
      this.timer = null;
      this.sample();
    }, HISTORY_SAMPLE_MS);
  }

  /** Reads the total now and records it when today's entry differs. */
  sample(): void {
    const total = this.port.total();
    const history = this.port.history();
    const today = this.port.today ? this.port.today() : localDay(new Date());
    if (history[today] === total) return;
    this.port.write(updateWordHistory(history, total, today));
  }

  dispose(): void {
    if (this.timer !== null) this.timers.clear(this.timer);
    this.timer = null;
  }
}
