// The Character Names page's texts: its header line, a name's detail and
// hover text, and the counts over its lists.

export type NamesGender = "male" | "female";
export type NamesView = "themes" | "az";

/** The most names a search answers. */
export const NAME_SEARCH_LIMIT = 60;

const grouped = (n: number) => n.toLocaleString();

/** The line under the page's title. */
export function namesHeaderLine(p: {
  gender: NamesGender;
  view: NamesView;
  searching: boolean;
  themeTotal: number;
  letterTotal: number;
}): string {
  if (p.view === "themes" && !p.searching && p.themeTotal > 0)
    return `${grouped(p.themeTotal)} ${p.gender} names across themes. Click any name to copy.`;
  if (p.letterTotal > 0) return `${grouped(p.letterTotal)} ${p.gender} names. Click any name to copy.`;
  return "Click any name to copy.";
}

/** The line under a name: its origin and meaning, or the one that is there. */
export function nameDetail(origin: unknown, meaning: unknown): string {
  const o = typeof origin === "string" ? origin.trim() : "";
  const m = typeof meaning === "string" ? meaning.trim() : "";
  return o && m ? `${o}: ${m}` : o || m;
}

/** A name's hover text: the origin and the meaning in quotation marks when both exist, else the origin. */
export function nameHover(origin: unknown, meaning: unknown): string {
  const o = typeof origin === "string" ? origin.trim() : "";
  const m = typeof meaning === "string" ? meaning.trim() : "";
  return o && m ? `${o}: "${m}"` : o;
}

/** The count line over search results. */
export function searchResultsLine(count: number): string {
  const base = `${grouped(count)} ${count === 1 ? "result" : "results"}`;
  return count === NAME_SEARCH_LIMIT ? `${base} (showing first ${NAME_SEARCH_LIMIT})` : base;
}

/** The initial letters the page offers, A to Z. */
export const NAME_LETTERS: readonly string[] = Array.from({ length: 26 }, (_, i) => String.fromCharCode(65 + i));
