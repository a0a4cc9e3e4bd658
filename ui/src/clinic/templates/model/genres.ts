// The genres of stack templates and their colours: a strong colour for chips
// and headings, a light one for tile backgrounds.

const GENRES: Readonly<Record<string, { strong: string; light: string }>> = {
  Action: { strong: "#dd5e3f", light: "#ffedd5" },
  Comedy: { strong: "#ffcc55", light: "#fef9c3" },
  Drama: { strong: "#1d3866", light: "#dbeafe" },
  Fantasy: { strong: "#1ec1cb", light: "#d1fae5" },
  Horror: { strong: "#1d1d1d", light: "#e7e1b1" },
  Mystery: { strong: "#9d6638", light: "#f4f0e4" },
  Romance: { strong: "#ec4899", light: "#fce7f3" },
  "Sci-Fi": { strong: "#4a4a4a", light: "#f1f5f9" },
  Thriller: { strong: "#81a6c6", light: "#bfddf0" },
};

const UNKNOWN = "#4a4a4a";

/** A genre's strong colour ("#4a4a4a" for a genre not known). */
export function genreColor(genre: string): string {
  return GENRES[genre]?.strong ?? UNKNOWN;
}

/** A genre's light colour, or null for a genre not known. */
export function genreTint(genre: string): string | null {
  return GENRES[genre]?.light ?? null;
}

function mix(hex: string, other: string, share: number): string {
  const c = (h: string, i: number) => parseInt(h.slice(1 + i * 2, 3 + i * 2), 16);
  const out = [0, 1, 2].map((i) => Math.round(c(hex, i) * share + c(other, i) * (1 - share)));
  return `#${out.map((v) => v.toString(16).padStart(2, "0")).join("")}`;
}

/** A chip of a genre: the strong colour at about 14% behind text of 72% the strong colour and 28% ink. */
export function genreChipStyle(genre: string): { background: string; color: string } {
  const strong = genreColor(genre);
  return { background: `${strong}24`, color: mix(strong, "#1d1d1d", 0.72) };
}

/** A stack tile's background: the chosen genre's light colour when the sheet has it, else its main genre's, else white. */
export function tileBackground(genres: readonly string[], chosen: string | null): string {
  if (chosen !== null && genres.includes(chosen)) return genreTint(chosen) ?? "#ffffff";
  return (genres.length > 0 ? genreTint(genres[0]) : null) ?? "#ffffff";
}
