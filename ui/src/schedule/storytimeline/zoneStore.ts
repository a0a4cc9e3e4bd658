// The open project's date zones: the owner of the project key
// `storyDateZones` and the state undo keeps of it. Every change comes in
// whole and marks the project unsaved.

import type { ContributedKey } from "../../project/record";
import type { ProjectKeyOwner } from "../../project/session";
import type { UndoOwner } from "../../planner/history";
import { normaliseZones, type StoryZone } from "./model";

/** What the store asks of the open project. */
export interface ZoneSession {
  markUnsaved?(): void;
}

const KEYS: readonly ContributedKey[] = ["storyDateZones"];

export class ZoneStore {
  private zones: readonly StoryZone[] = [];
  private readonly listeners = new Set<() => void>();

  constructor(private readonly session: ZoneSession) {}

  /** The zones now; the same array until they change. */
  readonly get = (): readonly StoryZone[] => this.zones;

  readonly subscribe = (listener: () => void): (() => void) => {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  };

  /** Replaces the zones; the project becomes unsaved when they differ. */
  set(zones: readonly StoryZone[]): void {
    if (zones === this.zones) return;
    this.replace(zones);
    this.session.markUnsaved?.();
  }

  private replace(zones: readonly StoryZone[]): void {
    this.zones = Object.freeze([...zones]);
    for (const fn of [...this.listeners]) fn();
  }

  /** The owner of `storyDateZones` in the project file. */
  owner(): ProjectKeyOwner {
    return {
      owner: "storytimeline",
      keys: KEYS,
      receive: (values) => this.replace(normaliseZones(values.storyDateZones)),
      read: () => ({ storyDateZones: this.zones.map((z) => ({ ...z })) }),
      reset: () => this.replace([]),
      write: (values) => {
        if (values.storyDateZones !== undefined) this.set(normaliseZones(values.storyDateZones));
      },
    };
  }

  /** The zones as an undo step keeps them: the list is frozen, so it is kept as it is. */
  undoOwner(): UndoOwner<readonly StoryZone[]> {
    return {
      id: "storyDateZones",
      snapshot: () => this.zones,
      restore: (zones) => {
        if (zones !== this.zones) this.set(zones);
      },
    };
  }
}
