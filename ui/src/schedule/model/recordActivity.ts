// A project's day of work measured against its morning: each day's first
// look takes a mark, and every later look of the day recomputes the day's
// words, status moves, finished tasks, paid plants and structure against it.

import type { Activity, ActivityChange, ActivityDay, ActivityMark, Schedule } from "./scheduleRecord";

/** A card as the planner reports it. */
export interface ActivityCard {
  uid: string;
  board: string;
  title: string;
  words: number;
  status: string | null;
  /** The book key of its board. */
  book: string;
}

export interface ActivityNote {
  id: string;
  task: boolean;
  done: boolean;
  text: string;
}

export interface ActivityArc {
  id: string;
  kind: "sq" | "pp" | "kn";
  status: string;
  name: string;
}

/** A card that appears with this many words was brought in (pasted or imported), not written. */
export const BROUGHT_IN_WORDS = 500;

function takeMark(day: string, cards: readonly ActivityCard[], notes: readonly ActivityNote[], arcs: readonly ActivityArc[]): ActivityMark {
  const marked: ActivityMark["cards"] = {};
  cards.forEach((c, i) => (marked[c.uid] = { w: c.words, s: c.status, o: i, t: c.title.slice(0, 200) }));
  const arcStatus: Record<string, string> = {};
  for (const a of arcs) arcStatus[a.id] = a.status;
  return { day, cards: marked, done: notes.filter((n) => n.done).map((n) => n.id), arcs: arcStatus };
}

/** The indices of a longest strictly increasing run of `xs` (a subsequence, not necessarily contiguous). */
function longestIncreasing(xs: readonly number[]): Set<number> {
  const tails: number[] = [];
  const prev = new Array<number>(xs.length).fill(-1);
  for (let i = 0; i < xs.length; i++) {
    let lo = 0;
    let hi = tails.length;
    while (lo < hi) {
      const mid = (lo + hi) >> 1;
      if (xs[tails[mid]] < xs[i]) lo = mid + 1;
      else hi = mid;
    }
    if (lo > 0) prev[i] = tails[lo - 1];
    tails[lo] = i;
  }
  const keep = new Set<number>();
  for (let k = tails.length ? tails[tails.length - 1] : -1; k >= 0; k = prev[k]) keep.add(k);
  return keep;
}

/** The day's entry from its morning mark and the cards, notes and arcs as they stand. */
export function dayEntry(
  mark: ActivityMark,
  cards: readonly ActivityCard[],
  notes: readonly ActivityNote[],
  arcs: readonly ActivityArc[],
): ActivityDay {
  const hasCards = Object.keys(mark.cards).length > 0;
  const brought: Record<string, number> = {};
  const changes: ActivityChange[] = [];
  const added: string[] = [];
  let words = 0;
  for (const c of cards) {
    const before = mark.cards[c.uid];
    if (hasCards && !before && c.words >= BROUGHT_IN_WORDS) {
      brought[c.book] = (brought[c.book] ?? 0) + c.words;
      continue;
    }
    if (hasCards && !before) added.push(c.title);
    const delta = c.words - (before?.w ?? 0);
    const moved = before !== undefined && before.s !== c.status;
    if (delta === 0 && !moved) continue;
    words += delta;
    const ch: ActivityChange = { uid: c.uid, board: c.board, title: c.title, delta };
    if (moved) {
      ch.from = before.s;
      ch.to = c.status;
    }
    changes.push(ch);
  }
  changes.sort((a, b) => Math.abs(b.delta) - Math.abs(a.delta));
  const doneBefore = new Set(mark.done);
  const entry: ActivityDay = {
    words,
    changes,
    tasksDone: notes.filter((n) => n.task && n.done && !doneBefore.has(n.id)).map((n) => n.text),
    plantsPaid: arcs
      .filter((a) => a.kind === "pp" && a.status === "paid-off" && mark.arcs[a.id] !== undefined && mark.arcs[a.id] !== "paid-off")
      .map((a) => a.name),
    questionsAnswered: arcs
      .filter((a) => a.kind === "sq" && a.status === "answered" && mark.arcs[a.id] !== undefined && mark.arcs[a.id] !== "answered")
      .map((a) => a.name),
  };
  if (Object.keys(brought).length > 0) entry.broughtIn = brought;
  if (hasCards) {
    const present = new Set(cards.map((c) => c.uid));
    const cut = Object.entries(mark.cards)
      .filter(([uid]) => !present.has(uid))
      .map(([, m]) => m.t ?? "a scene");
    const both = cards.filter((c) => mark.cards[c.uid]);
    let moved: string[] = [];
    if (both.every((c) => mark.cards[c.uid].o !== undefined)) {
      const keep = longestIncreasing(both.map((c) => mark.cards[c.uid].o!));
      moved = both.filter((_, i) => !keep.has(i)).map((c) => c.title);
    }
    const hadArcs = Object.keys(mark.arcs).length > 0 || arcs.length > 0;
    const newArcs = hadArcs ? arcs.filter((a) => mark.arcs[a.id] === undefined).map((a) => a.name) : [];
    if (added.length + cut.length + moved.length + newArcs.length > 0) entry.structure = { added, cut, moved, newArcs };
  }
  return entry;
}

/** Records a look at the project's cards on `day`; nothing without a project id or cards. */
export function recordActivity(
  s: Schedule,
  projectId: string,
  name: string,
  day: string,
  cards: readonly ActivityCard[],
  notes: readonly ActivityNote[],
  arcs: readonly ActivityArc[],
): Schedule {
  if (!projectId || cards.length === 0) return s;
  const a: Activity = s.activity[projectId] ?? { name, mark: null, days: {} };
  const days = { ...a.days };
  let mark = a.mark;
  if (mark && mark.day < day) {
    days[mark.day] = dayEntry(mark, cards, notes, arcs);
    mark = null;
  }
  if (mark && mark.day === day) days[day] = dayEntry(mark, cards, notes, arcs);
  else mark = takeMark(day, cards, notes, arcs);
  return { ...s, activity: { ...s.activity, [projectId]: { name, mark, days } } };
}
