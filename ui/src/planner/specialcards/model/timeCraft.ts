// The Time Craft card keeps its sub-type, two dates and notes in the slot's
// note as four fields joined by U+001F; dates are year-month-day texts.

export const TIME_CRAFT_TYPES = ["Flashback", "Flash Forward", "Time Jump", "Retrospective Framing", "Timeframe"] as const;
export const TIMEFRAME = "Timeframe";

const SEP = "\u001f";
const ISO_DATE = /^(\d{4,})-(\d{2})-(\d{2})$/;
const MONTHS = ["Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"];
const WEEKDAYS = ["SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"];

/** A Time Craft note read into its fields; missing fields are empty. */
export interface TimeCraftNote {
  type: string;
  from: string;
  to: string;
  notes: string;
}

/** The fields of a stored Time Craft note. */
export function parseTimeCraft(note: string): TimeCraftNote {
  const [type = "", from = "", to = "", ...rest] = note.split(SEP);
  // A separator typed into the notes must not cut them short.
  return { type, from, to, notes: rest.join(SEP) };
}

/** The stored text of a Time Craft note. */
export function writeTimeCraft(n: TimeCraftNote): string {
  return [n.type, n.from, n.to, n.notes.split(SEP).join(" ")].join(SEP);
}

/** The note after choosing a sub-type: the dates stay only when the sub-type does. */
export function chooseTimeCraftType(n: TimeCraftNote, type: string): TimeCraftNote {
  return type === n.type ? n : { ...n, type, from: "", to: "" };
}

interface CalendarDay {
  year: number;
  month: number;
  day: number;
  weekday: number;
}

function calendarDay(iso: string): CalendarDay | null {
  const m = ISO_DATE.exec(iso);
  if (!m) return null;
  const year = Number(m[1]);
  const month = Number(m[2]);
  const day = Number(m[3]);
  const d = new Date(Date.UTC(2000, month - 1, day));
  d.setUTCFullYear(year);
  if (d.getUTCMonth() !== month - 1 || d.getUTCDate() !== day) return null;
  return { year, month, day, weekday: d.getUTCDay() };
}

/** The English ordinal suffix of a day of the month, in capitals. */
export function ordinalSuffix(day: number): string {
  if (day >= 4 && day <= 20) return "TH";
  return ["ST", "ND", "RD"][(day % 10) - 1] ?? "TH";
}

/** A date in British order with the short month, year padded to four digits ("4 Mar 2024"); "" when not a date. */
export function shortDate(iso: string): string {
  const c = calendarDay(iso);
  return c ? `${c.day} ${MONTHS[c.month - 1]} ${String(c.year).padStart(4, "0")}` : "";
}

/** The large date block of a detailed card, or null when the text is not a date. */
export function dateBlock(iso: string): { weekday: string; day: string; year: string } | null {
  const c = calendarDay(iso);
  if (!c) return null;
  return {
    weekday: WEEKDAYS[c.weekday],
    day: `${c.day}${ordinalSuffix(c.day)} ${MONTHS[c.month - 1].toUpperCase()}`,
    year: String(c.year).padStart(4, "0"),
  };
}

/** Which way a sub-type's chevrons point. */
export type ChevronWay = "left" | "out" | "in" | "right";

/** The chevron strip's direction for a sub-type. */
export function chevronWay(type: string): ChevronWay | null {
  switch (type) {
    case "Flashback":
    case "Retrospective Framing":
      return "left";
    case "Time Jump":
      return "out";
    case TIMEFRAME:
      return "in";
    case "Flash Forward":
      return "right";
    default:
      return null;
  }
}
