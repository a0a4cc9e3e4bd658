// What the open project still owes its reader and itself: the open plants and
// questions against the scenes left to write, and the day's count of open
// tasks, gaps and missing basics that the Schedule keeps as a log.

import type { DebtCounts } from "./scheduleRecord";

/** The open project's open threads against the scenes it has left. */
export interface PayDebt {
  plants: number;
  questions: number;
  scenesLeft: number;
  scenesTotal: number;
  /** Threads are open and few scenes, or a quarter of them or fewer, remain to close them. */
  pressing: boolean;
}

/** The statuses that close an arc: each kind's own, and dropped. */
const CLOSED = new Set(["answered", "paid-off", "resolved", "dropped"]);

/** The arcs of a list that are still open. */
export function openArcCount(list: readonly unknown[] | null | undefined): number {
  let n = 0;
  for (const arc of list ?? []) {
    if (arc && typeof arc === "object" && !CLOSED.has((arc as { status?: unknown }).status as string)) n++;
  }
  return n;
}

/** The threads still open against the project's writing cards, a card without words being a scene left. */
export function payDebtOf(plants: number, questions: number, cards: readonly { words: number }[]): PayDebt {
  const scenesTotal = cards.length;
  const scenesLeft = cards.filter((c) => c.words === 0).length;
  const open = plants > 0 || questions > 0;
  const pressing = open && (scenesLeft <= 5 || (scenesTotal > 0 && scenesLeft / scenesTotal <= 0.25));
  return { plants, questions, scenesLeft, scenesTotal, pressing };
}

/** What the debt log counts on a save. */
export interface DebtInput {
  /** Open notes off the stems: a gap, or a note with an action. */
  notes: readonly { gap: boolean; action: string | null }[];
  cast: readonly string[];
  /** The profile entry types a character has ("what", "need", "fear", …). */
  profileTypes(name: string): ReadonlySet<string>;
  places: readonly string[];
  /** The filled notebook fields of a place ("purpose", …). */
  placeFields(name: string): ReadonlySet<string>;
  plants: number;
  questions: number;
}

const BASICS = ["what", "need", "fear"] as const;

/** The places whose notebook has no Purpose filled in yet. */
export function placesWithoutPurpose(places: readonly string[], placeFields: (name: string) => ReadonlySet<string>): string[] {
  return places.filter((name) => !placeFields(name).has("purpose"));
}

/** The day's counts for `recordDebt`. */
export function debtCountsOf(input: DebtInput): DebtCounts {
  const tasks = input.notes.filter((n) => !n.gap && n.action !== null).length;
  const gaps = input.notes.filter((n) => n.gap).length;
  const characters = input.cast.filter((name) => {
    const types = input.profileTypes(name);
    return BASICS.some((b) => !types.has(b));
  }).length;
  const places = placesWithoutPurpose(input.places, input.placeFields).length;
  return { tasks, gaps, basics: characters + places, plants: input.plants, questions: input.questions };
}
