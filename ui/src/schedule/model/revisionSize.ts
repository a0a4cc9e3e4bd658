// How long a revision of one card should take, by its line-editing flags or its open notes and gaps.

/** Minutes an open note of each action takes to deal with. */
export const NOTE_ACTION_MINUTES: Readonly<Record<string, number>> = {
  research: 30,
  fix: 20,
  rewrite: 45,
  name: 10,
  continuity: 15,
  cut: 10,
};

export interface RevisionWork {
  /** Line-editing flags left, or null when Line Editing does not read the card. */
  flags?: number | null;
  /** The actions of the card's open notes. */
  notes?: readonly (string | null)[];
  gaps?: number;
}

function rounded(x: number): number {
  return Math.min(600, Math.max(15, 5 * Math.round(x / 5)));
}

function plural(n: number, one: string, many: string): string {
  return `${n} ${n === 1 ? one : many}`;
}

/** The minutes and the line that explains them. */
export function revisionSize(measure: "notes" | "flags", work: RevisionWork): { minutes: number; line: string } {
  if (measure === "flags") {
    const flags = work.flags;
    if (flags === null || flags === undefined) return { minutes: 45, line: "Line Editing does not read this card, so the usual time" };
    if (flags === 0) return { minutes: 15, line: "No line-editing flags left, so a quick read" };
    return { minutes: rounded(2 * flags), line: `${plural(flags, "line-editing flag", "line-editing flags")} left` };
  }
  const notes = work.notes ?? [];
  const gaps = work.gaps ?? 0;
  if (notes.length === 0 && gaps === 0) return { minutes: 45, line: "No open notes or gaps on it, so the usual time" };
  const minutes = notes.reduce((sum, a) => sum + (NOTE_ACTION_MINUTES[a ?? ""] ?? 20), 0) + 10 * gaps;
  const parts: string[] = [];
  if (notes.length > 0) parts.push(plural(notes.length, "open note", "open notes"));
  if (gaps > 0) parts.push(plural(gaps, "gap", "gaps"));
  return { minutes: rounded(minutes), line: `${parts.join(" and ")} left` };
}
