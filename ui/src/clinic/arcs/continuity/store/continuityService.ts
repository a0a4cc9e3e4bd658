// The continuity of the open project: the checks over the active board, the
// writer's story days, the Story Timeline's zones, the characters' dated
// ages and the quick notes, worked out again only from what changed, with
// the card marks read off them.

import { liveActiveBoard, liveBoards, mergeProjectNotes, type Board, type StickyNote } from "../../../../planner/model";
import type { StoryZone } from "../../../../schedule/storytimeline";
import type { StoryDaysStore } from "../../storydays";
import {
  cardMarks,
  continuityBadge,
  createContinuityMemo,
  zoneRanks,
  type AgeRecords,
  type CardMark,
  type ContinuityState,
  type ZoneInfo,
} from "../model";

/** What the checks read of the open project. */
export interface ContinuitySession {
  getState(): { ready: boolean; loading?: boolean; boards: readonly Board[]; activeBoardId: string | null; activeBoard?: Board | null };
  subscribe(listener: () => void): () => void;
}

/** The Story Timeline's zones as the project keeps them (the same list until they change), and their changes. */
export interface ContinuityZones {
  get(): readonly StoryZone[];
  subscribe(listener: () => void): () => void;
}

/** The character records the age check reads, and their changes. */
export interface ContinuityCharacters {
  records(): AgeRecords;
  subscribe(listener: () => void): () => void;
}

const NO_ZONES: ReadonlyMap<string, ZoneInfo> = new Map();
const NO_NOTES: readonly StickyNote[] = [];

/** Remembers the last answer while the inputs stay the same objects. */
function remember<R>(): (inputs: readonly unknown[], make: () => R) => R {
  let last: readonly unknown[] | null = null;
  let value: R;
  return (inputs, make) => {
    if (last === null || inputs.length !== last.length || inputs.some((v, i) => v !== (last as readonly unknown[])[i])) {
      value = make();
      last = inputs;
    }
    return value;
  };
}

export class ContinuityService {
  private readonly memo = createContinuityMemo();
  private readonly zones = remember<ReadonlyMap<string, ZoneInfo>>();
  private readonly ages = remember<AgeRecords>();
  private readonly notes = remember<readonly StickyNote[]>();
  private readonly marks = remember<Map<string, CardMark>>();
  private state: ContinuityState | null = null;
  private readAt: unknown[] | null = null;
  private readonly listeners = new Set<() => void>();

  constructor(
    private readonly session: ContinuitySession,
    readonly days: StoryDaysStore,
    private readonly characters: ContinuityCharacters,
    private readonly timeline: ContinuityZones,
  ) {}

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  /** Everything the panel shows, for the active board as it stands; null with no board. */
  current(): ContinuityState | null {
    const st = this.session.getState();
    // Every card's mark asks: while nothing the checks read was replaced, the answer stands.
    const inputs = [st, this.days.entries(), this.characters.records(), this.timeline.get()];
    if (this.readAt !== null && inputs.every((v, i) => v === (this.readAt as unknown[])[i])) return this.state;
    this.readAt = inputs;
    const board = liveActiveBoard(st);
    if (!board) return (this.state = null);
    const rawZones = this.timeline.get();
    const zones = this.zones([rawZones, board.slotDates, board.stackDates, board.slotDateValues, board.stackDateValues], () =>
      rawZones.length > 0 ? zoneRanks(rawZones, board) : NO_ZONES,
    );
    const r = this.characters.records();
    const records = this.ages([r.charProfiles, r.charFacts, r.charBackstory, r.charBios], () => ({
      charProfiles: r.charProfiles,
      charFacts: r.charFacts,
      charBackstory: r.charBackstory,
      charBios: r.charBios,
    }));
    const boards = liveBoards(st);
    const notes = this.notes(
      boards.map((b) => b.stickyNotes),
      () => {
        const all = mergeProjectNotes(boards).map((p) => p.note);
        return all.length > 0 ? all : NO_NOTES;
      },
    );
    const next = this.memo({ board, storyDays: this.days.entries(), zones, records, notes });
    // The same results keep the same object, so screens that read it draw again only on a change.
    if (!sameState(this.state, next)) this.state = next;
    return this.state;
  }

  /** Each card's mark by place key ("<slot>.p", "<slot>.<stack>"); the same map while nothing it shows changed. */
  cardMarks(): ReadonlyMap<string, CardMark> {
    const s = this.current();
    if (!s) return new Map();
    return this.marks([s.cards, s.inferred, s.warnings], () => cardMarks(s.cards, s.inferred, s.warnings));
  }

  /** The number of warnings, behind the toolbar's badge. */
  warningCount(): number {
    return this.current()?.warnings.length ?? 0;
  }

  /** The panel header's badge. */
  badge(): { count: number; title: string } | null {
    const s = this.current();
    return s ? continuityBadge(s.warnings, s.needs, s.toCheck) : null;
  }

  /** Tells the listeners whenever what the panel shows changes; answers the function that stops it. */
  follow(): () => void {
    const check = () => {
      if (this.session.getState().loading) return;
      const before = this.state;
      if (this.current() !== before) this.notify();
    };
    const stops = [
      this.session.subscribe(check),
      this.days.subscribe(check),
      this.characters.subscribe(check),
      this.timeline.subscribe(check),
    ];
    return () => stops.forEach((stop) => stop());
  }

  private notify(): void {
    for (const fn of [...this.listeners]) fn();
  }
}

function sameState(a: ContinuityState | null, b: ContinuityState | null): boolean {
  if (a === null || b === null) return a === b;
  return (
    a.cards === b.cards &&
    a.inferred === b.inferred &&
    a.warnings === b.warnings &&
    a.rows === b.rows &&
    a.needs === b.needs &&
    a.dayGroups === b.dayGroups &&
    a.toCheck === b.toCheck
  );
}
