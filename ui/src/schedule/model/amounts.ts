// Word and page amounts as the schedule's views write them.

/** "n words" with thousands separated, or pages for a book counted in pages. */
export function amountText(words: number, wordsPerPage: number | null = null): string {
  if (wordsPerPage && wordsPerPage > 0) {
    const raw = words / wordsPerPage;
    const pages = raw < 10 ? Math.round(raw * 2) / 2 : Math.round(raw);
    return `${pages.toLocaleString(undefined, { maximumFractionDigits: 1 })} ${pages === 1 ? "page" : "pages"}`;
  }
  const n = Math.round(words);
  return `${n.toLocaleString()} ${n === 1 ? "word" : "words"}`;
}

/** Hours as "45 m", "1 h 30 m" or "2 h" ("0 m" for nothing). */
export function durationText(hours: number): string {
  const total = Math.round(hours * 60);
  if (total <= 0) return "0 m";
  const h = Math.floor(total / 60);
  const m = total % 60;
  if (h === 0) return `${m} m`;
  return m === 0 ? `${h} h` : `${h} h ${m} m`;
}
