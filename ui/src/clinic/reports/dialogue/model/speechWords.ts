// The words prose uses around speech: the verbs of speech tags, the nouns of
// unnamed speakers ("said the old man") and the words that open no name.

export const SPEECH_VERBS: readonly string[] = (
  "said asked answered replied cried exclaimed remarked returned inquired called shouted whispered added continued " +
  "explained declared wailed interposed stammered began repeated murmured muttered screamed observed resumed went_on " +
  "protested urged insisted demanded responded laughed sighed"
)
  .split(" ")
  .map((w) => w.replace("_", " "));

export const PEOPLE_NOUNS: readonly string[] = (
  "man woman men women boy girl child kid lady gentleman stranger voice guard guards soldier officer doctor nurse driver " +
  "waiter waitress clerk priest king queen prince princess witch wizard servant maid butler landlord landlady lawyer judge " +
  "policeman detective captain sergeant visitor youth fellow creature voices crowd others twins teacher mother father uncle " +
  "aunt grandmother grandfather sister brother"
).split(" ");

/** Capitalised words that start a sentence or a greeting rather than a stranger's name. */
export const NOT_A_NAME_START = new Set(
  (
    "The But And Then When With After She He It In On At As Thank Thanks Oh Dear Good Hello Hi Hey Please Yes No My Our " +
    "God Lord Jesus Holy That This These Those Well So Just What Why How Who Where Okay Sorry Bye Wait Look Listen Come"
  ).split(" "),
);

export const NOT_A_NAME_END = new Set("Her Him His Hers Me You Them It".split(" "));

const VERB_ALT = SPEECH_VERBS.map((v) => v.replace(" ", "\\s+")).join("|");
const NOUN_ALT = PEOPLE_NOUNS.join("|");

/** "said the old man" and "the old man said". */
export const VERB_THEN_NOUN = new RegExp(`\\b(?:${VERB_ALT})\\s+(the(?:\\s+\\p{Ll}+){0,2}?\\s+(?:${NOUN_ALT}))\\b`, "gu");
export const NOUN_THEN_VERB = new RegExp(`\\b(the(?:\\s+\\p{Ll}+){0,2}?\\s+(?:${NOUN_ALT}))\\s+(?:${VERB_ALT})\\b`, "gu");
export const ENDS_WITH_VERB = new RegExp(`(?:^|[^\\p{L}])(?:${VERB_ALT})\\s*$`, "u");
export const STARTS_WITH_VERB = new RegExp(`^\\s*(?:${VERB_ALT})\\b`, "u");
export const ENDS_WITH_PRONOUN_VERB = new RegExp(`\\b(he|she)\\s+(?:${VERB_ALT}|cried\\s+out)\\b`, "giu");

const VERBS = new Set(SPEECH_VERBS);
export const isSpeechVerb = (word: string): boolean => VERBS.has(word.toLowerCase());
