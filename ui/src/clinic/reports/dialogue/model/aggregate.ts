// The Dialogue report's figures over the cells: totals, speakers, who
// answers whom, strangers, voice-over, the longest speeches, the longest
// silence and the chapters.

import type { DialogueCell, SlotDialogue, Speech, SpeechSample } from "./types";

export interface SpeakerTotal {
  name: string;
  certain: number;
  likely: number;
  lines: number;
  tagged: number[];
  speaking: number[];
}

export interface PairTotal {
  a: string;
  b: string;
  count: number;
  /** Exchanges per slot. */
  bySlot: Record<number, number>;
}

export interface StrangerTotal {
  label: string;
  words: number;
  slots: number[];
  /** Up to three, from different slots. */
  samples: (SpeechSample & { slot: number })[];
}

export interface VoiceOverTotal {
  name: string;
  words: number;
  slots: number[];
}

export interface SlotSpeech extends Speech {
  slot: number;
}

export interface ChapterGroup {
  label: string;
  slots: number[];
  words: number;
  dialogue: number;
  unattributed: number;
  bySpeaker: Record<string, number>;
}

export interface DialogueSummary {
  words: number;
  dialogue: number;
  unattributed: number;
  certain: number;
  likely: number;
  speakers: SpeakerTotal[];
  exchanges: PairTotal[];
  /** Pairs tagged on the same slot, "a\u0000b" with a < b, to their shared slots. */
  together: Map<string, number[]>;
  strangers: StrangerTotal[];
  voiceOver: VoiceOverTotal[];
  speeches: SlotSpeech[];
  monologues: number;
  silence: { slots: number[]; length: number } | null;
  chapters: ChapterGroup[];
  noun: "Script" | "Book" | "Story";
  hasProse: boolean;
}

export const MONOLOGUE_WORDS = 150;
const QUIET_SHARE = 0.05;

export const pairKey = (a: string, b: string): string => (a < b ? `${a}\u0000${b}` : `${b}\u0000${a}`);

export function summarise(slots: readonly SlotDialogue[], chapterLabel: (slot: number) => string): DialogueSummary {
  const cells = slots.filter((c): c is DialogueCell => c !== null && c !== "na");
  const speakers = new Map<string, SpeakerTotal>();
  const speaker = (name: string) =>
    speakers.get(name) ?? speakers.set(name, { name, certain: 0, likely: 0, lines: 0, tagged: [], speaking: [] }).get(name)!;
  const pairs = new Map<string, PairTotal>();
  const together = new Map<string, number[]>();
  const strangers = new Map<string, StrangerTotal>();
  const voice = new Map<string, VoiceOverTotal>();
  const speeches: SlotSpeech[] = [];
  let words = 0;
  let dialogue = 0;
  let unattributed = 0;
  for (const c of cells) {
    words += c.words;
    dialogue += c.dialogue;
    unattributed += c.unattributed;
    for (const n of c.present) speaker(n).tagged.push(c.slot);
    for (const [n, s] of Object.entries(c.bySpeaker)) {
      const t = speaker(n);
      t.certain += s.certain;
      t.likely += s.likely;
      t.lines += s.lines;
      if (s.certain + s.likely > 0) t.speaking.push(c.slot);
    }
    for (let k = 1; k < c.turns.length; k++) {
      const [a, b] = [c.turns[k - 1], c.turns[k]];
      if (!a || !b || a === b) continue;
      const key = pairKey(a, b);
      const p = pairs.get(key) ?? pairs.set(key, { a: a < b ? a : b, b: a < b ? b : a, count: 0, bySlot: {} }).get(key)!;
      p.count++;
      p.bySlot[c.slot] = (p.bySlot[c.slot] ?? 0) + 1;
    }
    for (let x = 0; x < c.present.length; x++) {
      for (let y = x + 1; y < c.present.length; y++) {
        const key = pairKey(c.present[x], c.present[y]);
        (together.get(key) ?? together.set(key, []).get(key)!).push(c.slot);
      }
    }
    for (const [label, n] of Object.entries(c.strangers)) {
      const s = strangers.get(label) ?? strangers.set(label, { label, words: 0, slots: [], samples: [] }).get(label)!;
      s.words += n;
      s.slots.push(c.slot);
      const sample = c.strangerSamples[label]?.[0];
      if (sample && s.samples.length < 3 && !s.samples.some((x) => x.slot === c.slot)) s.samples.push({ ...sample, slot: c.slot });
    }
    for (const [name, n] of Object.entries(c.voiceOver)) {
      const v = voice.get(name) ?? voice.set(name, { name, words: 0, slots: [] }).get(name)!;
      v.words += n;
      v.slots.push(c.slot);
    }
    for (const s of c.speeches) if (s.words > 0) speeches.push({ ...s, slot: c.slot });
  }
  speeches.sort((a, b) => b.words - a.words || a.slot - b.slot);
  const ranked = [...speakers.values()]
    .filter((s) => s.certain + s.likely > 0)
    .sort((a, b) => b.certain + b.likely - (a.certain + a.likely));
  const hasProse = cells.some((c) => !c.script);
  return {
    words,
    dialogue,
    unattributed,
    certain: ranked.reduce((n, s) => n + s.certain, 0),
    likely: ranked.reduce((n, s) => n + s.likely, 0),
    speakers: ranked,
    exchanges: [...pairs.values()],
    together,
    strangers: [...strangers.values()].sort((a, b) => b.words - a.words),
    voiceOver: [...voice.values()].sort((a, b) => b.words - a.words),
    speeches,
    monologues: speeches.filter((s) => s.words >= MONOLOGUE_WORDS).length,
    silence: longestSilence(slots),
    chapters: chapterGroups(cells, chapterLabel),
    noun: !hasProse ? "Script" : cells.every((c) => !c.script) ? "Book" : "Story",
    hasProse,
  };
}

/** The longest run of cells with words and under 5 % speech; slots not read are passed over. */
export function longestSilence(slots: readonly SlotDialogue[]): { slots: number[]; length: number } | null {
  let best: number[] = [];
  let run: number[] = [];
  const span = (r: number[]) => (r.length === 0 ? 0 : r[r.length - 1] - r[0] + 1);
  const close = () => {
    if (run.length > span(best)) best = run;
    run = [];
  };
  slots.forEach((c, i) => {
    if (c === "na") return;
    if (c && c.words > 0 && c.dialogue < QUIET_SHARE * c.words) run.push(i);
    else close();
  });
  close();
  return best.length === 0 ? null : { slots: best, length: best.length };
}

function chapterGroups(cells: readonly DialogueCell[], chapterLabel: (slot: number) => string): ChapterGroup[] {
  const out: ChapterGroup[] = [];
  for (const c of cells) {
    const label = c.chapter ?? c.title ?? chapterLabel(c.slot);
    let g = out[out.length - 1];
    if (!g || g.label !== label) out.push((g = { label, slots: [], words: 0, dialogue: 0, unattributed: 0, bySpeaker: {} }));
    g.slots.push(c.slot);
    g.words += c.words;
    g.dialogue += c.dialogue;
    g.unattributed += c.unattributed;
    for (const [n, s] of Object.entries(c.bySpeaker)) g.bySpeaker[n] = (g.bySpeaker[n] ?? 0) + s.certain + s.likely;
  }
  return out;
}
