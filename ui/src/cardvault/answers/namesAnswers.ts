// The names catalogue's answers: letter counts, A–Z, themes, search and
// one theme's names. Names are data only; nothing here is ever markup.

import { compareText, item, list, tail, text, type Item, type Route } from "./read";

const AZ_LIMIT = 500;
const SEARCH_LIMIT = 60;

interface Names {
  readonly names: Item[];
  readonly themes: Item[];
}

function readNames(value: unknown): Names {
  const raw = item(value);
  return { names: list(raw.names, "names"), themes: list(raw.themes, "themes") };
}

/** "female" means female; anything else, or nothing, male. */
function genderOf(query: URLSearchParams): string {
  return query.get("gender") === "female" ? "female" : "male";
}

/** The first character (a whole code point) in capitals. */
function initial(v: unknown): string {
  const first = text(v).codePointAt(0);
  return first === undefined ? "" : String.fromCodePoint(first).toUpperCase();
}

function slugsOf(n: Item): unknown[] {
  return Array.isArray(n.themeSlugs) ? n.themeSlugs : [];
}

function byName(a: Item, b: Item): number {
  return compareText(a.name, b.name);
}

function entry(n: Item) {
  return { id: n.id, name: n.name, origin: n.origin, meaning: n.meaning };
}

function letters(c: Names, query: URLSearchParams) {
  const gender = genderOf(query);
  const counts: Record<string, number> = {};
  for (const n of c.names) {
    if (n.gender !== gender) continue;
    const letter = initial(n.name);
    counts[letter] = (counts[letter] ?? 0) + 1;
  }
  return { counts };
}

function az(c: Names, query: URLSearchParams) {
  const gender = genderOf(query);
  const letter = initial(query.get("letter") || "A");
  const names = c.names.filter((n) => n.gender === gender && initial(n.name) === letter).sort(byName);
  return { names: names.slice(0, AZ_LIMIT).map(entry) };
}

function themeCounts(c: Names): Map<unknown, number> {
  const counts = new Map<unknown, number>();
  for (const n of c.names) for (const slug of slugsOf(n)) counts.set(slug, (counts.get(slug) ?? 0) + 1);
  return counts;
}

function themes(c: Names, query: URLSearchParams) {
  const gender = genderOf(query);
  const counts = themeCounts(c);
  const own = c.themes.filter((t) => t.gender === gender).sort((a, b) => compareText(a.displayName, b.displayName));
  return { themes: own.map((t) => ({ slug: t.slug, displayName: t.displayName, count: counts.get(t.slug) ?? 0 })) };
}

function search(c: Names, query: URLSearchParams) {
  const q = (query.get("q") ?? "").trim().toLowerCase();
  if (q.length < 2) return { names: [] };
  const gender = query.get("gender");
  const filtersGender = gender === "female" || gender === "male";
  const found = c.names.filter((n) => (!filtersGender || n.gender === gender) && text(n.name).toLowerCase().includes(q)).sort(byName);
  const themeNames = new Map(c.themes.map((t) => [t.slug, t.displayName]));
  return {
    names: found.slice(0, SEARCH_LIMIT).map((n) => {
      const first = slugsOf(n)[0];
      const theme = first === undefined ? undefined : themeNames.get(first);
      return { id: n.id, name: n.name, gender: n.gender, origin: n.origin, meaning: n.meaning, ...(theme === undefined ? {} : { theme }) };
    }),
  };
}

function oneTheme(c: Names, slug: string) {
  const theme = c.themes.find((t) => t.slug === slug);
  if (!theme) return null;
  const names = c.names.filter((n) => slugsOf(n).includes(slug)).sort(byName);
  return { slug: theme.slug, displayName: theme.displayName, gender: theme.gender, names: names.map(entry) };
}

/** The answer for a path under "/api/names/", or null when the path is not one of them. */
export function namesRoute(path: string): Route | null {
  const fixed: Record<string, (c: Names, q: URLSearchParams) => unknown> = {
    "/api/names/letters": letters,
    "/api/names/az": az,
    "/api/names/themes": themes,
    "/api/names/search": search,
  };
  const answer = Object.hasOwn(fixed, path) ? fixed[path] : undefined;
  if (answer) return (catalogue, query) => answer(readNames(catalogue), query);
  const slug = tail(path, "/api/names/theme/");
  return slug === null ? null : (catalogue) => oneTheme(readNames(catalogue), slug);
}
