// Finding the cast in prose: full names, other names and the telling words
// of a name ("Quell" of "Mara Quell"), each a whole word and taken literally,
// so names full of punctuation neither throw nor find other text.

import { wholeWordPattern } from "../../../../kit/wordPattern";
import type { CastEntry } from "./types";

const NOT_TELLING = new Set(
  "The A An Mr Mrs Miss Ms Dr Lord Lady Sir King Queen Wicked Good Cowardly Tin Great Old Young Little".split(" "),
);

export interface NameHit {
  name: string;
  pos: number;
  end: number;
}

export interface NameFinder {
  /** Every hit, by position, none overlapping (the longer term wins). */
  hits(text: string): NameHit[];
  /** Each character once, at its first position, by position. */
  find(text: string): NameHit[];
}

/** The name finder of a cast. A word shared by two characters' names tells neither apart, so it is left out. */
export function nameFinder(cast: readonly CastEntry[]): NameFinder {
  const exact = new Map<string, string>();
  const folded = new Map<string, string>();
  const put = (term: string, name: string) => {
    const t = term.trim();
    if (t === "") return;
    if (/^\p{Ll}/u.test(t)) {
      if (!folded.has(t.toLowerCase())) folded.set(t.toLowerCase(), name);
    } else if (!exact.has(t)) exact.set(t, name);
  };
  for (const c of cast) [c.name, ...c.aliases].forEach((t) => put(t, c.name));
  const wordOwners = new Map<string, Set<string>>();
  for (const c of cast) {
    for (const raw of c.name.split(/\s+/)) {
      const w = raw.replace(/\.$/, "");
      if (w.length <= 2 || !/^\p{Lu}/u.test(w) || NOT_TELLING.has(w)) continue;
      (wordOwners.get(w) ?? wordOwners.set(w, new Set()).get(w)!).add(c.name);
    }
  }
  for (const [w, owners] of wordOwners) if (owners.size === 1) put(w, [...owners][0]);
  const exactRe = wholeWordPattern([...exact.keys()], "g");
  const foldedRe = wholeWordPattern([...folded.keys()], "gi");
  const hits = (text: string): NameHit[] => {
    const all: NameHit[] = [];
    if (exactRe) for (const m of text.matchAll(exactRe)) all.push({ name: exact.get(m[0])!, pos: m.index, end: m.index + m[0].length });
    if (foldedRe) {
      for (const m of text.matchAll(foldedRe))
        all.push({ name: folded.get(m[0].toLowerCase())!, pos: m.index, end: m.index + m[0].length });
    }
    all.sort((a, b) => a.pos - b.pos || b.end - a.end);
    const out: NameHit[] = [];
    for (const h of all) if (out.length === 0 || h.pos >= out[out.length - 1].end) out.push(h);
    return out;
  };
  return {
    hits,
    find(text) {
      const seen = new Set<string>();
      return hits(text).filter((h) => !seen.has(h.name) && (seen.add(h.name), true));
    },
  };
}
