// A prose text read for its speech: paragraphs with quotes become speech
// groups, each given a speaker by self-naming, its tag, its pronoun or the
// turn-taking around it, and every word is counted as speech or narration.

import type { NameFinder } from "./names";
import { blankQuotes, isSpeech, outsideQuotes, quoteSpans, type Span } from "./proseSpans";
import { readTags, tagWindows } from "./proseTags";
import { addSample, addTo, emptyReading, speakerOf, type CastEntry, type TextReading } from "./types";
import { countWords, findText, opening } from "./words";

interface Para {
  text: string;
  spans: Span[];
  speech: boolean;
  group: number;
}

interface Group {
  paras: number[];
  who: string | null;
  tier: "certain" | "likely";
  pron: "he" | "she" | null;
  voc: Set<string>;
  stranger: string | null;
}

export interface ProseScene {
  cast: readonly CastEntry[];
  castByName: ReadonlyMap<string, CastEntry>;
  finder: NameFinder;
  /** The scene's POV character, who says "I" in the narration. */
  narrator: string | null;
  /** The characters tagged on the card. */
  sceneCast: readonly string[];
  stack: number | null;
}

/** A paragraph over this many characters outside quotes breaks the back-and-forth of two speakers. */
const LONG_NARRATION = 220;
const STANDALONE_I = /(?<![\p{L}\p{N}'’])I(?![\p{L}\p{N}])/gu;
const VOCATIVE_AFTER = /^[\p{L}.'’ ]{0,40}?(?:[,!?]|$)/u;
const SELF_NAMING = /(?:\bmy name is|\bI am|\bI['’]m)\s+((?:\p{Lu}[\p{L}'’.-]*\s*)+)/giu;

function vocatives(group: Group, paras: readonly Para[], finder: NameFinder): void {
  for (const k of group.paras) {
    for (const s of paras[k].spans) {
      for (const h of finder.hits(s.text)) {
        const before = s.text.slice(0, h.pos).trimEnd();
        const led = before === "" || /["“”,.!?;]$/.test(before) || /(?:^|\s)(?:[Dd]ear|O)$/.test(before);
        if (led && VOCATIVE_AFTER.test(s.text.slice(h.end))) group.voc.add(h.name);
      }
    }
  }
}

function selfNamed(group: Group, paras: readonly Para[], finder: NameFinder): string | null {
  const joined = group.paras.flatMap((k) => paras[k].spans.map((s) => s.text)).join(" ");
  for (const m of joined.matchAll(SELF_NAMING)) {
    const hit = finder.find(m[1])[0];
    if (hit && hit.pos <= 1) return hit.name;
  }
  return null;
}

function groupsOf(paras: Para[]): Group[] {
  const groups: Group[] = [];
  paras.forEach((p, i) => {
    if (!p.speech) return;
    const prev = paras[i - 1];
    const last = prev?.spans[prev.spans.length - 1];
    if (prev && prev.group >= 0 && prev.group === groups.length - 1 && last && !last.closed && /^\s*["“]/.test(p.text)) {
      p.group = prev.group;
      groups[p.group].paras.push(i);
      return;
    }
    p.group = groups.length;
    groups.push({ paras: [i], who: null, tier: "certain", pron: null, voc: new Set(), stranger: null });
  });
  return groups;
}

function knownSpeakers(groups: readonly Group[], upTo = groups.length - 1): Set<string> {
  const known = new Set<string>();
  groups.forEach((g, i) => {
    if (g.who && g.tier === "certain") known.add(g.who);
    if (i <= upTo) g.voc.forEach((v) => known.add(v));
  });
  return known;
}

function pronounPass(groups: Group[], scene: ProseScene): void {
  const allHavePronouns = scene.sceneCast.every((n) => scene.castByName.get(n)?.pronoun);
  const firstStranger = groups.findIndex((g) => g.stranger !== null);
  groups.forEach((g, i) => {
    if (!g.pron || g.who) return;
    const known = knownSpeakers(groups);
    const pool = [...new Set([...scene.sceneCast, ...known])].filter((n) => n !== scene.narrator);
    const candidates = pool.filter((n) => {
      const pron = scene.castByName.get(n)?.pronoun ?? null;
      return pron === g.pron || (pron === null && known.has(n));
    });
    if (firstStranger >= 0 && firstStranger <= i && candidates.some((n) => !scene.castByName.get(n)?.pronoun)) return;
    const left = candidates.filter((n) => !g.voc.has(n));
    if (left.length !== 1) return;
    g.who = left[0];
    g.tier = allHavePronouns ? "certain" : "likely";
  });
}

function turnTakingPass(groups: Group[], paras: readonly Para[], scene: ProseScene): void {
  const firstStranger = groups.findIndex((g) => g.stranger !== null);
  const adjacent = (a: Group, b: Group): boolean => {
    for (let k = a.paras[a.paras.length - 1] + 1; k < b.paras[0]; k++) {
      if (outsideQuotes(paras[k].text, paras[k].spans).trim().length > LONG_NARRATION) return false;
    }
    return true;
  };
  const accepts = (g: Group, name: string): boolean => {
    if (g.voc.has(name)) return false;
    const pron = scene.castByName.get(name)?.pronoun ?? null;
    return !g.pron || !pron || pron === g.pron;
  };
  let i = 0;
  while (i < groups.length) {
    if (groups[i].who) {
      i++;
      continue;
    }
    let j = i;
    while (j + 1 < groups.length && !groups[j + 1].who) j++;
    const run = groups.slice(i, j + 1);
    const start = i;
    i = j + 1;
    if (run.some((g) => g.stranger !== null) || (firstStranger >= 0 && start >= firstStranger)) continue;
    const prev = groups[start - 1];
    const next = groups[j + 1];
    const before = prev && adjacent(prev, run[0]) ? prev.who : null;
    const after = next && adjacent(run[run.length - 1], next) ? next.who : null;
    let pair: [string, string] | null = null;
    if (before && after && before !== after) pair = [before, after];
    else if (before || after) {
      const n = (before ?? after)!;
      const known = knownSpeakers(groups, j + 1);
      const others = [...known].filter((k) => k !== n && (scene.sceneCast.includes(k) || groups.some((g) => g.who === k)));
      if (others.length === 1) pair = [n, others[0]];
    }
    if (!pair || !run.every((g, k) => k === run.length - 1 || adjacent(g, run[k + 1]))) continue;
    const [a, b] = pair;
    const other = (x: string) => (x === a ? b : a);
    const names = before
      ? run.map((_, k) => (k % 2 === 0 ? other(before) : before))
      : run.map((_, k) => ((run.length - 1 - k) % 2 === 0 ? other(after!) : after!));
    if (before && names[0] === before) continue;
    if (after && names[names.length - 1] === after) continue;
    if (!run.every((g, k) => accepts(g, names[k]))) continue;
    run.forEach((g, k) => {
      g.who = names[k];
      g.tier = "likely";
    });
  }
}

export function readProse(texts: readonly string[], scene: ProseScene): TextReading {
  const r = emptyReading();
  const paras: Para[] = texts.map((text) => {
    const spans = quoteSpans(text);
    return { text, spans, speech: isSpeech(text, spans), group: -1 };
  });
  const groups = groupsOf(paras);
  const taken = new Set<string>();
  groups.forEach((g, gi) => {
    vocatives(g, paras, scene.finder);
    const self = selfNamed(g, paras, scene.finder);
    if (self && !taken.has(self) && (gi === 0 || self !== scene.narrator)) {
      g.who = self;
      g.tier = "certain";
    } else {
      const first = g.paras[0];
      const p = paras[first];
      const prev = paras[first - 1];
      const colonLead =
        prev && /:\s*$/.test(prev.text)
          ? (
              outsideQuotes(prev.text, prev.spans)
                .split(/[.!?;]\s/)
                .pop() ?? ""
            ).replace(/:\s*$/, "")
          : null;
      const verdict = readTags(
        tagWindows(blankQuotes(p.text, p.spans), p.spans, colonLead),
        scene.finder,
        scene.castByName,
        g.voc,
        scene.narrator !== null,
      );
      if (verdict?.kind === "speaker") {
        g.who = verdict.name;
        g.tier = verdict.tier;
      } else if (verdict?.kind === "narrator") {
        g.who = scene.narrator;
        g.tier = "certain";
      } else if (verdict?.kind === "stranger") g.stranger = verdict.label;
      else if (verdict?.kind === "pron") g.pron = verdict.pron;
    }
    if (g.who) taken.add(g.who);
  });
  pronounPass(groups, scene);
  pronounPass(groups, scene);
  turnTakingPass(groups, paras, scene);
  count(r, paras, groups, scene);
  return r;
}

function count(r: TextReading, paras: readonly Para[], groups: readonly Group[], scene: ProseScene): void {
  paras.forEach((p, i) => {
    r.words += countWords(p.text);
    const narration = outsideQuotes(p.text, p.spans);
    r.firstPerson += [...narration.matchAll(STANDALONE_I)].length;
    for (const sentence of narration.split(/(?<=[.!?])/)) {
      if (sentence.trim().length < 3) continue;
      r.narrationSentences++;
      STANDALONE_I.lastIndex = 0;
      if (STANDALONE_I.test(sentence)) r.firstPersonSentences++;
    }
    r.narrationWords += countWords(narration);
    for (const h of scene.finder.hits(narration)) addTo(r.namedInNarration, h.name, 1);
    if (!p.speech) return;
    const g = groups[p.group];
    const spoken = p.spans.reduce((n, s) => n + countWords(s.text), 0);
    r.dialogue += spoken;
    const opens = g.paras[0] === i;
    if (g.who) {
      const s = speakerOf(r, g.who);
      s[g.tier] += spoken;
      if (opens) s.lines += 1;
    } else {
      r.unattributed += spoken;
      if (g.stranger) addTo(r.strangers, g.stranger, spoken);
    }
    if (opens) {
      const joined = g.paras.flatMap((k) => paras[k].spans.map((s) => s.text)).join(" ");
      const words = g.paras.reduce((n, k) => n + paras[k].spans.reduce((m, s) => m + countWords(s.text), 0), 0);
      const find = findText(p.text.slice(p.spans[0].open + 1), 8);
      r.turns.push(g.who);
      r.speeches.push({
        who: g.who,
        label: g.who ?? g.stranger ?? "",
        words,
        vo: false,
        opening: opening(joined, 9),
        find,
        stack: scene.stack,
      });
      if (!g.who && g.stranger) addSample(r, g.stranger, { text: opening(joined, 9), find, stack: scene.stack });
    }
  });
}
