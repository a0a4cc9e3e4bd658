// The plan context packed for another window and rebuilt there.

import { writtenOn } from "./histories";
import type { PlanContext } from "./planContext";
import type { Schedule } from "./scheduleRecord";
import { scheduleWeekReview } from "./weekReview";
import { dayOf } from "./days";

type Functions = "schedule" | "wordsToday" | "wordsOn" | "weekReview" | "reviseSizeOf";

/** What crosses to the other window: plain data only, with today's words of every book. */
export type PlanSnapshot = Omit<PlanContext, Functions> & { wordsTodayByKey: Record<string, number> };

/** The plan context without its functions and schedule, plus today's words by book key. */
export function snapshotOfPlan(ctx: PlanContext): PlanSnapshot {
  const { schedule: _s, wordsToday, wordsOn: _w, weekReview: _r, reviseSizeOf: _z, ...rest } = ctx;
  const wordsTodayByKey: Record<string, number> = {};
  for (const p of ctx.projects) for (const b of p.books) wordsTodayByKey[b.id] = wordsToday(b.id);
  return { ...rest, wordsTodayByKey };
}

/** The plan context rebuilt from a snapshot and the mirrored schedule. */
export function planFromSnapshot(snap: PlanSnapshot, schedule: Schedule, reviseSizeOf: PlanContext["reviseSizeOf"]): PlanContext {
  const { wordsTodayByKey, ...rest } = snap;
  const histories = new Map<string, Record<string, number>>();
  for (const p of snap.projects) for (const b of p.books) histories.set(b.id, b.history);
  const wordsToday = (key: string) => wordsTodayByKey[key] ?? 0;
  const wordsOn = (key: string, day: string) => {
    if (day === snap.today) return wordsToday(key);
    const h = histories.get(key);
    return h ? Math.max(0, writtenOn([h], day) - (snap.brought[key]?.[day] ?? 0)) : 0;
  };
  const onStage = snap.projects.flatMap((p) => p.books.filter((b) => !b.backstage).map((b) => b.id));
  return {
    ...rest,
    schedule,
    wordsToday,
    wordsOn,
    reviseSizeOf,
    weekReview: (monday) =>
      scheduleWeekReview(
        schedule,
        monday,
        (d) => onStage.reduce((sum, key) => sum + wordsOn(key, d), 0),
        (ms) => dayOf(new Date(ms)),
      ),
  };
}
