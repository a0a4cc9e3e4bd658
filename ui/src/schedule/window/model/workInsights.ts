// What the writer's own record says about how they work, from the last eight
// weeks: when they write, how long their sessions run and which lengths suit
// them, how much of what they type stays, and the time spent building the
// story against drafting. Each finding needs enough to go on, else it is null.

/** One writing session of the record. */
export interface WorkSession {
  /** Start, in ms. */
  start: number;
  activeSec: number;
  /** What the session kept (inserts less deletes); only rates against each other are read, so any unit does. */
  net: number;
}

export interface WorkInput {
  /** False when the project keeps no writing record. */
  recordOn: boolean;
  /** The sessions of the last 56 days. */
  sessions: readonly WorkSession[];
  /** Characters inserted and deleted over the same days. */
  inserts: number;
  deletes: number;
  /** Seconds spent developing the story and writing prose over the same days. */
  devSec: number;
  writeSec: number;
  /** The hour of day of a time in ms (the writer's clock). */
  hourOf(ms: number): number;
}

export const SESSION_BANDS = ["Under 30 minutes", "30 to 60 minutes", "60 to 90 minutes", "Over 90 minutes"] as const;
export type SessionBand = (typeof SESSION_BANDS)[number];

export interface WorkInsights {
  recordOn: boolean;
  rhythm: {
    /** The hour h of the best two-hour window (h and h + 1) and its share of the minutes. */
    bestHour: number;
    bestShare: number;
    medianMinutes: number;
    sessions: number;
    /** Active minutes by the hour of day the sessions started, midnight first. */
    minutesByHour: number[];
    /** Each band with 3 or more sessions: its words an hour against the overall rate, less one. */
    bands: Partial<Record<SessionBand, number>>;
  } | null;
  kept: { share: number } | null;
  devSplit: { devSec: number; writeSec: number; share: number } | null;
}

/** Sessions shorter than this do not count towards the rhythm. */
const MIN_SESSION_SEC = 120;
const MIN_SESSIONS = 6;
const MIN_INSERTS = 2000;
const MIN_RECORDED_SEC = 3600;
const MIN_BAND_SESSIONS = 3;

function median(values: readonly number[]): number {
  const s = [...values].sort((a, b) => a - b);
  const mid = Math.floor(s.length / 2);
  return s.length % 2 ? s[mid] : (s[mid - 1] + s[mid]) / 2;
}

function bandOf(minutes: number): SessionBand {
  if (minutes < 30) return "Under 30 minutes";
  if (minutes < 60) return "30 to 60 minutes";
  if (minutes < 90) return "60 to 90 minutes";
  return "Over 90 minutes";
}

/** Every finding the record supports. */
export function workInsights(input: WorkInput): WorkInsights {
  const sessions = input.sessions.filter((s) => s.activeSec >= MIN_SESSION_SEC);
  let rhythm: WorkInsights["rhythm"] = null;
  if (input.recordOn && sessions.length >= MIN_SESSIONS) {
    const minutes = new Array<number>(24).fill(0);
    for (const s of sessions) minutes[((input.hourOf(s.start) % 24) + 24) % 24] += s.activeSec / 60;
    const total = minutes.reduce((a, b) => a + b, 0);
    // Of two windows with the same minutes, the one that starts on the busier hour reads true ("between 07:00 and 09:00"
    // for writing done at 07:00, not 06:00 and 08:00).
    const windowOf = (h: number) => minutes[h] + minutes[(h + 1) % 24];
    let bestHour = 0;
    for (let h = 1; h < 24; h++) {
      const diff = windowOf(h) - windowOf(bestHour);
      if (diff > 0 || (diff === 0 && minutes[h] > minutes[bestHour])) bestHour = h;
    }
    const allSec = sessions.reduce((a, s) => a + s.activeSec, 0);
    const overall = allSec > 0 ? sessions.reduce((a, s) => a + s.net, 0) / (allSec / 3600) : 0;
    const bands: Partial<Record<SessionBand, number>> = {};
    for (const band of SESSION_BANDS) {
      const inBand = sessions.filter((s) => bandOf(s.activeSec / 60) === band);
      const sec = inBand.reduce((a, s) => a + s.activeSec, 0);
      if (inBand.length >= MIN_BAND_SESSIONS && overall > 0 && sec > 0)
        bands[band] = inBand.reduce((a, s) => a + s.net, 0) / (sec / 3600) / overall - 1;
    }
    rhythm = {
      bestHour,
      bestShare: total > 0 ? (minutes[bestHour] + minutes[(bestHour + 1) % 24]) / total : 0,
      medianMinutes: median(sessions.map((s) => s.activeSec / 60)),
      sessions: sessions.length,
      minutesByHour: minutes,
      bands,
    };
  }
  const kept =
    input.recordOn && input.inserts >= MIN_INSERTS
      ? { share: Math.min(1, Math.max(0, (input.inserts - input.deletes) / input.inserts)) }
      : null;
  const recorded = input.devSec + input.writeSec;
  const devSplit =
    input.recordOn && recorded >= MIN_RECORDED_SEC
      ? { devSec: input.devSec, writeSec: input.writeSec, share: input.devSec / recorded }
      : null;
  return { recordOn: input.recordOn, rhythm, kept, devSplit };
}

/** A share as a whole percentage. */
export function percentText(share: number): string {
  return `${Math.round(share * 100)}%`;
}

/** The findings in words, in the order the tab lists them. */
export function workFindings(w: WorkInsights): string[] {
  const out: string[] = [];
  if (!w.recordOn) {
    out.push(
      "Switch on the Writing Record and this section fills in as you write: when you write best, how long a scene takes, and how much of what you type stays.",
    );
    return out;
  }
  if (w.rhythm) {
    const h = w.rhythm.bestHour;
    out.push(`You write most between ${hourText(h)} and ${hourText(h + 2)}: ${percentText(w.rhythm.bestShare)} of your writing time.`);
    let best: [SessionBand, number] | null = null;
    for (const [band, diff] of Object.entries(w.rhythm.bands) as [SessionBand, number][]) if (!best || diff > best[1]) best = [band, diff];
    if (best && best[1] >= 0.1)
      out.push(`Sessions of ${best[0].toLowerCase()} suit you best: about ${percentText(best[1])} more an hour than your average.`);
  }
  return out;
}

/** An hour of the day as the writer's clock shows it ("09:00"). */
export function hourText(hour: number): string {
  return `${String(((hour % 24) + 24) % 24).padStart(2, "0")}:00`;
}
