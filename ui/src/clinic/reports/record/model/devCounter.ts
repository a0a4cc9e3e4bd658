// Development activity between writing sessions: changes counted while
// tracking is on and no prose editor runs, turned into a "dev" entry every
// two minutes.

/** The change kinds a "dev" entry names. */
export type DevKind = "plant-paid" | "question-answered" | "relationship-linked";

/** The seconds one "dev" entry stands for. */
export const DEV_PERIOD_SEC = 120;

/** The counts waiting for the next "dev" entry. */
export class DevCounter {
  private total = 0;
  private kinds: Partial<Record<DevKind, number>> = {};

  /** One change, of a kind or of none (a board edit). */
  count(kind?: DevKind, n = 1): void {
    if (n <= 0) return;
    this.total += n;
    if (kind) this.kinds[kind] = (this.kinds[kind] ?? 0) + n;
  }

  pending(): number {
    return this.total;
  }

  /** The "dev" payload of what was counted, and the counts back to zero; null when nothing was counted. */
  take(): { activeSec: number; changes: number; kinds: Partial<Record<DevKind, number>> } | null {
    if (this.total <= 0) return null;
    const payload = { activeSec: DEV_PERIOD_SEC, changes: this.total, kinds: this.kinds };
    this.total = 0;
    this.kinds = {};
    return payload;
  }

  clear(): void {
    this.total = 0;
    this.kinds = {};
  }
}

/** The three totals the planner watches. */
export interface ProgressTotals {
  paidPlants: number;
  answeredQuestions: number;
  matrixLinks: number;
}

/** The rises since the last look, by kind; the first look (`last` null) only sets the baseline. */
export function progressRises(last: ProgressTotals | null, now: ProgressTotals): [DevKind, number][] {
  if (!last) return [];
  const out: [DevKind, number][] = [];
  const rise = (kind: DevKind, a: number, b: number) => {
    if (b > a) out.push([kind, b - a]);
  };
  rise("plant-paid", last.paidPlants, now.paidPlants);
  rise("question-answered", last.answeredQuestions, now.answeredQuestions);
  rise("relationship-linked", last.matrixLinks, now.matrixLinks);
  return out;
}

/** The three totals from the project's plant list, question list and Matrix state. */
export function progressTotals(plants: unknown, questions: unknown, matrix: unknown): ProgressTotals {
  const withStatus = (list: unknown, status: string) =>
    Array.isArray(list)
      ? list.filter((x) => typeof x === "object" && x !== null && (x as { status?: unknown }).status === status).length
      : 0;
  const links = typeof matrix === "object" && matrix !== null ? (matrix as { links?: unknown }).links : undefined;
  return {
    paidPlants: withStatus(plants, "paid-off"),
    answeredQuestions: withStatus(questions, "answered"),
    matrixLinks: Array.isArray(links) ? links.length : 0,
  };
}
