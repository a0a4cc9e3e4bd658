// The continuity notice: the board's facts before and after a change,
// compared for the later scenes the change may upset. Each check goes to a
// card once; more than 12 changes at once (a paste, an import) say nothing.

import { eventOf, type ObjectEvent } from "../../../../planner/objects/model";
import type { ContinuityFacts, FactArc } from "./continuityFacts";
import { longestIncreasingRun } from "./longestRun";

export const MAX_NOTICE_CHANGES = 12;

export interface NoticeCheck {
  uid: string;
  texts: readonly string[];
}

export interface ContinuityNotice {
  /** The cards to check, by their new position. */
  checks: readonly NoticeCheck[];
  summary: string;
}

const quoted = (s: string): string => `\u201c${s}\u201d`;

export function compareFacts(old: ContinuityFacts, now: ContinuityFacts): ContinuityNotice | null {
  const pos = new Map(now.order.map((u, i) => [u, i]));
  const oldPos = new Map(old.order.map((u, i) => [u, i]));
  const later = (uid: string, than: string): boolean => {
    const a = pos.get(uid);
    const b = pos.get(than);
    return a !== undefined && b !== undefined && a > b;
  };
  const scene = (uid: string): string => quoted(now.titles[uid] ?? old.titles[uid] ?? "a scene");
  const checks = new Map<string, string[]>();
  const summaries: string[] = [];
  let changes = 0;
  const give = (uid: string, changed: string, text: string) => {
    if (uid === changed || !pos.has(uid)) return;
    const list = checks.get(uid) ?? [];
    if (!list.includes(text)) list.push(text);
    checks.set(uid, list);
  };

  // (a) An object's holder or mark changed on a card.
  const oldObjects = new Map(old.objects.map((o) => [o.id, o]));
  for (const o of now.objects) {
    const was = oldObjects.get(o.id);
    if (!was) continue;
    for (const uid of new Set([...Object.keys(was.steps), ...Object.keys(o.steps)])) {
      if (!pos.has(uid)) continue;
      const a = was.steps[uid];
      const b = o.steps[uid];
      if ((a?.holder ?? null) === (b?.holder ?? null) && (a?.event ?? null) === (b?.event ?? null)) continue;
      const wording =
        b?.holder && b.holder !== (a?.holder ?? null)
          ? `is now with ${b.holder}`
          : b?.event
            ? `is now marked ${eventOf(b.event as ObjectEvent).label}`
            : "changed";
      changes++;
      for (const other of o.cardUids) if (later(other, uid)) give(other, uid, `Check ${o.name}: it ${wording} in ${scene(uid)}.`);
      summaries.push(`${o.name} ${wording} in ${scene(uid)}`);
    }
  }

  // (b) A card's story day moved: the later cards dated between the old day and the new one.
  for (const uid of now.order) {
    const a = old.days[uid];
    const b = now.days[uid];
    if (!a || !b || (a.day === b.day && a.tod === b.tod) || b.day === null) continue;
    changes++;
    const from = Math.min(a.day ?? b.day, b.day);
    const to = Math.max(a.day ?? b.day, b.day);
    for (const other of now.order) {
      const d = now.days[other]?.day;
      if (typeof d === "number" && d >= from && d <= to && later(other, uid))
        give(other, uid, `Check the timing: ${scene(uid)} is now on Day ${b.day}.`);
    }
    summaries.push(`${scene(uid)} moved to Day ${b.day}`);
  }

  // (c) A plant's planting or payoff moved to another card.
  const oldArcs = new Map(old.arcs.map((a) => [a.key, a]));
  const points = (a: FactArc): string[] => [a.start, ...a.mids, a.end].filter((u): u is string => u !== null);
  for (const arc of now.arcs) {
    const was = oldArcs.get(arc.key);
    if (!was || !arc.key.startsWith("plant:")) continue;
    for (const [field, word] of [
      ["start", "plant"],
      ["end", "payoff"],
    ] as const) {
      const point = arc[field];
      if (point === null || point === was[field] || !pos.has(point)) continue;
      changes++;
      const before = was[field] !== null ? pos.get(was[field]!) : undefined;
      const bound = Math.min(pos.get(point)!, before ?? Infinity);
      for (const other of points(arc))
        if (other !== point && (pos.get(other) ?? -1) >= bound)
          give(other, point, `Check ${arc.name}: its ${word} is now in ${scene(point)}.`);
      summaries.push(`${arc.name}'s ${word} moved to ${scene(point)}`);
    }
  }

  /** The cards that share something with `uid` in `facts`, each with what it shares (the last object wins, else the arc). */
  const sharing = (facts: ContinuityFacts, uid: string): Map<string, string> => {
    const byObject = new Map<string, string>();
    for (const o of facts.objects) if (o.cardUids.includes(uid)) for (const u of o.cardUids) if (u !== uid) byObject.set(u, o.name);
    const out = new Map<string, string>();
    for (const a of facts.arcs) if (points(a).includes(uid)) for (const u of points(a)) if (u !== uid && !out.has(u)) out.set(u, a.name);
    for (const [u, name] of byObject) out.set(u, name);
    return out;
  };

  // (d) Cut cards: the cards after them that shared something with them.
  for (const uid of old.order) {
    if (pos.has(uid)) continue;
    changes++;
    for (const [other, thing] of sharing(old, uid)) {
      const a = oldPos.get(other);
      if (a !== undefined && a > oldPos.get(uid)!)
        give(other, uid, `Check: ${scene(uid)} was cut, and it shared ${thing} with this scene.`);
    }
    summaries.push(`${scene(uid)} was cut`);
  }

  // (e) Moved cards: those off the longest run of old positions kept in the new order.
  const kept = now.order.filter((u) => oldPos.has(u));
  const still = new Set(longestIncreasingRun(kept.map((u) => oldPos.get(u)!)).map((i) => kept[i]!));
  for (const uid of kept) {
    if (still.has(uid)) continue;
    changes++;
    for (const [other, thing] of sharing(now, uid)) {
      if (!oldPos.has(other) || !pos.has(other)) continue;
      const wasAfter = oldPos.get(other)! > oldPos.get(uid)!;
      const isAfter = pos.get(other)! > pos.get(uid)!;
      if (wasAfter !== isAfter) give(other, uid, `Check: ${scene(uid)} moved, and it shares ${thing} with this scene.`);
    }
    summaries.push(`${scene(uid)} moved`);
  }

  if (checks.size === 0 || changes > MAX_NOTICE_CHANGES) return null;
  const more = summaries.length - 1;
  return {
    checks: [...checks.entries()].sort((a, b) => pos.get(a[0])! - pos.get(b[0])!).map(([uid, texts]) => ({ uid, texts })),
    summary: summaries[0]! + (more === 0 ? "" : more === 1 ? ", and 1 more change" : `, and ${more} more changes`),
  };
}

/** The notice's heading. */
export function noticeHeading(n: number): string {
  return `This touches ${n} later ${n === 1 ? "scene" : "scenes"}`;
}

/** The notice's question. */
export function noticeQuestion(notice: ContinuityNotice): string {
  return `${notice.summary}. Add a Continuity task to ${notice.checks.length === 1 ? "it" : "each"} to check?`;
}
