// Words as the dialogue reading counts them: runs of letters, digits and
// apostrophes.

const WORD = /[\p{L}\p{N}’']+/gu;

export function countWords(text: string): number {
  let n = 0;
  for (const _ of text.matchAll(WORD)) n++;
  return n;
}

/** The words of a text, in order. */
export function wordsOf(text: string): string[] {
  return text.match(WORD) ?? [];
}

/** The first `n` words, with "…" when the text goes on. */
export function opening(text: string, n: number): string {
  const all = text
    .trim()
    .split(/\s+/)
    .filter((w) => w !== "");
  return all.length > n ? `${all.slice(0, n).join(" ")}…` : all.join(" ");
}

/** The first `n` words as they stand in the text, for finding it again. */
export function findText(text: string, n: number): string {
  return text.trim().split(/\s+/).slice(0, n).join(" ");
}
