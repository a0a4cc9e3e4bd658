// The schedule's store: the one record every view reads, in one of three
// modes. Normal keeps it in browser storage and the data folder's side file;
// sample holds a story example's schedule in memory; remote mirrors another
// window's record and hands each change back as a patch of top-level keys.

import { readJson, type KeyValueStorage } from "../../kit/storage";
import { defaultSchedule, sanitiseSchedule, SCHEDULE_KEYS, type Schedule } from "../model";

/** The browser-storage key of the schedule. */
export const SCHEDULE_STORAGE_KEY = "qm-schedule-v1";
/** The side file in the application's data folder. */
export const SCHEDULE_FILE = "qm-schedule-v1.json";

export interface ScheduleStoreDeps {
  storage(): KeyValueStorage | null;
  /** The desktop's side-file writer and reader, or null in a browser. */
  file: { read(name: string): Promise<unknown>; write(name: string, value: unknown): Promise<void> } | null;
}

export type SchedulePatch = Partial<Schedule>;

export interface ScheduleStore {
  get(): Schedule;
  update(change: (s: Schedule) => Schedule): Schedule;
  subscribe(listener: () => void): () => void;
  initFromDisk(): Promise<void>;
  enterSample(partial: Partial<Schedule>): void;
  leaveSample(): void;
  inSample(): boolean;
  enterRemote(send: (patch: SchedulePatch) => void): void;
  setRemote(record: unknown): void;
  /** Resolves once every side-file write asked for so far has landed. */
  settled(): Promise<void>;
}

/** A store over the given storage and side file. */
export function createScheduleStore(deps: ScheduleStoreDeps): ScheduleStore {
  let normal: Schedule | null = null;
  let sample: Schedule | null = null;
  let remote: { send: (patch: SchedulePatch) => void; mirror: Schedule } | null = null;
  const listeners = new Set<() => void>();
  // Side-file writes run one after another, so an older record never lands after a newer one.
  let writes: Promise<void> = Promise.resolve();

  function storage(): KeyValueStorage | null {
    try {
      return deps.storage();
    } catch {
      return null;
    }
  }

  function stored(): Schedule | null {
    const st = storage();
    if (!st) return null;
    const v = readJson(st, SCHEDULE_STORAGE_KEY);
    return typeof v === "object" && v !== null && !Array.isArray(v) ? sanitiseSchedule(v) : null;
  }

  function current(): Schedule {
    normal ??= stored() ?? defaultSchedule();
    return normal;
  }

  function notify(): void {
    for (const fn of [...listeners]) fn();
  }

  function keep(record: Schedule): void {
    try {
      storage()?.setItem(SCHEDULE_STORAGE_KEY, JSON.stringify(record));
    } catch {
      // The record in memory is already changed; a full storage only loses the copy.
    }
    const file = deps.file;
    // Each write takes the record current when its turn comes, so the file always ends on the latest one.
    if (file) writes = writes.then(() => file.write(SCHEDULE_FILE, normal ?? record)).catch(() => {});
  }

  async function readFromDisk(): Promise<void> {
    if (!deps.file || stored()) return;
    let value: unknown;
    try {
      value = await deps.file.read(SCHEDULE_FILE);
    } catch {
      return;
    }
    if (typeof value !== "object" || value === null || Array.isArray(value)) return;
    // Storage held nothing when the read began, so a change made meanwhile started from the defaults: the file's record wins.
    const record = sanitiseSchedule(value);
    normal = record;
    try {
      storage()?.setItem(SCHEDULE_STORAGE_KEY, JSON.stringify(record));
    } catch {
      // Kept in memory for this run.
    }
    notify();
  }

  return {
    get() {
      if (remote) return remote.mirror;
      if (sample) return sample;
      return current();
    },
    update(change) {
      // An operation that changed nothing writes nothing and wakes no view.
      const base = remote ? remote.mirror : (sample ?? current());
      const changed = change(base);
      if (changed === base) return base;
      if (remote) {
        const next = sanitiseSchedule(changed);
        const patch: SchedulePatch = {};
        for (const k of SCHEDULE_KEYS) {
          if (JSON.stringify(next[k]) !== JSON.stringify(base[k])) (patch as Record<string, unknown>)[k] = next[k];
        }
        remote.mirror = next;
        notify();
        if (Object.keys(patch).length > 0) remote.send(patch);
        return next;
      }
      if (sample) {
        sample = sanitiseSchedule(changed);
        notify();
        return sample;
      }
      const next = sanitiseSchedule(changed);
      normal = next;
      keep(next);
      notify();
      return next;
    },
    subscribe(listener) {
      listeners.add(listener);
      return () => void listeners.delete(listener);
    },
    initFromDisk() {
      // File writes wait for the read, so a change made meanwhile never replaces the file before it is read.
      const read = readFromDisk();
      writes = writes.then(() => read);
      return read;
    },
    enterSample(partial) {
      sample = sanitiseSchedule({ ...defaultSchedule(), ...partial });
      notify();
    },
    leaveSample() {
      if (!sample) return;
      sample = null;
      notify();
    },
    inSample: () => sample !== null,
    enterRemote(send) {
      remote = { send, mirror: defaultSchedule() };
      notify();
    },
    setRemote(record) {
      if (!remote) return;
      remote.mirror = sanitiseSchedule(record);
      notify();
    },
    settled: () => writes,
  };
}
