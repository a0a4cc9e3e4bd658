// Numbers as the map writes them: British digit grouping, at most one decimal.

const oneDecimal = new Intl.NumberFormat("en-GB", { maximumFractionDigits: 1 });
const whole = new Intl.NumberFormat("en-GB", { maximumFractionDigits: 0 });

/** Rounded to one decimal, no trailing zero, thousands grouped. */
export function decimal1(n: number): string {
  return oneDecimal.format(Math.round(n * 10) / 10);
}

/** Rounded to a whole number, thousands grouped. */
export function wholeNumber(n: number): string {
  return whole.format(Math.round(n));
}

/** "1 day", "2.5 days": the word takes "s" unless the number shows as exactly 1. */
export function counted(text: string, word: string): string {
  return `${text} ${text === "1" ? word : `${word}s`}`;
}
