// What a flag's key reads as in menus and the settings list, and the key
// of one allowed place.

const FIXED_KEY_LABELS: Readonly<Record<string, string>> = {
  "dlg:action-tag": "An action used as a speech tag",
  "dlg:backwards-quote": "Backwards quote marks",
  "dlg:capital-tag": "A capital letter on a speech tag",
  "dlg:comma-after-mark": "A comma after ? or ! in speech",
  "dlg:comma-before-speech": "No comma before speech",
  "dlg:nested": "Double quotes inside double quotes",
  "dlg:no-end-punct": "Speech with no closing punctuation",
  "dlg:outside": "Punctuation outside the closing quote",
  "dlg:stop-before-tag": "A full stop before a speech tag",
  bracket: "Unmatched brackets",
  quote: "Unmatched quote marks",
  "double-space": "Double spaces",
  "missing-space": "No space after punctuation",
  "space-before-punct": "A space before punctuation",
  "ellipsis-broken": "Broken ellipses",
  "ellipsis-mixed": "Mixed ellipsis forms",
  "hyphen-dash": "A hyphen used as a dash",
  "lower-after-stop": "A small letter after a full stop",
  "lower-i": "A lone small “i”",
  "no-final-punct": "Paragraphs with no final punctuation",
  "space-indent": "Paragraphs indented with spaces",
  speakers: "Two speakers in one paragraph",
  "house:dash": "House style: dashes",
  "house:ellipsis": "House style: ellipses",
  "house:quotes": "House style: quote marks",
};

const PREFIX_LABELS: Readonly<Record<string, (x: string) => string>> = {
  dbl: (x) => `Doubled “${x}”`,
  stack: (x) => `Sentences opening on “${x}”`,
  cliche: (x) => `Cliché: ${x}`,
  name: (x) => `“${x}” (name slip)`,
  spell: (x) => `“${x}” (UK or US spelling)`,
  tense: (x) => `“${x}” (tense)`,
  clash: (x) => `The marks “${x}”`,
};

/** The readable label of a flag key. */
export function lineKeyLabel(key: string): string {
  const fixed = FIXED_KEY_LABELS[key];
  if (fixed) return fixed;
  if (key.startsWith("dlg:elision:")) return `Elision “${key.slice("dlg:elision:".length)}”`;
  const colon = key.indexOf(":");
  if (colon < 0) return `“${key}”`;
  const rest = key.slice(colon + 1);
  const label = PREFIX_LABELS[key.slice(0, colon)];
  return label ? label(rest) : `“${rest}”`;
}

/** The key under which one flag is allowed at one place: its key and its context. */
export function lineAllowKey(key: string, ctx: string): string {
  return `${key}\u0001${ctx}`;
}
