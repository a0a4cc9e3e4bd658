// Names the prose mentions that the scene does not carry yet: characters by
// their first name or another name, the place when the scene has none, and
// story objects by name or alias. What a text mentions is cached by the
// text, so a pause that leaves the text as it was costs nothing.

import { escapeRegExp } from "../../../kit/wordPattern";

/** A character the project knows, with the other names it goes by. */
export interface MentionCharacter {
  name: string;
  aliases?: readonly string[];
}

/** A story object the project knows; its kind, when it has one, is shown with the suggestion. */
export interface MentionObject {
  name: string;
  aliases?: readonly string[];
  kind?: string | null;
}

/** Everything the prose may mention. */
export interface MentionCandidates {
  chars: readonly MentionCharacter[];
  locations: readonly string[];
  objects: readonly MentionObject[];
}

/** What the scene carries now, and the suggestions dismissed since it was opened. */
export interface SceneNow {
  chars: readonly string[];
  location: string | null;
  objects: readonly string[];
  dismissed: ReadonlySet<string>;
}

export type MentionKind = "char" | "location" | "object";

/** One suggestion: add this name to the scene. */
export interface Mention {
  kind: MentionKind;
  name: string;
  /** For an object: its kind, when it has one. */
  objectKind?: string | null;
}

/** The most suggestions of each kind shown at once. */
export const MENTION_LIMITS: Readonly<Record<MentionKind, number>> = { char: 6, location: 4, object: 6 };

/** The key under which a dismissed suggestion is remembered. */
export function mentionKey(m: Pick<Mention, "kind" | "name">): string {
  return `${m.kind}:${m.name}`;
}

const ARTICLE = /^(the|a|an)\s+/i;

/** The first name of a character; "The Ferryman" goes by "Ferryman", since "The" would match half the prose. */
export function firstNameOf(name: string): string {
  const words = name.trim().replace(ARTICLE, "").split(/\s+/);
  return words[0] ?? "";
}

/** An object's name or alias without a leading article, or null when fewer than three letters are left. */
export function objectTerm(name: string): string | null {
  const term = name.trim().replace(ARTICLE, "").trim();
  const letters = term.match(/\p{L}/gu)?.length ?? 0;
  return letters >= 3 ? term : null;
}

function escapeTerm(term: string): string {
  return escapeRegExp(term).replace(/\s+/g, "\\s+");
}

/** A whole-word test for a term: no letter or digit may touch either end. */
function wholeWord(term: string, anyCase: boolean): RegExp {
  return new RegExp(`(?:^|[^\\p{L}\\p{N}])${escapeTerm(term)}(?![\\p{L}\\p{N}])`, anyCase ? "iu" : "u");
}

const ONE_WORD = /^[\p{L}\p{N}]+$/u;
const NOT_WORD = /[^\p{L}\p{N}]+/u;

/** A text's words as they stand and in lower case, read once for every single-word term. */
interface TextWords {
  text: string;
  words: ReadonlySet<string>;
  lower: ReadonlySet<string>;
}

/**
 * How one term is found: a single word is looked up among the text's words
 * (one pass over the text, whatever the cast); a phrase, or a name holding
 * punctuation, is searched for with a whole-word pattern.
 */
type TermTest = (t: TextWords) => boolean;

function termTest(term: string, anyCase: boolean): TermTest {
  if (ONE_WORD.test(term)) {
    const lower = term.toLowerCase();
    return anyCase ? (t) => t.lower.has(lower) : (t) => t.words.has(term);
  }
  const re = wholeWord(term, anyCase);
  return (t) => re.test(t.text);
}

function wordsOf(text: string): TextWords {
  const words = new Set(text.split(NOT_WORD));
  return { text, words, lower: new Set([...words].map((w) => w.toLowerCase())) };
}

/** What one text mentions of the candidates, each list in the candidates' order. */
export interface MentionedNames {
  chars: readonly string[];
  locations: readonly string[];
  objects: readonly string[];
}

/**
 * Finds the candidates a text mentions. Characters and places match in
 * their own case or in capitals ("Mara", "MARA", not "mara"); a name or
 * alias shorter than two characters never matches. Objects match in any
 * case. The answers of the last texts are kept.
 */
export class MentionFinder {
  private readonly cache = new Map<string, MentionedNames>();
  private readonly tests: { chars: [string, TermTest[]][]; locations: [string, TermTest[]][]; objects: [string, TermTest[]][] };

  constructor(
    candidates: MentionCandidates,
    private readonly keep = 8,
  ) {
    const cased = (terms: readonly string[]): TermTest[] =>
      [...new Set(terms.map((t) => t.trim()).filter((t) => t.length >= 2))].flatMap((t) =>
        t === t.toUpperCase() ? [termTest(t, false)] : [termTest(t, false), termTest(t.toUpperCase(), false)],
      );
    this.tests = {
      chars: candidates.chars.map((c) => [c.name, cased([firstNameOf(c.name), ...(c.aliases ?? [])])]),
      locations: candidates.locations.map((l) => [l, cased([l])]),
      objects: candidates.objects.map((o) => [
        o.name,
        [...new Set([o.name, ...(o.aliases ?? [])].map(objectTerm).filter((t): t is string => t !== null))].map((t) => termTest(t, true)),
      ]),
    };
  }

  /** The candidates `text` mentions. */
  find(text: string): MentionedNames {
    const known = this.cache.get(text);
    if (known) {
      // The newest answer goes last, so the oldest is the one let go.
      this.cache.delete(text);
      this.cache.set(text, known);
      return known;
    }
    const words = wordsOf(text);
    const hits = (list: [string, TermTest[]][]) => list.filter(([, tests]) => tests.some((test) => test(words))).map(([name]) => name);
    const found = { chars: hits(this.tests.chars), locations: hits(this.tests.locations), objects: hits(this.tests.objects) };
    this.cache.set(text, found);
    if (this.cache.size > this.keep) this.cache.delete(this.cache.keys().next().value as string);
    return found;
  }
}

/**
 * The suggestions for the scene: mentioned characters and objects it does
 * not carry, and mentioned places only while it has no location; none that
 * was dismissed; at most `MENTION_LIMITS` of each kind.
 */
export function sceneMentions(
  found: MentionedNames,
  scene: SceneNow,
  objectKinds: ReadonlyMap<string, string | null> = new Map(),
): Mention[] {
  const fresh = (kind: MentionKind, names: readonly string[], carried: readonly string[]): Mention[] =>
    names
      .filter((name) => !carried.includes(name) && !scene.dismissed.has(mentionKey({ kind, name })))
      .slice(0, MENTION_LIMITS[kind])
      .map((name) => (kind === "object" ? { kind, name, objectKind: objectKinds.get(name) ?? null } : { kind, name }));
  return [
    ...fresh("char", found.chars, scene.chars),
    ...(scene.location === null || scene.location === "" ? fresh("location", found.locations, []) : []),
    ...fresh("object", found.objects, scene.objects),
  ];
}

/** The title of a suggestion's "+" button. */
export function mentionAddTitle(m: Mention): string {
  if (m.kind === "location") return `Set location to ${m.name}`;
  if (m.kind === "object") return m.objectKind ? `Add ${m.name} to this scene (${m.objectKind})` : `Add ${m.name} to this scene`;
  return `Add ${m.name} to this scene`;
}
