// The Days tab's groups: every checked card under Before Day 1, its day, the
// flashbacks, the flash forwards or No day yet.

import { dateText, timeOfDayLabel, type InferredDays } from "../../storydays/model";
import type { CheckedCard } from "./checkedCards";

export interface DayRow {
  key: string;
  uid: string;
  slot: number;
  stack: number | null;
  where: string;
  title: string;
  zone: { name: string; color: string } | null;
  value: string;
}

export interface DayGroup {
  key: string;
  label: string;
  rows: DayRow[];
}

/** The day groups in their order; empty groups are left out. */
export function dayGroups(cards: readonly CheckedCard[], inferred: InferredDays): DayGroup[] {
  const before: DayRow[] = [];
  const byDay = new Map<number, DayRow[]>();
  const flashbacks: DayRow[] = [];
  const flashForwards: DayRow[] = [];
  const none: DayRow[] = [];
  for (const c of cards) {
    const info = inferred.get(c.uid);
    if (!info) continue;
    const row = (value: string): DayRow => ({
      key: c.uid,
      uid: c.uid,
      slot: c.slot,
      stack: c.stack,
      where: c.label,
      title: c.title,
      zone: c.zone ? { name: c.zone.name, color: c.zone.color } : null,
      value,
    });
    const tod = timeOfDayLabel(info.tod) ?? "";
    if (info.flashback || info.flashForward) (info.flashback ? flashbacks : flashForwards).push(row(dateText(c.date) || "No date yet"));
    else if (info.before) before.push(row(dateText(c.date)));
    else if (info.day !== null) {
      const list = byDay.get(info.day);
      if (list) list.push(row(tod));
      else byDay.set(info.day, [row(tod)]);
    } else none.push(row(tod));
  }
  const groups: DayGroup[] = [{ key: "before", label: "Before Day 1", rows: before }];
  for (const day of [...byDay.keys()].sort((a, b) => a - b))
    groups.push({ key: `day-${day}`, label: `Day ${day}`, rows: byDay.get(day) ?? [] });
  groups.push(
    { key: "flashbacks", label: "Flashbacks", rows: flashbacks },
    { key: "flashforwards", label: "Flash forwards", rows: flashForwards },
    { key: "none", label: "No day yet", rows: none },
  );
  return groups.filter((g) => g.rows.length > 0);
}
