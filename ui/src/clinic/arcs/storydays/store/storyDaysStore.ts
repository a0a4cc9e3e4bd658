// The story days of the open project: the owner of the `storyDays` key, the
// writer's entries changed one undo step at a time, and the days inferred
// from the active board, worked out again only when what they read changes.

import { liveActiveBoard, placeKey, type Board } from "../../../../planner/model";
import type { UndoOwner } from "../../../../planner/history";
import type { HandBackContext, ProjectKeyOwner } from "../../../../project/session";
import {
  createStoryDaysMemo,
  dayLabelsOf,
  markFlashback,
  normaliseStoryDays,
  offeredDays,
  setStoryDay,
  storyDayMax,
  storyDayPrev,
  type InferredDays,
  type OfferedDay,
  type SequenceCard,
  type StoryDays,
  type StoryDaysState,
} from "../model";

/** What the store reads of the open project. */
export interface StoryDaysSession {
  getState(): { ready: boolean; loading?: boolean; boards: readonly Board[]; activeBoardId: string | null; activeBoard?: Board | null };
  subscribe(listener: () => void): () => void;
  markUnsaved?(): void;
}

const NO_DAYS: StoryDays = Object.freeze({});
const EMPTY: StoryDaysState = { sequence: [], inferred: new Map() };

/** What is read off one inferred state, made on first use. */
interface Readings {
  offered: ReadonlyMap<string, OfferedDay>;
  /** Each card's place key by uid. */
  places: ReadonlyMap<string, string>;
  prev: ReadonlyMap<string, number | null>;
  max: number;
  labelOf: (slot: number, stack: number | null) => string | null;
}

export class StoryDaysStore {
  private days: StoryDays = NO_DAYS;
  private memo = createStoryDaysMemo();
  private state: StoryDaysState = EMPTY;
  private readAt: { state: unknown; days: StoryDays } | null = null;
  private readings: { of: StoryDaysState; value: Readings } | null = null;
  private readonly listeners = new Set<() => void>();

  /** Takes the page's undo step before a change; the page links it when its undo is there. */
  private pushUndo: () => void = () => {};

  constructor(private readonly session: StoryDaysSession) {}

  /** Links the page's undo: every change of the entries is one step of it from now on. */
  linkUndo(push: () => void): void {
    this.pushUndo = push;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  /** The writer's entries by card uid. */
  entries(): StoryDays {
    return this.days;
  }

  /** The card sequence and the inferred days of the active board as it stands. */
  current(): StoryDaysState {
    // The session's state is a new object on every change: while it and the entries stay, so does the answer.
    const st = this.session.getState();
    if (this.readAt?.state === st && this.readAt.days === this.days) return this.state;
    this.readAt = { state: st, days: this.days };
    const board = liveActiveBoard(st);
    this.state = board ? this.memo(board, this.days) : EMPTY;
    return this.state;
  }

  inferred(): InferredDays {
    return this.current().inferred;
  }

  sequence(): readonly SequenceCard[] {
    return this.current().sequence;
  }

  private read(): Readings {
    const state = this.current();
    if (this.readings?.of === state) return this.readings.value;
    const value: Readings = {
      offered: offeredDays(state.sequence, state.inferred),
      places: new Map(state.sequence.map((c) => [c.uid, placeKey(c.slot, c.stack)])),
      prev: storyDayPrev(state.sequence, state.inferred),
      max: storyDayMax(state.inferred),
      labelOf: dayLabelsOf(state.sequence, state.inferred),
    };
    this.readings = { of: state, value };
    return value;
  }

  /** A card's day as other views are told it (null off the main line, with its text), or null for a card not in the sequence. */
  dayOf(uid: string): OfferedDay | null {
    const { places, offered } = this.read();
    const place = places.get(uid);
    return place === undefined ? null : (offered.get(place) ?? null);
  }

  /** The same by place on the active board. */
  dayAt(slot: number, stack: number | null): OfferedDay | null {
    return this.read().offered.get(placeKey(slot, stack)) ?? null;
  }

  /** The manuscript's day label of each place; a new function whenever the days change. */
  dayLabelOf(): (slot: number, stack: number | null) => string | null {
    return this.read().labelOf;
  }

  /** The largest inferred day, 0 when there is none. */
  storyDayMax(): number {
    return this.read().max;
  }

  /** The last main-line day before a card, null when there is none yet. */
  storyDayPrev(uid: string): number | null {
    return this.read().prev.get(uid) ?? null;
  }

  /** Replaces a card's entry by exactly the fields given (none removes it), as one undo step. */
  setStoryDay(uid: string, fields: unknown): boolean {
    return this.change(setStoryDay(this.days, uid, fields));
  }

  /** Marks a card as a flashback, keeping its other fields, as one undo step. */
  markFlashback(uid: string): boolean {
    return this.change(markFlashback(this.days, uid));
  }

  private change(next: StoryDays): boolean {
    if (sameDays(next, this.days)) return false;
    this.pushUndo();
    this.put(next);
    this.session.markUnsaved?.();
    return true;
  }

  private put(next: StoryDays): void {
    this.days = next;
    this.notify();
  }

  private notify(): void {
    for (const fn of [...this.listeners]) fn();
  }

  /** The owner of the `storyDays` key. */
  owner(): ProjectKeyOwner {
    return {
      owner: "storyDays",
      keys: ["storyDays"],
      receive: (values: Partial<Record<string, unknown>>, _context: HandBackContext) => this.put(normaliseStoryDays(values.storyDays)),
      read: () => ({ storyDays: this.days }),
      reset: () => {
        this.memo = createStoryDaysMemo();
        this.readAt = null;
        this.put(NO_DAYS);
      },
      write: (values: Partial<Record<string, unknown>>) => {
        if ("storyDays" in values) this.put(normaliseStoryDays(values.storyDays));
      },
    };
  }

  /** The entries as an undo step keeps them; each change makes a new record, so the record itself is the snapshot. */
  undoOwner(): UndoOwner<StoryDays> {
    return { id: "storyDays", snapshot: () => this.days, restore: (days) => this.put(days) };
  }

  /** Tells the listeners whenever the inferred days change with the board; answers the function that stops it. */
  follow(): () => void {
    return this.session.subscribe(() => {
      const st = this.session.getState();
      if (st.loading) return;
      const before = this.state;
      if (this.current() !== before) this.notify();
    });
  }
}

function sameDays(a: StoryDays, b: StoryDays): boolean {
  const ka = Object.keys(a);
  if (ka.length !== Object.keys(b).length) return false;
  return ka.every((k) => {
    const x = a[k];
    const y = b[k];
    return (
      y !== undefined &&
      x.day === y.day &&
      x.tod === y.tod &&
      x.flashback === y.flashback &&
      x.flashForward === y.flashForward &&
      "tod" in x === "tod" in y
    );
  });
}
