// The places' notebooks as the Dashboard's Location Engine works on them:
// the mirror of the planner's profiles, each edit applied here first and the
// notebook sent back a while after the writer pauses (a photo, or an entry
// added or removed, goes at once). A notebook with an edit still waiting
// keeps it when the planner's older copy arrives.

import { nameMap, normaliseLocationProfiles, setEntry, type LocationProfile } from "../../../locations";
import type { DashboardMessage } from "../../../schedule";
import type { MirrorTimers } from "./mirrorArcs";

/** How long a typed change waits after the last key before its notebook is sent. */
export const PLACE_TEXT_WAIT_MS = 600;

const REAL_TIMERS: MirrorTimers = {
  set: (run, ms) => setTimeout(run, ms),
  clear: (id) => clearTimeout(id as ReturnType<typeof setTimeout>),
};

type Profiles = Readonly<Record<string, LocationProfile>>;

const blank = (): LocationProfile => ({ notes: "", photo: null, entries: [] });

/** True when the edit is a choice rather than typing: a photo, or an entry added or removed. */
function atOnce(before: LocationProfile, after: LocationProfile): boolean {
  return before.photo !== after.photo || before.gallery !== after.gallery || before.entries.length !== after.entries.length;
}

export class MirrorPlaces {
  private profiles: Profiles = nameMap<LocationProfile>();
  private from: unknown = undefined;
  private readonly waiting = new Map<string, unknown>();
  private readonly listeners = new Set<() => void>();

  constructor(
    private readonly send: (m: DashboardMessage) => void,
    private readonly timers: MirrorTimers = REAL_TIMERS,
  ) {}

  get = (): Profiles => this.profiles;

  subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  };

  /** Takes the planner's notebooks; one with an edit waiting keeps the Dashboard's copy. */
  sync(raw: unknown): void {
    if (raw === this.from) return;
    this.from = raw;
    const read = normaliseLocationProfiles(raw);
    const next = nameMap<LocationProfile>();
    for (const name of Object.keys(read)) if (!this.waiting.has(name)) setEntry(next, name, read[name]);
    for (const name of this.waiting.keys()) if (this.profiles[name]) setEntry(next, name, this.profiles[name]);
    this.profiles = next;
    this.emit();
  }

  /** Edits one notebook as it stands now. */
  edit(name: string, edit: (p: LocationProfile) => LocationProfile): void {
    const before = this.profiles[name] ?? blank();
    const after = edit(before);
    if (after === before) return;
    this.set(name, after);
    const was = this.waiting.get(name);
    if (was !== undefined) this.timers.clear(was);
    if (atOnce(before, after)) this.sendOne(name);
    else
      this.waiting.set(
        name,
        this.timers.set(() => this.sendOne(name), PLACE_TEXT_WAIT_MS),
      );
  }

  /** A place renamed here: its notebook goes with it; what waited for the old name is sent first. */
  rename(from: string, to: string): void {
    if (this.waiting.has(from)) this.sendOne(from);
    const p = this.profiles[from];
    if (!p) return;
    const next = nameMap<LocationProfile>();
    for (const k of Object.keys(this.profiles)) if (k !== from) setEntry(next, k, this.profiles[k]);
    setEntry(next, to, p);
    this.profiles = next;
    this.emit();
  }

  /** Sends every waiting notebook now. */
  flush(): void {
    for (const name of [...this.waiting.keys()]) this.sendOne(name);
  }

  private set(name: string, profile: LocationProfile): void {
    const next = nameMap<LocationProfile>();
    for (const k of Object.keys(this.profiles)) setEntry(next, k, this.profiles[k]);
    setEntry(next, name, profile);
    this.profiles = next;
    this.emit();
  }

  private sendOne(name: string): void {
    const was = this.waiting.get(name);
    if (was !== undefined) this.timers.clear(was);
    this.waiting.delete(name);
    const profile = this.profiles[name];
    if (!profile) return;
    // The channel carries plain data: the notebook as the project file keeps it.
    this.send({ type: "loc-profile", name, profile: JSON.parse(JSON.stringify(profile)) as Record<string, unknown> });
  }

  private emit(): void {
    for (const l of [...this.listeners]) l();
  }
}
