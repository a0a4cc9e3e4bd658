// What a character sheet shows, read once from the held character values
// for both the Markdown sheet and the printed page.

import { isPlainObject } from "../../kit/json";
import { byName, recordsOf, textOf, type BibleData } from "./bibleData";
import { plainNote } from "./markdownText";
import { slotNames } from "./storyMarkdown";

const BIO_FIELDS = ["age", "born", "gender", "occupation", "nationality", "appearance", "voice"] as const;

const MOTIVATIONS: readonly (readonly [string, string])[] = [
  ["what", "What They Want"],
  ["need", "What They Need"],
  ["fear", "Fear"],
  ["lie", "The Lie"],
  ["ghosts", "Ghosts"],
  ["strategy", "Strategy"],
  ["stakes", "Stakes"],
  ["threshold", "Threshold"],
  ["facing-lie", "Facing the Lie"],
  ["trajectory", "Trajectory"],
];

export interface DatedEntry {
  category: string;
  text: string;
  date: string;
}

export interface CharacterInfo {
  bio: [string, string][];
  notes: string;
  motivations: [string, string][];
  facts: DatedEntry[];
  backstory: DatedEntry[];
  scenes: { number: string; title: string }[];
}

const capitalised = (key: string): string => key.charAt(0).toUpperCase() + key.slice(1);

// A motivation is held as its text or as a record carrying `text`.
function motivationText(v: unknown): string {
  return (isPlainObject(v) ? textOf(v.text) : textOf(v)).trim();
}

function datedEntries(v: unknown): DatedEntry[] {
  return recordsOf(v)
    .map((e) => ({ category: textOf(e.category).trim(), text: textOf(e.text).trim(), date: textOf(e.date).trim() }))
    .filter((e) => e.text !== "");
}

export function characterInfo(data: BibleData, name: string): CharacterInfo {
  const bio = byName(data.charBios, name);
  const profile = byName(data.charProfiles, name);
  const who = new Set([name]);
  return {
    bio: BIO_FIELDS.flatMap((k): [string, string][] => {
      const v = isPlainObject(bio) ? textOf(bio[k]).trim() : "";
      return v ? [[capitalised(k), v]] : [];
    }),
    notes: plainNote(textOf(byName(data.charNotes, name))),
    motivations: MOTIVATIONS.flatMap(([key, label]): [string, string][] => {
      const text = isPlainObject(profile) ? motivationText(profile[key]) : "";
      return text ? [[label, text]] : [];
    }),
    facts: datedEntries(byName(data.charFacts, name)),
    backstory: datedEntries(byName(data.charBackstory, name)),
    scenes: data.slots.filter((s) => slotNames(s, who)).map((s) => ({ number: s.number, title: s.title.trim() || "(untitled)" })),
  };
}
