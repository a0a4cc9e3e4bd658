// The padlocks of Spotlight: a locked view or sense stays on in every scene,
// in the Beat Writer and the Manuscript. They are read from browser storage
// once per run and every editor hears of a change.

import { pageStorage, readJson, type KeyValueStorage } from "../../../kit/storage";
import { SPOTLIGHT_VIEW_IDS, type SpotlightView } from "./spotlightViews";
import { isSense, type Sense } from "./senses";

export const VIEW_LOCKS_KEY = "qm-view-locks-v1";
export const SENSE_LOCK_KEY = "qm-sense-lock-v1";

export interface SpotlightLocks {
  views: ReadonlySet<SpotlightView>;
  /** The senses kept on, or null when the senses are not locked. */
  senses: readonly Sense[] | null;
}

/** The view locks as stored: only a view set to true is locked. */
export function readViewLocks(raw: unknown): Set<SpotlightView> {
  const out = new Set<SpotlightView>();
  if (raw === null || typeof raw !== "object" || Array.isArray(raw)) return out;
  for (const id of SPOTLIGHT_VIEW_IDS) if ((raw as Record<string, unknown>)[id] === true) out.add(id);
  return out;
}

/** The sense lock as stored: a list of senses (unknown names dropped, each once), or null. */
export function readSenseLock(raw: unknown): Sense[] | null {
  if (!Array.isArray(raw)) return null;
  return [...new Set(raw.filter(isSense))];
}

type Listener = () => void;

/** The locks of one run, written through to storage. */
export class SpotlightLockStore {
  private locks: SpotlightLocks;
  private readonly listeners = new Set<Listener>();

  constructor(private readonly storage: KeyValueStorage | null = pageStorage()) {
    this.locks = storage
      ? { views: readViewLocks(readJson(storage, VIEW_LOCKS_KEY)), senses: readSenseLock(readJson(storage, SENSE_LOCK_KEY)) }
      : { views: new Set(), senses: null };
  }

  get(): SpotlightLocks {
    return this.locks;
  }

  subscribe(fn: Listener): () => void {
    this.listeners.add(fn);
    return () => void this.listeners.delete(fn);
  }

  setViewLocked(view: SpotlightView, locked: boolean): void {
    if (this.locks.views.has(view) === locked) return;
    const views = new Set(this.locks.views);
    if (locked) views.add(view);
    else views.delete(view);
    this.locks = { ...this.locks, views };
    this.write(VIEW_LOCKS_KEY, JSON.stringify(Object.fromEntries([...views].map((v) => [v, true]))));
  }

  /** Locks the given senses on, or clears the lock with null. */
  setSenseLock(senses: readonly Sense[] | null): void {
    this.locks = { ...this.locks, senses: senses ? [...new Set(senses)] : null };
    this.write(SENSE_LOCK_KEY, JSON.stringify(this.locks.senses));
  }

  private write(key: string, value: string): void {
    try {
      this.storage?.setItem(key, value);
    } catch {
      // A full storage keeps the lock for this run only.
    }
    for (const fn of [...this.listeners]) fn();
  }
}

let shared: SpotlightLockStore | null = null;

/** The page's one store of locks, read on first use. */
export function pageSpotlightLocks(): SpotlightLockStore {
  return (shared ??= new SpotlightLockStore());
}
