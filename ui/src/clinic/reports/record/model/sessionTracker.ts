// Writing sessions of the two prose surfaces. The tracker hears key names and
// paste lengths only, never text, and times the gaps between keys: a gap of
// 20 s or more is a pause and adds no active time.

/** The two places prose is written in. */
export type WritingSurface = "beat-writer" | "manuscript";

/** The counters a session keeps and reports. */
interface SessionCounts {
  keystrokes: number;
  inserts: number;
  deletes: number;
  pasteCount: number;
  pasteChars: number;
  cadence: number[];
}

/** The payload of a "session" entry; the tracker builds it with its members in the stored order. */
export interface SessionPayload extends SessionCounts {
  start: number;
  end: number;
  activeSec: number;
}

/** Upper bounds (ms) of the cadence buckets; a longer gap falls in the last one. */
export const CADENCE_BOUNDS = [80, 150, 250, 400, 650, 1000, 2000] as const;
/** A gap between keys this long or longer is a pause. */
export const PAUSE_MS = 20_000;

interface SessionState extends SessionCounts {
  start: number;
  lastTs: number;
  activeMs: number;
}

/** The cadence bucket of a gap between two keys. */
export function cadenceBucket(gap: number): number {
  const i = CADENCE_BOUNDS.findIndex((b) => gap <= b);
  return i < 0 ? CADENCE_BOUNDS.length : i;
}

/** The page-wide session state of both surfaces, with the active time per card. */
export class WritingSessionTracker {
  private readonly sessions = new Map<WritingSurface, SessionState>();
  private readonly cards = new Map<WritingSurface, string>();
  private readonly cardMs = new Map<string, number>();

  constructor(private readonly now: () => number = Date.now) {}

  /** `on` starts a fresh session on the surface (replacing any); false clears it. */
  startWritingSession(on: boolean, surface: WritingSurface = "beat-writer"): void {
    if (!on) {
      this.sessions.delete(surface);
      return;
    }
    const t = this.now();
    this.sessions.set(surface, {
      start: t,
      lastTs: t,
      activeMs: 0,
      keystrokes: 0,
      inserts: 0,
      deletes: 0,
      pasteCount: 0,
      pasteChars: 0,
      cadence: [0, 0, 0, 0, 0, 0, 0, 0],
    });
  }

  /** One key press in the surface's editor, by the key's name. */
  noteWritingKey(key: string, surface: WritingSurface = "beat-writer"): void {
    const s = this.sessions.get(surface);
    if (!s) return;
    const t = this.now();
    const gap = t - s.lastTs;
    if (gap > 0 && gap < PAUSE_MS) {
      s.activeMs += gap;
      const card = this.cards.get(surface);
      if (card !== undefined) this.cardMs.set(card, (this.cardMs.get(card) ?? 0) + gap);
    }
    s.lastTs = t;
    s.keystrokes++;
    s.cadence[cadenceBucket(gap)]++;
    if (key === "Backspace" || key === "Delete") s.deletes++;
    else if ([...key].length === 1) s.inserts++;
  }

  /** One paste, by the length of its plain text. */
  noteWritingPaste(length: number, surface: WritingSurface = "beat-writer"): void {
    const s = this.sessions.get(surface);
    if (!s) return;
    s.pasteCount++;
    s.pasteChars += Math.max(0, Number.isFinite(length) ? Math.floor(length) : 0);
  }

  /** Ends the surface's session: its payload, or null when none ran or it saw no key and no paste. */
  finishWritingSession(surface: WritingSurface = "beat-writer"): SessionPayload | null {
    const s = this.sessions.get(surface);
    this.sessions.delete(surface);
    if (!s || (s.keystrokes === 0 && s.pasteCount === 0)) return null;
    return {
      start: s.start,
      end: this.now(),
      activeSec: Math.round(s.activeMs / 1000),
      keystrokes: s.keystrokes,
      inserts: s.inserts,
      deletes: s.deletes,
      pasteCount: s.pasteCount,
      pasteChars: s.pasteChars,
      cadence: [...s.cadence],
    };
  }

  /** True while either surface has a session. */
  writingSessionActive(): boolean {
    return this.sessions.size > 0;
  }

  /** True while this surface has a session. */
  hasSession(surface: WritingSurface): boolean {
    return this.sessions.has(surface);
  }

  /** Names the card being written; only card uids (no ":") are counted per card. */
  setSessionCard(key: string | null, surface: WritingSurface = "beat-writer"): void {
    if (key !== null && key !== "" && !key.includes(":")) this.cards.set(surface, key);
    else this.cards.delete(surface);
  }

  /** {card uid: seconds} for every card with at least 1 s of active time; empties the map. */
  takeCardActiveSeconds(): Record<string, number> {
    const out: Record<string, number> = {};
    for (const [uid, ms] of this.cardMs) if (ms >= 1000) out[uid] = Math.round(ms / 1000);
    this.cardMs.clear();
    return out;
  }
}
