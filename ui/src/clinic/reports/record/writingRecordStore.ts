// The open project's writing record as the planner page keeps it: the
// record and the tracking flag (the owner of their project keys), one append
// queue, the mirror beside the project, the sessions of the two prose
// surfaces and the counted development changes.

import type { HandBackContext, ProjectKeyOwner } from "../../../project/session";
import {
  DevCounter,
  WritingSessionTracker,
  adoptionStep,
  appendRecordEntry,
  newWritingRecord,
  progressRises,
  type DevKind,
  type ProgressTotals,
  type RecordEntryType,
  type WritingRecord,
  type WritingSurface,
} from "./model";

/** Where the mirror of a namespace lives (the data folder's file, or browser storage). */
export interface RecordMirror {
  read(namespace: string): Promise<unknown>;
  write(namespace: string, record: WritingRecord): Promise<void>;
}

/** What the store needs of the page. */
export interface WritingRecordDeps {
  mirror: RecordMirror;
  now?: () => number;
  /** The project changed in a way Save should keep (the tracking switch). */
  markUnsaved?: () => void;
  /** Per-card active seconds of a finished Beat Writer session, for the schedule's scene time. */
  onCardSeconds?: (seconds: Record<string, number>) => void;
}

/** The record, the flag and whether a writing session runs, as the screens read them. */
export interface WritingRecordSnapshot {
  record: WritingRecord | null;
  tracking: boolean;
}

/** The Beat Writer's hooks: one session per opening of a card. */
export interface BeatWriterRecordHooks {
  start(beatKey: string): void;
  key(name: string): void;
  paste(length: number): void;
  end(): void;
}

/** The Manuscript's hooks: one session per stay in Edit mode. */
export interface ManuscriptRecordHooks {
  start(): void;
  keydown(key: string): void;
  paste(length: number): void;
  finish(): void;
}

/** Development entries are written this often while tracking is on. */
export const DEV_TICK_MS = 120_000;

const isPlainObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

export class WritingRecordStore {
  private record: WritingRecord | null = null;
  private tracking = false;
  private namespace = "";
  private queue: Promise<void> = Promise.resolve();
  /** Bumped whenever the queue is reset: steps queued before then do nothing. */
  private generation = 0;
  private readonly open = new Set<WritingSurface>();
  private readonly tracker: WritingSessionTracker;
  private readonly counter = new DevCounter();
  private lastTotals: ProgressTotals | null = null;
  private timer: ReturnType<typeof setInterval> | null = null;
  private readonly listeners = new Set<() => void>();
  private snapshot: WritingRecordSnapshot = { record: null, tracking: false };
  private readonly now: () => number;
  /** Watches the page for progress totals before each development entry. */
  private readonly beforeTick = new Set<() => void>();

  /** Where finished sessions' per-card seconds go, once the page names a place for them. */
  private cardSeconds: ((seconds: Record<string, number>) => void) | null = null;

  constructor(private readonly deps: WritingRecordDeps) {
    this.now = deps.now ?? Date.now;
    this.tracker = new WritingSessionTracker(this.now);
  }
  /** Sends each finished Beat Writer session's per-card seconds to `sink`; answers the function that stops it. */
  sendCardSecondsTo(sink: (seconds: Record<string, number>) => void): () => void {
    this.cardSeconds = sink;
    return () => {
      if (this.cardSeconds === sink) this.cardSeconds = null;
    };
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  get(): WritingRecordSnapshot {
    return this.snapshot;
  }

  /** Settles when every append asked for so far has run. */
  idle(): Promise<void> {
    return this.queue;
  }

  /** The namespace the mirror is written under (the page follows Save As with it). */
  setNamespace(namespace: string): void {
    this.namespace = namespace;
  }

  // ---- the project file -----------------------------------------------------

  /** The owner of the project keys `writingRecord` and `trackWritingRecord`. */
  owner(): ProjectKeyOwner {
    return {
      owner: "writing record",
      keys: ["writingRecord", "trackWritingRecord"],
      receive: (values, context) => this.receive(values, context),
      // The record goes out exactly as it was read or appended: its entries are hashed as stored.
      read: () => ({ writingRecord: this.record, trackWritingRecord: this.tracking }),
      reset: () => this.reset(),
    };
  }

  /** A project put on the page: a new one (its record started when asked for), or one read with its record as it stands. */
  receive(values: { writingRecord?: unknown; trackWritingRecord?: unknown }, context: Pick<HandBackContext, "namespace" | "record">): void {
    this.clear();
    this.namespace = context.namespace;
    // A new project is handed its starting values alone; a read project always has its boards.
    const isNew = !Array.isArray(context.record.planners);
    if (isNew) {
      if (values.trackWritingRecord === true) {
        this.record = newWritingRecord(this.now());
        this.tracking = true;
        this.queueRecordEntry("mark", { event: "tracking-on" });
      }
    } else {
      this.record = isPlainObject(values.writingRecord) ? (values.writingRecord as unknown as WritingRecord) : null;
      this.tracking = values.trackWritingRecord === true;
      this.adoptRecordMirror(context.namespace, this.record);
    }
    this.followTracking();
    this.publish();
  }

  /** Takes the mirror when it is a verified continuation of the file's record; else writes the file's record to it. */
  adoptRecordMirror(namespace: string, fileRecord: WritingRecord | null): Promise<void> {
    if (namespace === "") return this.queue;
    return this.enqueue(async () => {
      const mirror = await this.deps.mirror.read(namespace).catch(() => null);
      const step = await adoptionStep(fileRecord, mirror ?? null);
      // A slow read for a project that has since gone changes nothing.
      if (namespace !== this.namespace) return;
      if (step === "mirror") {
        this.record = mirror as WritingRecord;
        this.publish();
      } else if (step === "write-file" && fileRecord) {
        await this.deps.mirror.write(namespace, fileRecord).catch(() => undefined);
      }
    });
  }

  private reset(): void {
    this.clear();
    this.publish();
  }

  private clear(): void {
    this.generation++;
    this.queue = Promise.resolve();
    this.record = null;
    this.tracking = false;
    this.namespace = "";
    this.counter.clear();
    this.lastTotals = null;
    this.followTracking();
  }

  // ---- appends -------------------------------------------------------------

  /** Appends one entry behind every earlier one, then mirrors the record. */
  queueRecordEntry(type: RecordEntryType, payload: Record<string, unknown>): Promise<void> {
    return this.enqueue(async () => {
      const next = await appendRecordEntry(this.record ?? newWritingRecord(this.now()), type, payload, this.now());
      this.record = next;
      this.publish();
      const ns = this.namespace;
      if (ns !== "") await this.deps.mirror.write(ns, next).catch(() => undefined);
    });
  }

  private enqueue(step: () => Promise<void>): Promise<void> {
    const generation = this.generation;
    // A failed step (hashing unavailable) is dropped; the queue goes on.
    this.queue = this.queue.then(() => (generation === this.generation ? step() : undefined)).catch(() => undefined);
    return this.queue;
  }

  // ---- the switch ----------------------------------------------------------

  /** The tracking switch: a running session ends (kept while tracking was on) and a new one starts under the new setting. */
  setRecordTracking(on: boolean): void {
    if (on === this.tracking) return;
    const running = [...this.open];
    for (const surface of running) this.finish(surface);
    if (on && !this.record) this.record = newWritingRecord(this.now());
    this.tracking = on;
    // Progress made while off is not counted: the first look after this sets the baseline again.
    this.lastTotals = null;
    // The "tracking-off" mark is written although tracking has just gone off.
    this.queueRecordEntry("mark", { event: on ? "tracking-on" : "tracking-off" });
    for (const surface of running) this.tracker.startWritingSession(on, surface);
    this.followTracking();
    this.deps.markUnsaved?.();
    this.publish();
  }

  // ---- writing sessions ----------------------------------------------------

  /** The Beat Writer's hooks. */
  readonly beatWriter: BeatWriterRecordHooks = {
    start: (beatKey) => {
      this.open.add("beat-writer");
      this.tracker.startWritingSession(this.tracking, "beat-writer");
      this.tracker.setSessionCard(beatKey, "beat-writer");
    },
    key: (name) => this.tracker.noteWritingKey(name, "beat-writer"),
    paste: (length) => this.tracker.noteWritingPaste(length, "beat-writer"),
    end: () => {
      this.open.delete("beat-writer");
      this.finish("beat-writer");
      this.tracker.setSessionCard(null, "beat-writer");
    },
  };

  /** The Manuscript's hooks (Edit mode). */
  readonly manuscript: ManuscriptRecordHooks = {
    start: () => {
      this.open.add("manuscript");
      this.tracker.startWritingSession(this.tracking, "manuscript");
    },
    keydown: (key) => this.tracker.noteWritingKey(key, "manuscript"),
    paste: (length) => this.tracker.noteWritingPaste(length, "manuscript"),
    finish: () => {
      this.open.delete("manuscript");
      this.finish("manuscript");
    },
  };

  private finish(surface: WritingSurface): void {
    const payload = this.tracker.finishWritingSession(surface);
    if (!payload) return;
    if (surface === "beat-writer") {
      const seconds = this.tracker.takeCardActiveSeconds();
      if (Object.keys(seconds).length > 0) (this.cardSeconds ?? this.deps.onCardSeconds)?.(seconds);
    }
    if (this.tracking) this.queueRecordEntry("session", { ...payload });
  }

  // ---- development activity ------------------------------------------------

  /** Counts one change (of a kind, or a board edit) while tracking is on and no writing session runs. */
  noteDevChange(kind?: DevKind): void {
    if (!this.tracking || this.tracker.writingSessionActive()) return;
    this.counter.count(kind);
  }

  /** The page's look at the three progress totals; the first look after an open only sets the baseline. */
  watchProgress(totals: ProgressTotals): void {
    const rises = progressRises(this.lastTotals, totals);
    this.lastTotals = totals;
    for (const [kind, n] of rises) for (let i = 0; i < n; i++) this.noteDevChange(kind);
  }

  /** Runs `look` before every development entry, so changes since the page's last look are counted. */
  lookBeforeTick(look: () => void): () => void {
    this.beforeTick.add(look);
    return () => void this.beforeTick.delete(look);
  }

  private tick(): void {
    for (const look of this.beforeTick) look();
    const payload = this.counter.take();
    if (payload) this.queueRecordEntry("dev", { ...payload });
  }

  /** The timer runs while tracking is on and starts from zero each time it comes on. */
  private followTracking(): void {
    if (this.tracking && this.timer === null) this.timer = setInterval(() => this.tick(), DEV_TICK_MS);
    else if (!this.tracking && this.timer !== null) {
      clearInterval(this.timer);
      this.timer = null;
    }
  }

  /** Stops the timer (the page goes away). */
  stop(): void {
    if (this.timer !== null) clearInterval(this.timer);
    this.timer = null;
  }

  private publish(): void {
    if (this.snapshot.record === this.record && this.snapshot.tracking === this.tracking) return;
    this.snapshot = { record: this.record, tracking: this.tracking };
    for (const l of [...this.listeners]) l();
  }
}
