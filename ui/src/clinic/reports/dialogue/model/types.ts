// The shapes the dialogue reading hands on: a character as the reading knows
// it, one text's reading and one slot's cell.

export type Pronoun = "he" | "she" | "they";

/** A character of the project with the bio fields the reading uses. */
export interface CastEntry {
  name: string;
  aliases: string[];
  pronoun: Pronoun | null;
}

export interface SpeakerWords {
  certain: number;
  likely: number;
  /** Speech turns. */
  lines: number;
}

/** Where a stranger speaks: a short sample and the words that find it. */
export interface SpeechSample {
  text: string;
  find: string;
  stack: number | null;
}

export interface Speech {
  who: string | null;
  label: string;
  words: number;
  vo: boolean;
  opening: string;
  find: string;
  stack: number | null;
}

/** The reading of one text: speech, its speakers and the narration around it. */
export interface TextReading {
  words: number;
  dialogue: number;
  unattributed: number;
  bySpeaker: Record<string, SpeakerWords>;
  strangers: Record<string, number>;
  strangerSamples: Record<string, SpeechSample[]>;
  voiceOver: Record<string, number>;
  /** The speaker of each turn in order; null where unknown or between cards. */
  turns: (string | null)[];
  speeches: Speech[];
  firstPerson: number;
  narrationSentences: number;
  firstPersonSentences: number;
  narrationWords: number;
  namedInNarration: Record<string, number>;
}

/** One slot's reading: every card of the slot added together. */
export interface DialogueCell extends TextReading {
  slot: number;
  title: string | null;
  chapter: string | null;
  pov: string | null;
  present: string[];
  script: boolean;
}

/** "na" where a slot is not read at all, null where it has no words. */
export type SlotDialogue = DialogueCell | "na" | null;

export interface SkippedFormat {
  format: string;
  scenes: number;
}

export const MAX_SAMPLES = 3;

export function emptyReading(): TextReading {
  return {
    words: 0,
    dialogue: 0,
    unattributed: 0,
    bySpeaker: {},
    strangers: {},
    strangerSamples: {},
    voiceOver: {},
    turns: [],
    speeches: [],
    firstPerson: 0,
    narrationSentences: 0,
    firstPersonSentences: 0,
    narrationWords: 0,
    namedInNarration: {},
  };
}

/** The speaker's counts in a reading, made on first use. */
export function speakerOf(r: TextReading, name: string): SpeakerWords {
  return (r.bySpeaker[name] ??= { certain: 0, likely: 0, lines: 0 });
}

export function addTo(map: Record<string, number>, key: string, n: number): void {
  map[key] = (map[key] ?? 0) + n;
}

/** A sample kept for a stranger, at most three per label. */
export function addSample(r: TextReading, label: string, sample: SpeechSample): void {
  const list = (r.strangerSamples[label] ??= []);
  if (list.length < MAX_SAMPLES) list.push(sample);
}
