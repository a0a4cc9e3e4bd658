// The times of day a scene can be set at, in story order, and the time a
// clock reading falls in.

export type TimeOfDay = "dawn" | "morning" | "day" | "afternoon" | "dusk" | "evening" | "night";

export const TIMES_OF_DAY: readonly { id: TimeOfDay; label: string }[] = [
  { id: "dawn", label: "Dawn" },
  { id: "morning", label: "Morning" },
  { id: "day", label: "Midday" },
  { id: "afternoon", label: "Afternoon" },
  { id: "dusk", label: "Dusk" },
  { id: "evening", label: "Evening" },
  { id: "night", label: "Night" },
];

const DAYTIME: ReadonlySet<string> = new Set(["dawn", "morning", "day", "afternoon"]);
const NIGHT_TIME: ReadonlySet<string> = new Set(["evening", "night"]);

/** True for one of the time-of-day ids. */
export function isTimeOfDay(v: unknown): v is TimeOfDay {
  return typeof v === "string" && TIMES_OF_DAY.some((t) => t.id === v);
}

/** The label of a time of day, or null. */
export function timeOfDayLabel(id: string | null | undefined): string | null {
  return TIMES_OF_DAY.find((t) => t.id === id)?.label ?? null;
}

export function isDaytime(id: TimeOfDay | null): boolean {
  return id !== null && DAYTIME.has(id);
}

export function isNightTime(id: TimeOfDay | null): boolean {
  return id !== null && NIGHT_TIME.has(id);
}

/** The time of day of a clock reading "hh:mm". */
export function timeOfDayAt(clock: string): TimeOfDay {
  const hour = Number(clock.slice(0, 2));
  if (hour >= 5 && hour < 7) return "dawn";
  if (hour >= 7 && hour < 12) return "morning";
  if (hour >= 12 && hour < 17) return "afternoon";
  if (hour >= 17 && hour < 19) return "dusk";
  if (hour >= 19 && hour < 22) return "evening";
  return "night";
}
