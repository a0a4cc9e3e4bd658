// The speech tag of a group: the narration just after each quote, then just
// before it, read for names, the narrator's "I", "he"/"she" and unnamed
// speakers, and settled by the first window that tells.

import type { NameFinder } from "./names";
import {
  ENDS_WITH_PRONOUN_VERB,
  ENDS_WITH_VERB,
  NOT_A_NAME_END,
  NOT_A_NAME_START,
  NOUN_THEN_VERB,
  STARTS_WITH_VERB,
  VERB_THEN_NOUN,
} from "./speechWords";
import type { CastEntry } from "./types";

export interface TagWindow {
  text: string;
  /** After a quote the earliest hit tells; before one, the latest. */
  after: boolean;
}

type Hit =
  | { kind: "name"; pos: number; name: string }
  | { kind: "I"; pos: number }
  | { kind: "pron"; pos: number; pron: "he" | "she" }
  | { kind: "stranger"; pos: number; label: string };

export type TagVerdict =
  | { kind: "speaker"; name: string; tier: "certain" | "likely" }
  | { kind: "narrator" }
  | { kind: "stranger"; label: string }
  | { kind: "pron"; pron: "he" | "she" };

const SENTENCE_END = /[.!?;](?=\s)/g;

/** The windows around the spans of a paragraph whose quotes are blanked out. */
export function tagWindows(blanked: string, spans: readonly { open: number; close: number }[], colonLead: string | null): TagWindow[] {
  const out: TagWindow[] = [];
  for (const s of spans) {
    const rest = blanked.slice(Math.min(s.close + 1, blanked.length));
    SENTENCE_END.lastIndex = 0;
    const end = SENTENCE_END.exec(rest);
    out.push({ text: end ? rest.slice(0, end.index) : rest, after: true });
    const lead = blanked.slice(0, s.open);
    let start = 0;
    for (const m of lead.matchAll(SENTENCE_END)) start = m.index + 1;
    out.push({ text: lead.slice(start), after: false });
  }
  if (colonLead !== null) out.push({ text: colonLead, after: false });
  return out;
}

const PLACE_WORD = /\b(?:to|of|at|toward|towards|upon)\s+(?:the\s+)?$/i;
const STRANGER_NAME = /(?:(?:Mr|Mrs|Ms|Miss|Dr)\.?\s+\p{Lu}[\p{L}'’-]*|\p{Lu}[\p{L}'’-]*\s+\p{Lu}[\p{L}'’-]*)/gu;

function strangerHits(text: string, finder: NameFinder): Hit[] {
  const out: Hit[] = [];
  for (const m of text.matchAll(STRANGER_NAME)) {
    const before = text.slice(0, m.index).trimEnd();
    const okBefore = before === "" || /[\p{P}—–-]$/u.test(before) || ENDS_WITH_VERB.test(before);
    const words = m[0].split(/\s+/);
    const first = words[0].replace(/\.$/, "");
    if (!okBefore || NOT_A_NAME_START.has(first) || NOT_A_NAME_END.has(words[words.length - 1])) continue;
    if (finder.find(m[0]).length > 0) continue;
    out.push({ kind: "stranger", pos: m.index, label: m[0] });
  }
  for (const re of [VERB_THEN_NOUN, NOUN_THEN_VERB]) {
    for (const m of text.matchAll(re)) {
      if (finder.find(m[0]).length > 0) continue;
      out.push({ kind: "stranger", pos: m.index + m[0].indexOf(m[1]), label: m[1] });
    }
  }
  return out;
}

function windowHits(text: string, finder: NameFinder, addressed: ReadonlySet<string>, hasNarrator: boolean): Hit[] {
  const hits: Hit[] = [];
  for (const h of finder.hits(text)) {
    if (addressed.has(h.name) || PLACE_WORD.test(text.slice(0, h.pos))) continue;
    hits.push({ kind: "name", pos: h.pos, name: h.name });
  }
  if (hasNarrator) for (const m of text.matchAll(/(?<![\p{L}\p{N}'’])I(?![\p{L}\p{N}])/gu)) hits.push({ kind: "I", pos: m.index });
  for (const m of text.matchAll(/(?<!\p{L})(he|she)(?!\p{L})/giu))
    hits.push({ kind: "pron", pos: m.index, pron: m[1].toLowerCase() as "he" | "she" });
  hits.push(...strangerHits(text, finder));
  return hits.sort((a, b) => a.pos - b.pos);
}

function pairedName(text: string, names: readonly { name: string; pos: number }[], finder: NameFinder): string | null {
  for (const h of finder.hits(text)) {
    if (!names.some((n) => n.name === h.name)) continue;
    const before = text.slice(0, h.pos).replace(/\s*the\s*$/i, " ");
    if (ENDS_WITH_VERB.test(before) || STARTS_WITH_VERB.test(text.slice(h.end))) return h.name;
  }
  return null;
}

/** What the windows tell of a group's speaker; null when none tells. */
export function readTags(
  windows: readonly TagWindow[],
  finder: NameFinder,
  cast: ReadonlyMap<string, CastEntry>,
  addressed: ReadonlySet<string>,
  hasNarrator: boolean,
): TagVerdict | null {
  for (const w of windows) {
    const hits = windowHits(w.text, finder, addressed, hasNarrator);
    if (hits.length === 0) continue;
    const names = hits.filter((h): h is Extract<Hit, { kind: "name" }> => h.kind === "name");
    const distinct = [...new Set(names.map((n) => n.name))];
    const pick = w.after ? hits[0] : hits[hits.length - 1];
    if (pick.kind === "I") return { kind: "narrator" };
    if (pick.kind === "stranger") return { kind: "stranger", label: pick.label };
    if (pick.kind === "pron" && distinct.length === 0) return { kind: "pron", pron: pick.pron };
    if (distinct.length > 1) {
      ENDS_WITH_PRONOUN_VERB.lastIndex = 0;
      const tagged = ENDS_WITH_PRONOUN_VERB.exec(w.text);
      if (tagged) {
        const pron = tagged[1].toLowerCase();
        const fits = distinct.filter((n) => cast.get(n)?.pronoun === pron);
        if (fits.length === 1) return { kind: "speaker", name: fits[0], tier: "likely" };
      }
    }
    if (distinct.length === 1) return { kind: "speaker", name: distinct[0], tier: "certain" };
    if (distinct.length > 1) {
      const paired = pairedName(w.text, names, finder);
      return { kind: "speaker", name: paired ?? distinct[0], tier: "likely" };
    }
    const pron = hits.find((h) => h.kind === "pron");
    if (pron && pron.kind === "pron") return { kind: "pron", pron: pron.pron };
  }
  return null;
}
