// One page's sprint timer: work, check-in and break, optionally chained, on
// an injected clock so it runs the same in tests as on the page. The page
// feeds it the board's word total; it calls out for chimes and for the
// schedule's log of finished sprints.

import { beginCount, endCount, NO_WORDS, readBoard, wordsCounted, type BoardWords } from "./boardWords";
import { averageWpm, checkinWords, wordsPerMinute } from "./checkin";
import { BREAK_RANGE, CHAIN_RANGE, modeOf, WORK_RANGE, type SprintModeId } from "./modes";
import { SPRINT_QUOTES, type SprintQuote } from "./quotes";

export type SprintPhase = "idle" | "work" | "checkin" | "break";
export type Chime = "start" | "end" | "goal";

export interface SprintLogEntry {
  readonly num: number;
  readonly mode: string;
  readonly workSec: number;
  readonly words: number | null;
  readonly wpm: number | null;
}

export interface SprintClock {
  /** Milliseconds, as Date.now. */
  now(): number;
  /** Calls `fn` every `ms` until the returned stop is called. */
  every(ms: number, fn: () => void): () => void;
}

export interface SprintPorts {
  chime(kind: Chime): void;
  /** A finished sprint of at least a minute, under its local day. */
  report(day: string, sprint: { workSec: number; words: number | null }): void;
  /** A number in [0, 1), for the quotation. */
  random(): number;
}

export interface SprintState {
  readonly phase: SprintPhase;
  readonly paused: boolean;
  readonly mode: SprintModeId;
  readonly workMin: number;
  readonly breakMin: number;
  readonly secondsLeft: number;
  readonly totalSeconds: number;
  readonly locked: boolean;
  readonly goalWords: number | null;
  readonly chainTotal: number;
  readonly chainDone: number;
  readonly streak: number;
  readonly wordsToday: number;
  readonly sprintLog: readonly SprintLogEntry[];
  readonly quote: SprintQuote;
  readonly checkinText: string;
  /** Words written in this sprint on the board being counted. */
  readonly sprintWords: number;
  /** The goal was reached in this work phase. */
  readonly goalReached: boolean;
  readonly avgWpm: number | null;
}

const clamp = (n: number, { min, max }: { min: number; max: number }) => Math.min(max, Math.max(min, Math.round(n)));

/** The local date key "YYYY-MM-DD" of a moment. */
export function localDayOf(ms: number): string {
  const t = new Date(ms);
  const p = (n: number) => String(n).padStart(2, "0");
  return `${t.getFullYear()}-${p(t.getMonth() + 1)}-${p(t.getDate())}`;
}

export class SprintTimer {
  private state: SprintState;
  private words: BoardWords = NO_WORDS;
  private stopTick: (() => void) | null = null;
  private startedAt = 0;
  private sprintNum = 0;
  private reported = 0;
  private readonly listeners = new Set<() => void>();

  constructor(
    private readonly clock: SprintClock,
    private readonly ports: SprintPorts,
  ) {
    this.state = {
      phase: "idle",
      paused: false,
      mode: "standard",
      workMin: 25,
      breakMin: 5,
      secondsLeft: 1500,
      totalSeconds: 1500,
      locked: false,
      goalWords: null,
      chainTotal: 1,
      chainDone: 0,
      streak: 0,
      wordsToday: 0,
      sprintLog: [],
      quote: this.pickQuote(),
      checkinText: "",
      sprintWords: 0,
      goalReached: false,
      avgWpm: null,
    };
  }

  get(): SprintState {
    return this.state;
  }

  subscribe(fn: () => void): () => void {
    this.listeners.add(fn);
    return () => void this.listeners.delete(fn);
  }

  /** A sprint or its break is under way (the check-in counts). */
  running(): boolean {
    return this.state.phase !== "idle";
  }

  setMode(id: SprintModeId): void {
    if (this.running()) return;
    const m = modeOf(id);
    if (m.workMin === null || m.breakMin === null) return this.set({ mode: m.id });
    this.set({ mode: m.id, workMin: m.workMin, breakMin: m.breakMin, ...this.countdown(m.workMin) });
  }

  setWorkMin(min: number): void {
    if (this.running() || !Number.isFinite(min)) return;
    const workMin = clamp(min, WORK_RANGE);
    this.set({ workMin, ...this.countdown(workMin) });
  }

  setBreakMin(min: number): void {
    if (this.running() || !Number.isFinite(min)) return;
    this.set({ breakMin: clamp(min, BREAK_RANGE) });
  }

  setLocked(locked: boolean): void {
    if (!this.running()) this.set({ locked });
  }

  setGoalWords(goal: number | null): void {
    if (this.running()) return;
    this.set({ goalWords: goal !== null && Number.isFinite(goal) && goal > 0 ? Math.round(goal) : null });
  }

  setChainTotal(n: number): void {
    if (!this.running() && Number.isFinite(n)) this.set({ chainTotal: clamp(n, CHAIN_RANGE) });
  }

  setCheckinText(checkinText: string): void {
    this.set({ checkinText });
  }

  /** Sets up a custom sprint of `minutes` with a goal, when none is running. */
  prepare(minutes: number, goal: number | null): void {
    if (this.running()) return;
    this.setMode("custom");
    this.setWorkMin(minutes);
    this.setGoalWords(goal);
  }

  start(): void {
    if (this.state.phase === "work" || this.state.phase === "checkin") return;
    this.sprintNum += 1;
    this.startedAt = this.clock.now();
    // A new work phase, from idle or a break, counts from the board as it stands.
    this.words = beginCount(this.words);
    this.set({
      phase: "work",
      paused: false,
      ...this.countdown(this.state.workMin),
      goalReached: false,
      sprintWords: wordsCounted(this.words),
    });
    this.ports.chime("start");
    this.tick();
  }

  pauseResume(): void {
    const { phase, paused } = this.state;
    if (phase !== "work" && phase !== "break") return;
    if (paused) this.tick();
    else this.halt();
    this.set({ paused: !paused });
  }

  /** Ends the sprint or break; not while a locked sprint is at work. */
  stop(): void {
    if (this.state.locked && this.state.phase === "work") return;
    this.toIdle();
  }

  abandon(): void {
    if (this.state.locked && this.state.phase === "work") return;
    this.set({ streak: 0 });
    this.toIdle();
  }

  submitCheckin(): void {
    if (this.state.phase === "checkin") this.checkin(checkinWords(this.state.checkinText));
  }

  skipCheckin(): void {
    if (this.state.phase === "checkin") this.checkin(null);
  }

  /** A reading of the counted board's word total; another board (or project) starts a new baseline. */
  observeBoard(key: string, total: number): void {
    this.words = readBoard(this.words, key, total);
    const sprintWords = wordsCounted(this.words);
    const { phase, goalWords, goalReached } = this.state;
    const reached = phase === "work" && goalWords !== null && !goalReached && sprintWords >= goalWords;
    if (reached) this.ports.chime("goal");
    if (sprintWords !== this.state.sprintWords || reached) this.set({ sprintWords, goalReached: goalReached || reached });
  }

  /** Leaving the page: the ticking stops. */
  dispose(): void {
    this.halt();
  }

  private checkin(words: number | null): void {
    const workSec = Math.round((this.clock.now() - this.startedAt) / 1000);
    const entry: SprintLogEntry = {
      num: this.sprintNum,
      mode: modeOf(this.state.mode).label,
      workSec,
      words,
      wpm: wordsPerMinute(words, workSec),
    };
    const sprintLog = [...this.state.sprintLog, entry];
    const breakSec = this.state.breakMin * 60;
    this.set({
      sprintLog,
      avgWpm: averageWpm(sprintLog.map((e) => e.wpm)),
      wordsToday: this.state.wordsToday + (words ?? 0),
      streak: this.state.streak + 1,
      chainDone: this.state.chainDone + 1,
      quote: this.pickQuote(),
      phase: "break",
      paused: false,
      secondsLeft: breakSec,
      totalSeconds: breakSec,
    });
    this.reportNew();
    this.tick();
  }

  private reportNew(): void {
    const log = this.state.sprintLog;
    if (log.length < this.reported) this.reported = 0;
    const day = localDayOf(this.clock.now());
    for (const e of log.slice(this.reported)) if (e.workSec >= 60) this.ports.report(day, { workSec: e.workSec, words: e.words });
    this.reported = log.length;
  }

  private onTick(): void {
    const secondsLeft = Math.max(0, this.state.secondsLeft - 1);
    this.set({ secondsLeft });
    if (secondsLeft > 0) return;
    this.halt();
    if (this.state.phase === "work") {
      this.set({ phase: "checkin", checkinText: "" });
      this.ports.chime("end");
    } else if (this.state.phase === "break") {
      if (this.state.chainDone < this.state.chainTotal) this.start();
      else this.toIdle();
    }
  }

  private toIdle(): void {
    this.halt();
    this.words = endCount(this.words);
    this.set({ phase: "idle", paused: false, chainDone: 0, ...this.countdown(this.state.workMin), sprintWords: 0, goalReached: false });
  }

  private tick(): void {
    this.halt();
    this.stopTick = this.clock.every(1000, () => this.onTick());
  }

  private halt(): void {
    this.stopTick?.();
    this.stopTick = null;
  }

  private countdown(workMin: number) {
    return { secondsLeft: workMin * 60, totalSeconds: workMin * 60 };
  }

  private pickQuote(): SprintQuote {
    const i = Math.floor(this.ports.random() * SPRINT_QUOTES.length);
    return SPRINT_QUOTES[Math.min(SPRINT_QUOTES.length - 1, Math.max(0, i))];
  }

  private set(patch: Partial<SprintState>): void {
    this.state = { ...this.state, ...patch };
    for (const fn of [...this.listeners]) fn();
  }
}
