// The words, marks and common words the prose measurement reads by. Names
// are ASCII-shaped here on purpose: a new name is a capital ASCII letter and
// small ones, so the measure stays the same whatever the book's alphabet.

/** A word: a maximal run of ASCII letters, digits and apostrophes (’ or '). */
export const WORD = /[A-Za-z0-9\u2019']+/g;

/** Opening marks stripped before a word is read. */
export const OPENING_MARKS = "\"'\u201C\u2018([";
/** Closing marks that stay with the sentence they follow. */
export const CLOSING_MARKS = "\u201D\u2019\"')]";
/** Quote marks: a word written after one is speech, not a name. */
export const QUOTE_MARKS = '"\u201C\u2018';

/** Words never counted as a new name, nor as the first or last word of a known one (case-sensitive). */
export const STOP_WORDS: ReadonlySet<string> = new Set(
  (
    "I I'm I'll I've I'd O Oh Ah Ay Yes No Not Nay Well Now Then So And But Or If When While " +
    "The A An This That These Those There Here It Its He She They We You His Her Their Our My Your Me Him Them Us " +
    "Mr Mrs Ms Miss Dr Sir Madam Lady Lord Master Mistress Captain Colonel Doctor Mother Father Aunt Uncle " +
    "What Why How Who Where Which Whose Whom " +
    "Do Does Did Is Was Were Be Been Am Are Have Had Has Can Could Would Should Will Shall May Might Must Let Come Go Pray Please Thank " +
    "Good Very Quite Only Even Just Still Indeed Perhaps Besides However Surely Certainly Truly Finally Soon Once Every Some Nothing Everything Anything " +
    "Monday Tuesday Wednesday Thursday Friday Saturday Sunday " +
    "January February March April June July August September October November December " +
    "God Heaven Christmas English French"
  ).split(" "),
);

/** Titles whose full stop ends no sentence ("Mr. Quell"). */
export const ABBREVIATIONS: readonly string[] = "Mr Mrs Ms Dr St Mt Mme Mlle Messrs Capt Col Gen Lt Sgt Rev Prof Jr Sr No Vol Ch".split(
  " ",
);

/** The number of words in a text. */
export function wordCount(text: string): number {
  let n = 0;
  for (const _ of text.matchAll(WORD)) n++;
  return n;
}

/** The words of a text, in order. */
export function wordsOf(text: string): string[] {
  return text.match(WORD) ?? [];
}
