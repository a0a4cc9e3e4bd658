// The order suggestions are offered in: nearest first, where an insertion, a
// deletion, a substitution and a swap of two neighbouring letters each cost
// one; among equals, a rearrangement of the very same letters first; then the
// checker's own order.

export const MAX_SUGGESTIONS = 8;

/** Edit distance with neighbour swaps, over code points. */
export function editDistance(a: string, b: string): number {
  const s = [...a];
  const t = [...b];
  const rows: number[][] = [];
  for (let i = 0; i <= s.length; i++) {
    rows.push(new Array<number>(t.length + 1).fill(0));
    rows[i][0] = i;
  }
  for (let j = 0; j <= t.length; j++) rows[0][j] = j;
  for (let i = 1; i <= s.length; i++) {
    for (let j = 1; j <= t.length; j++) {
      const cost = s[i - 1] === t[j - 1] ? 0 : 1;
      let d = Math.min(rows[i - 1][j] + 1, rows[i][j - 1] + 1, rows[i - 1][j - 1] + cost);
      if (i > 1 && j > 1 && s[i - 1] === t[j - 2] && s[i - 2] === t[j - 1]) d = Math.min(d, rows[i - 2][j - 2] + 1);
      rows[i][j] = d;
    }
  }
  return rows[s.length][t.length];
}

function sortedLetters(word: string): string {
  return [...word].sort().join("");
}

/** At most eight of the checker's suggestions for a word, best first. */
export function orderSuggestions(word: string, suggestions: readonly string[]): string[] {
  const lower = word.toLowerCase();
  const letters = sortedLetters(lower);
  return suggestions
    .map((s, index) => {
      const l = s.toLowerCase();
      return { s, index, distance: editDistance(lower, l), sameLetters: sortedLetters(l) === letters ? 0 : 1 };
    })
    .sort((x, y) => x.distance - y.distance || x.sameLetters - y.sameLetters || x.index - y.index)
    .slice(0, MAX_SUGGESTIONS)
    .map((x) => x.s);
}
