// The forms a known name can take in prose: the name, its aliases, and for a
// name of several words its first word and its longer last word. A form two
// names share points at no one: it counts as itself.

import { wholeWordPattern } from "../../../../kit/wordPattern";
import { STOP_WORDS } from "./words";

export interface KnownName {
  name: string;
  aliases: readonly string[];
}

export interface NameKeys {
  /** Each form and the name it stands for (itself when two names share it). */
  owner: ReadonlyMap<string, string>;
  /** Every form as a whole word, each literal, longest first; null when there is none. */
  pattern: RegExp | null;
}

const MIN_KEY = 2;
const MIN_LAST_WORD = 4;

/** The known names without blank ones, as one text that changes whenever any name or alias does. */
export function knownNamesKey(known: readonly KnownName[]): string {
  return known
    .filter((k) => k.name.trim() !== "")
    .map((k) => `${k.name}=${k.aliases.join("|")}`)
    .join("\u0002");
}

function formsOf(k: KnownName): string[] {
  const forms = [k.name, ...k.aliases];
  const words = k.name.trim().split(/\s+/);
  if (words.length > 1) {
    const first = words[0]!;
    const last = words[words.length - 1]!;
    if (!STOP_WORDS.has(first)) forms.push(first);
    if (last.length >= MIN_LAST_WORD && !STOP_WORDS.has(last)) forms.push(last);
  }
  return forms;
}

/** The name keys of the known names. */
export function nameKeys(known: readonly KnownName[]): NameKeys {
  const owner = new Map<string, string>();
  for (const k of known) {
    if (k.name.trim() === "") continue;
    for (const raw of formsOf(k)) {
      const key = raw.trim();
      if (key.length < MIN_KEY) continue;
      const had = owner.get(key);
      owner.set(key, had === undefined || had === k.name ? k.name : key);
    }
  }
  return { owner, pattern: wholeWordPattern([...owner.keys()], "g") };
}
