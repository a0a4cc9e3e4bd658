// The word lists the checks share and the forms they compare words by.

function set(words: string): ReadonlySet<string> {
  return new Set(words.split(/,\s*/));
}

/** Small words too common to count as an echo. */
export const COMMON_WORDS_1 = set(
  "about, above, after, again, against, along, among, another, around, because, become, been, before, being, below, between, beyond, both, could, didn't, doesn't, during, each, either, enough, every, everything, first, found, from, going, great, having, however, inside, instead, itself, later, least, little, looked, looking, might, mother, never, nothing, other, others, ought, perhaps, place, quite, rather, really, right, second, should, since, something, still, their, theirs, them, then, there, these, thing, things, think, those, though, thought, three, through, together, under, until, upon, where, whether, which, while, whole, whose, would, years, yourself, without, within, anything, someone, somewhere, everyone, nobody, himself, herself, themselves, myself, asked, replied, answered, whispered, shouted, muttered, called, added, continued",
);

/** Shorter common words, consulted only for echoes within one sentence. */
export const COMMON_WORDS_2 = set(
  "also, away, been, both, came, come, does, done, down, each, even, ever, from, gave, give, goes, gone, good, have, here, into, just, keep, kept, knew, know, last, left, like, long, made, make, many, more, most, much, must, next, once, only, onto, over, said, same, seem, some, such, sure, take, than, that, them, then, they, this, took, told, upon, very, want, went, were, what, when, will, with, your, yours, don't, can't, won't, isn't, it's, i'm, i've, i'd, i'll, we're, you're, they're, that's, there's, wasn't, aren't",
);

export const FILLER_WORDS = set("just, really, very, quite, rather, actually, basically, suddenly, literally, somehow");

export const FILTER_WORDS = set(
  "saw, see, sees, seeing, heard, hear, hears, hearing, felt, feel, feels, feeling, noticed, notice, notices, noticing, watched, watch, watches, watching, realised, realized, realise, realize, realises, realizes, wondered, wonder, wonders, wondering, seemed, seem, seems",
);

export const PAST_AUXILIARIES = set("was, were, had, did, wasn't, weren't, hadn't, didn't");
export const PRESENT_AUXILIARIES = set("is, are, am, has, does, isn't, aren't, doesn't, hasn't");

/** Speech verbs of a tag that may carry an adverb. */
export const SPEECH_VERBS = set(
  "said, says, asked, asks, replied, replies, whispered, whispers, shouted, shouts, called, calls, muttered, mutters, answered, answers, added, adds, continued, continues",
);

/** Speech verbs of a tag after a quote, for the punctuation checks. */
export const TAG_VERBS = set(
  "said, says, asked, asks, replied, replies, whispered, whispers, shouted, shouts, called, calls, muttered, mutters, answered, answers, added, adds, yelled, yells, cried, cries",
);

/** Lower case, curly apostrophes straightened, apostrophes at either end removed. */
export function normalWord(raw: string): string {
  return raw
    .toLowerCase()
    .replace(/’/g, "'")
    .replace(/^'+|'+$/g, "");
}

/** A word less a final "'s" or "s": the form an echo across sentences is remembered by. */
export function echoForm(norm: string): string {
  if (norm.endsWith("'s")) return norm.slice(0, -2);
  if (norm.endsWith("s")) return norm.slice(0, -1);
  return norm;
}

const DOUBLED_FINAL = new Set("bdgkmnprt");

/** A bounded cache of a pure function of a word: prose repeats its words. */
export function memoWord<T>(fn: (word: string) => T): (word: string) => T {
  const cache = new Map<string, T>();
  return (word) => {
    let v = cache.get(word);
    if (v === undefined && !cache.has(word)) {
      if (cache.size >= 20_000) cache.clear();
      v = fn(word);
      cache.set(word, v);
    }
    return v as T;
  };
}

/** The stem echoes within one sentence are grouped by ("walked" and "walking" meet at "walk"). */
export const echoStem = memoWord(stemOf);

function stemOf(norm: string): string {
  let w = norm.endsWith("'s") ? norm.slice(0, -2) : norm;
  const before = (n: number) => w[w.length - n - 1] ?? "";
  const isLetter = (c: string) => /\p{L}/u.test(c);
  if (w.length >= 6 && w.endsWith("es") && isLetter(before(2)) && before(2) !== "s") w = w.slice(0, -2);
  else if (w.length >= 5 && w.endsWith("s") && isLetter(before(1)) && before(1) !== "s") w = w.slice(0, -1);
  let cut = false;
  if (w.endsWith("ing") && w.length - 3 >= 3) {
    w = w.slice(0, -3);
    cut = true;
  } else if (w.endsWith("ed") && w.length - 2 >= 3) {
    w = w.slice(0, -2);
    cut = true;
  }
  if (cut && w.length >= 2 && w[w.length - 1] === w[w.length - 2] && DOUBLED_FINAL.has(w[w.length - 1])) w = w.slice(0, -1);
  if (w.endsWith("e")) w = w.slice(0, -1);
  return w;
}

/** Every white-space-separated part of every character name, in lower case. */
export function castWords(names: readonly string[]): Set<string> {
  const out = new Set<string>();
  for (const n of names) for (const part of n.split(/\s+/)) if (part) out.add(normalWord(part));
  return out;
}

/** True when the word, or the word less a final "'s" or "s", is part of a character's name. */
export function isCastWord(norm: string, cast: ReadonlySet<string>): boolean {
  return cast.has(norm) || cast.has(echoForm(norm));
}

/** "3rd", "4th", "21st": for "the 4th sentence in a row". */
export function ordinal(n: number): string {
  if (n === 3) return "third";
  const teen = n % 100 >= 11 && n % 100 <= 13;
  const suffix = teen ? "th" : (({ 1: "st", 2: "nd", 3: "rd" } as Record<number, string>)[n % 10] ?? "th");
  return `${n}${suffix}`;
}
