// How the timeline's cards and zone headers read.

import { dateFields, isStoryDayValue, storyDayLabel } from "../../../clinic/arcs/storydays/model";
import { parseTimeCraft } from "../../../planner/specialcards/model";

const WEEKDAYS = ["Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"];
const MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"];

/** A card's title, or "Scene " and its board number. */
export function itemTitle(title: unknown, boardNumber: string): string {
  const t = typeof title === "string" ? title.trim() : "";
  return t !== "" ? t : `Scene ${boardNumber}`;
}

/** A story date as the timeline shows it: "Day 3", "Before Day 1", "Tuesday 5 March 2024", or "" for none. */
export function storyDateText(value: string | null | undefined): string {
  if (typeof value !== "string" || value.trim() === "") return "";
  const v = value.trim();
  if (isStoryDayValue(v)) return storyDayLabel(v) ?? "";
  const f = dateFields(v);
  if (!f) return "";
  const d = new Date(Date.UTC(2000, f.month - 1, f.day));
  // The full year set on its own, so years below 100 stay as written.
  d.setUTCFullYear(f.year);
  const year = f.year < 0 ? `-${String(-f.year).padStart(4, "0")}` : String(f.year).padStart(4, "0");
  return `${WEEKDAYS[d.getUTCDay()]} ${f.day} ${MONTHS[f.month - 1]} ${year}`;
}

/** A Time Craft card's span from its note: "from → to" (each shown as a date where it is one). */
export function timeCraftSpan(note: unknown): string {
  if (typeof note !== "string") return "";
  const { from, to } = parseTimeCraft(note);
  const shown = (t: string) => storyDateText(t) || t.trim();
  const a = shown(from);
  const b = shown(to);
  if (a === "" && b === "") return "";
  return `${a} → ${b}`.trim();
}

/** An item's detail: the story day's text and the date, joined by " · " (one when they say the same). */
export function itemDetail(dayText: string | null | undefined, date: string): string {
  const parts = [dayText?.trim() ?? "", date].filter((p) => p !== "");
  if (parts.length === 2 && parts[0] === parts[1]) parts.pop();
  return parts.join(" · ");
}

/** The story days of a zone's items: "Day 4" or "Days 2 to 5"; null for none, or when it is the zone's own name. */
export function zoneDaysText(days: readonly (number | null | undefined)[], zoneName: string): string | null {
  const known = days.filter((d): d is number => typeof d === "number" && Number.isFinite(d));
  if (known.length === 0) return null;
  const first = known.reduce((a, b) => Math.min(a, b));
  const last = known.reduce((a, b) => Math.max(a, b));
  const text = first === last ? `Day ${first}` : `Days ${first} to ${last}`;
  return text === zoneName.trim() ? null : text;
}
