// A screenplay or play cue read as its speakers: voice-over marks, the parts
// joined by "and" or "&", each matched to one character of the cast or none.

import type { CastEntry } from "./types";

const HONORIFICS = new Set("MR MRS MISS MS DR LADY LORD SIR MADAME MADAM MASTER MISTRESS MOTHER FATHER".split(" "));
/** Cue labels that name a group, never one stranger. */
export const GROUP_CUES = new Set("ALL BOTH OMNES TOGETHER EVERYONE EVERYBODY CROWD".split(" "));
const VOICE_OVER = /\([^)]*(?:V\s*\.?\s*O\b\.?|VOICE[\s-]?OVER)[^)]*\)/i;

export interface CuePart {
  /** The character speaking, or null when the part matches none (or more than one). */
  name: string | null;
  /** The cue text in title case. */
  label: string;
  /** True for a group word such as ALL. */
  group: boolean;
}

export interface Cue {
  parts: CuePart[];
  vo: boolean;
}

const capsWords = (text: string): string[] =>
  text
    .toUpperCase()
    .replace(/[^\p{L}\p{N}]+/gu, " ")
    .trim()
    .split(" ")
    .filter((w) => w !== "");

const titleCase = (text: string): string =>
  text.toLowerCase().replace(/(^|[\s'’-])(\p{L})/gu, (_, a: string, b: string) => a + b.toUpperCase());

/** The one character a cue part names, or null. */
export function matchCuePart(part: string, cast: readonly CastEntry[]): string | null {
  const words = capsWords(part);
  if (words.length === 0) return null;
  const key = words.join(" ");
  const direct = cast.filter((c) =>
    [c.name, ...c.aliases].some((n) => {
      const k = capsWords(n).join(" ");
      return k === key || (k.startsWith("THE ") && k.slice(4) === key);
    }),
  );
  if (direct.length > 0) return direct.length === 1 ? direct[0].name : null;
  const honorific = HONORIFICS.has(words[0]) ? words[0] : null;
  const rest = (honorific ? words.slice(1) : words).join(" ");
  if (rest === "") return null;
  const found = cast.filter((c) => {
    const nw = capsWords(c.name);
    if (honorific && !nw.includes(honorific)) return false;
    if (nw.length < 2) return false;
    const restCount = rest.split(" ").length;
    return (nw[0].length > 2 && nw[0] === rest) || nw.slice(-restCount).join(" ") === rest;
  });
  return found.length === 1 ? found[0].name : null;
}

/** A cue paragraph's speakers. */
export function readCue(text: string, cast: readonly CastEntry[]): Cue {
  const vo = VOICE_OVER.test(text);
  const bare = text
    .replace(/\([^)]*\)/g, " ")
    .trim()
    .replace(/[.:\s]+$/, "");
  const parts = bare
    .split(/\s*&\s*|\s+and\s+/i)
    .map((p) => p.trim())
    .filter((p) => p !== "")
    .map((p) => ({ name: matchCuePart(p, cast), label: titleCase(p), group: GROUP_CUES.has(p.toUpperCase()) }));
  return { parts, vo };
}
