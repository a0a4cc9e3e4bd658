// The open project's Card Dock entries (the project key `transit`): its
// owner in the project's owners table, and the changes the dock makes.

import type { ProjectKeyOwner } from "../../../project/session";
import { newUuid } from "../../../kit/ids";
import { parkCard, readTransit, recordCopy, releaseEntry, type TransitEntry } from "./transitEntries";
import { dockToggle } from "../../model";

/** What the store needs of the session. */
export interface TransitSession {
  markUnsaved?(): void;
}

/** The parked entries of the open project. */
export class TransitStore {
  private value: readonly TransitEntry[] = [];
  private readonly listeners = new Set<() => void>();

  constructor(
    private readonly session: TransitSession = {},
    private readonly newId: () => string = newUuid,
    private readonly now: () => number = Date.now,
  ) {}

  get entries(): readonly TransitEntry[] {
    return this.value;
  }

  subscribe(fn: () => void): () => void {
    this.listeners.add(fn);
    return () => this.listeners.delete(fn);
  }

  private set(next: readonly TransitEntry[], unsaved = true): void {
    const same = next.length === this.value.length && next.every((e, i) => e === this.value[i]);
    if (same) return;
    this.value = next;
    if (unsaved) this.session.markUnsaved?.();
    for (const fn of [...this.listeners]) fn();
  }

  has(uid: string | null | undefined): boolean {
    return typeof uid === "string" && this.value.some((e) => e.uid === uid);
  }

  park(uid: string): void {
    this.set(parkCard(this.value, uid, this.newId, this.now()));
  }

  /** The card's Card Dock button: out when parked, else in. */
  toggle(uid: string): void {
    if (uid !== "") this.set(dockToggle(this.value, uid, this.newId, this.now()));
  }

  release(entryId: string): void {
    this.set(releaseEntry(this.value, entryId));
  }

  recordCopy(entryId: string, uid: string): void {
    this.set(recordCopy(this.value, entryId, uid));
  }

  /** The owner of `transit` in the project's owners table. */
  owner(): ProjectKeyOwner {
    return {
      owner: "card dock",
      keys: ["transit"],
      receive: (values) => this.set(readTransit(values.transit), false),
      read: () => ({ transit: this.value.map((e) => ({ ...e, copies: [...e.copies] })) }),
      reset: () => this.set([], false),
    };
  }
}
