// The open project's story debt over time, from the counts taken on each save.

import { addDays, shortDate, type DebtCounts } from "../../model";

export interface DebtFigures {
  latest: DebtCounts & { total: number; day: string };
  trend: string;
  weeks: { label: string; total: number }[];
}

const total = (c: DebtCounts): number => c.tasks + c.gaps + c.basics + c.plants + c.questions;

/** The latest count, its change since the count 28 days before it (or the first), and the last 8 weeks' totals. */
export function debtFigures(log: Readonly<Record<string, DebtCounts>> | undefined, today: string): DebtFigures | null {
  const days = Object.keys(log ?? {}).sort();
  if (!log || days.length === 0) return null;
  const lastDay = days[days.length - 1];
  const latest = { ...log[lastDay], total: total(log[lastDay]), day: lastDay };
  let trend = "the trend shows from the second day";
  if (days.length > 1) {
    const cut = addDays(lastDay, -28);
    const before = [...days].reverse().find((d) => d <= cut) ?? days[0];
    const change = latest.total - total(log[before]);
    trend = `${change <= 0 ? "down" : "up"} ${Math.abs(change)} since ${shortDate(before)}`;
  }
  const weeks: { label: string; total: number }[] = [];
  for (let w = 7; w >= 0; w--) {
    const end = addDays(today, -7 * w);
    const at = [...days].reverse().find((d) => d <= end);
    weeks.push({ label: shortDate(end), total: at ? total(log[at]) : 0 });
  }
  return { latest, trend, weeks };
}
