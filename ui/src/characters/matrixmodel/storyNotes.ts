// "In your story": connections the scenes do not play out yet. A pair of a
// thread that never shares a scene, or (from the tenth scene on) that was
// last together early in the book, gives one note per thread until the
// writer sets it aside; a note set aside stays set aside.

import type { CharProfiles } from "../model";
import { slotsWithAll } from "../mapmodel";
import { linkTypeOf, motiveName, type CmmState, type LinkTypeId, type MotivationLink, type PerceptionItem } from "./cmmRecord";

/** One story note. */
export interface StoryNote {
  key: string;
  threadId: string;
  text: string;
  pair: [string, string];
  linkType: LinkTypeId | null;
}

export interface StoryNoteInput {
  /** The links of the selected group, or all. */
  links: readonly MotivationLink[];
  focusItems: readonly PerceptionItem[];
  profiles: CharProfiles;
  /** The cast of each slot of the active board (slot and stacked cards). */
  slotCasts: readonly (readonly string[])[];
  sceneLabel: (slot: number) => string;
  dismissed: readonly string[];
}

/** Drift notes only once the last scene with anyone in it is at least this far along. */
export const DRIFT_FROM_SCENE = 10;
const DRIFT_SHARE = 0.6;

interface Thread {
  id: string;
  chars: string[];
  linkType: LinkTypeId | null;
  /** How the sentence begins, and how it names the pair. */
  words: (a: string, b: string, rest: string) => string;
}

function linkThread(link: MotivationLink): Thread {
  const type = link.linkType ?? "connection";
  const name = link.name.trim();
  const words =
    name !== ""
      ? (a: string, b: string, rest: string) => `“${name}” is a ${type}, but ${a} and ${b} ${rest}`
      : (a: string, b: string, rest: string) => `${a} and ${b} are a ${type}, but they ${rest}`;
  return { id: link.id, chars: [...new Set(link.entries.map((e) => e.char))], linkType: link.linkType, words };
}

function perceptionThreads(items: readonly PerceptionItem[], profiles: CharProfiles): Thread[] {
  const out: Thread[] = [];
  for (const item of items) {
    if (!(profiles[item.focalChar] ?? []).some((e) => e.id === item.focalEntryId)) continue;
    const motive = motiveName(item.focalChar, item.focalType);
    for (const r of item.responses) {
      const type = linkTypeOf(r.linkType);
      if (!type || r.text.trim() === "" || r.char === item.focalChar) continue;
      out.push({
        id: r.id,
        chars: [r.char, item.focalChar],
        linkType: type.id,
        words: (_a, _b, rest) => `${r.char} ${type.verb} ${motive}, but they ${rest}`,
      });
    }
  }
  return out;
}

function pairsOf(chars: readonly string[]): [string, string][] {
  const out: [string, string][] = [];
  for (let i = 0; i < chars.length; i++) for (let j = i + 1; j < chars.length; j++) out.push([chars[i], chars[j]]);
  return out;
}

/** The story notes, one per thread at most, links before perceptions. */
export function storyNotes(input: StoryNoteInput): StoryNote[] {
  const dismissed = new Set(input.dismissed);
  let lastScene = -1;
  input.slotCasts.forEach((c, i) => {
    if (c.length > 0) lastScene = i;
  });
  const position = lastScene + 1;
  const threads = [...input.links.map(linkThread), ...perceptionThreads(input.focusItems, input.profiles)];
  const out: StoryNote[] = [];
  for (const t of threads) {
    const pairs = pairsOf(t.chars).map((pair) => ({ pair, slots: slotsWithAll(input.slotCasts, pair) }));
    const note = (kind: string, pair: [string, string], rest: string): StoryNote => ({
      key: `${kind}:${t.id}:${pair[0]}:${pair[1]}`,
      threadId: t.id,
      text: `${t.words(pair[0], pair[1], rest)}.`,
      pair,
      linkType: t.linkType,
    });
    const never = pairs.find((p) => p.slots.length === 0 && !dismissed.has(`never:${t.id}:${p.pair[0]}:${p.pair[1]}`));
    if (never) {
      out.push(note("never", never.pair, "never share a scene"));
      continue;
    }
    if (position < DRIFT_FROM_SCENE) continue;
    const drift = pairs.find((p) => {
      const last = p.slots[p.slots.length - 1];
      return last !== undefined && last < DRIFT_SHARE * position && !dismissed.has(`drift:${t.id}:${p.pair[0]}:${p.pair[1]}`);
    });
    if (drift) {
      const last = drift.slots[drift.slots.length - 1];
      out.push(note("drift", drift.pair, `are last together in scene ${input.sceneLabel(last)} of ${input.sceneLabel(lastScene)}`));
    }
  }
  return out;
}

/** "Not now" (or a note made a scene): its key joins the notes set aside, once. */
export function dismissNote(cmm: CmmState, key: string): CmmState {
  const list = cmm.dismissedNotes ?? [];
  return list.includes(key) ? cmm : { ...cmm, dismissedNotes: [...list, key] };
}

/** The notes as listed: five, or all when opened, and how many more there are. */
export function shownNotes(notes: readonly StoryNote[], open: boolean): { shown: StoryNote[]; more: number } {
  return open ? { shown: [...notes], more: 0 } : { shown: notes.slice(0, 5), more: Math.max(0, notes.length - 5) };
}
