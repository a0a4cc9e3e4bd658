// What the check-in field gives: a whole number of words, or nothing.

/** The typed words as a whole number; anything else, or a negative, is no words. */
export function checkinWords(text: string): number | null {
  const t = text.trim();
  if (!/^\+?\d+$/.test(t)) return null;
  const n = Number(t);
  return Number.isSafeInteger(n) ? n : null;
}

/** Words per minute over the seconds worked, when both are known. */
export function wordsPerMinute(words: number | null, seconds: number): number | null {
  if (words === null || seconds <= 0) return null;
  return Math.round((words / seconds) * 60);
}

/** The rounded mean of the known rates, or null when none is known. */
export function averageWpm(rates: readonly (number | null)[]): number | null {
  const known = rates.filter((r): r is number => r !== null);
  return known.length ? Math.round(known.reduce((a, b) => a + b, 0) / known.length) : null;
}
