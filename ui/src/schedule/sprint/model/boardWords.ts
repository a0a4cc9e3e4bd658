// Words written during a sprint, counted on one board at a time: the board's
// total against the total when counting began there. Moving to another board
// or project keeps what was written so far and starts a new baseline, so words
// already standing on the other board are never counted.

export interface BoardWords {
  /** The board the baseline belongs to, or null before the first reading. */
  key: string | null;
  baseline: number | null;
  /** Words kept from boards the sprint counted on before. */
  carried: number;
  /** The last total read, of `key`. */
  last: number;
}

export const NO_WORDS: BoardWords = { key: null, baseline: null, carried: 0, last: 0 };

/** Starts counting at the board's total as last read. */
export function beginCount(w: BoardWords): BoardWords {
  return { ...w, baseline: w.last, carried: 0 };
}

/** Stops counting; the last reading is kept for the next start. */
export function endCount(w: BoardWords): BoardWords {
  return { ...w, baseline: null, carried: 0 };
}

/** Takes a reading of a board's total; a different board keeps the words so far and starts a new baseline. */
export function readBoard(w: BoardWords, key: string, total: number): BoardWords {
  if (w.baseline === null || w.key === key) return { ...w, key, last: total };
  return { key, last: total, baseline: total, carried: wordsCounted(w) };
}

/** Words written since counting began, never below what earlier boards gave. */
export function wordsCounted(w: BoardWords): number {
  if (w.baseline === null) return 0;
  return w.carried + Math.max(0, w.last - w.baseline);
}
