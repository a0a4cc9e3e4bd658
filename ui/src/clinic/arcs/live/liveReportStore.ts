// Live Reporting of the open project: the switch kept in browser storage, and
// the last evaluation, made in idle time after the board settles and shared
// by the toolbar's button and the waveform's.

import { readPageItem, writePageItem } from "../../../kit/storage";
import { IdleRunner, pageIdle, type IdleSchedule } from "./idleRunner";
import {
  createLiveEvaluator,
  EMPTY_REPORT,
  LIVE_REPORTING_KEY,
  liveReportingOn,
  liveReportingValue,
  type LiveEvaluator,
  type LiveInputs,
  type LiveReport,
} from "./model";

export class LiveReportStore {
  private report: LiveReport = EMPTY_REPORT;
  private on: boolean;
  private readonly runner: IdleRunner<LiveInputs, LiveReport>;
  private readonly listeners = new Set<() => void>();
  private lastInputs: Omit<LiveInputs, "on"> | null = null;

  constructor(
    evaluate: LiveEvaluator = createLiveEvaluator(),
    schedule: IdleSchedule = pageIdle,
    private readonly storage = { read: readPageItem, write: writePageItem },
  ) {
    this.on = liveReportingOn(storage.read(LIVE_REPORTING_KEY));
    this.report = { ...EMPTY_REPORT, on: this.on };
    this.runner = new IdleRunner(evaluate, (r) => this.publish(r), schedule);
  }

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  };

  /** The last evaluation. */
  get = (): LiveReport => this.report;

  isOn(): boolean {
    return this.on;
  }

  /** Flips the switch, keeps it across restarts, and reads the board again. */
  setOn(on: boolean): void {
    if (on === this.on) return;
    this.on = on;
    this.storage.write(LIVE_REPORTING_KEY, liveReportingValue(on));
    // The switch shows at once; the lists follow with the next evaluation.
    this.publish({ ...this.report, on });
    if (this.lastInputs) this.runner.request({ ...this.lastInputs, on });
  }

  /** Asks for an evaluation of the board as it now stands, run once the page is idle. */
  evaluate(inputs: Omit<LiveInputs, "on">): void {
    this.lastInputs = inputs;
    this.runner.request({ ...inputs, on: this.on });
  }

  stop(): void {
    this.runner.stop();
  }

  private publish(report: LiveReport): void {
    if (report === this.report) return;
    this.report = report;
    for (const fn of [...this.listeners]) fn();
  }
}

const stores = new WeakMap<object, LiveReportStore>();

/** The Live Reporting of a page session. */
export function liveReportOf(session: object): LiveReportStore {
  let store = stores.get(session);
  if (!store) {
    store = new LiveReportStore();
    stores.set(session, store);
  }
  return store;
}
