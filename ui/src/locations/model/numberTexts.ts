// Numbers as the map writes them: British digit grouping, at most one decimal.

const oneDecimal = new Intl.NumberFormat("en-GB", { maximumFractionDigits: 1 });
const whole = new Intl.NumberFormat("en-GB", { maximumFractionDigits: 0 });

// Formatting is slow next to everything else a map frame does, and a map
// writes the same few numbers over and over; the texts are kept by value.
const KEPT_TEXTS = 4096;
const oneDecimalTexts = new Map<number, string>();
const wholeTexts = new Map<number, string>();

function formatted(kept: Map<number, string>, format: Intl.NumberFormat, n: number): string {
  // The map takes 0 and −0 as one key, and they format apart.
  if (n === 0) return format.format(n);
  let text = kept.get(n);
  if (text === undefined) {
    if (kept.size >= KEPT_TEXTS) kept.clear();
    text = format.format(n);
    kept.set(n, text);
  }
  return text;
}

/** Rounded to one decimal, no trailing zero, thousands grouped. */
export function decimal1(n: number): string {
  return formatted(oneDecimalTexts, oneDecimal, Math.round(n * 10) / 10);
}

/** Rounded to a whole number, thousands grouped. */
export function wholeNumber(n: number): string {
  return formatted(wholeTexts, whole, Math.round(n));
}

/** "1 day", "2.5 days": the word takes "s" unless the number shows as exactly 1. */
export function counted(text: string, word: string): string {
  return `${text} ${text === "1" ? word : `${word}s`}`;
}
