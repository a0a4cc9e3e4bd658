// How the Stack Templates and Arc Tropes tabs group their sheets: the genre
// and subgenre pills with their counts, groups by main genre and by scene
// category, and the headings' wording.

import type { TemplateSheet } from "./templateSheet";

/** One pill: its value (null for "All") and the number of sheets it stands for. */
export interface Pill {
  value: string | null;
  label: string;
  count: number;
}

/** One group of tiles, with its heading (null for none) and the sheets' count. */
export interface SheetGroup {
  key: string;
  heading: string | null;
  /** The genre whose colour the heading takes, or null. */
  genre: string | null;
  count: number;
  subgroups: { key: string; heading: string; sheets: TemplateSheet[] }[];
}

const OTHER = "Other";

/** "All" and every genre present on the stack templates, sorted by name, each with its count. */
export function genrePills(scenes: readonly TemplateSheet[]): Pill[] {
  const counts = new Map<string, number>();
  for (const s of scenes) for (const g of s.genres) counts.set(g, (counts.get(g) ?? 0) + 1);
  const genres = [...counts.keys()].sort((a, b) => a.localeCompare(b));
  return [{ value: null, label: "All", count: scenes.length }, ...genres.map((g) => ({ value: g, label: g, count: counts.get(g)! }))];
}

/** The subgenres found on sheets of a genre, in order of first appearance, each counted over all stack templates. */
export function subgenrePills(scenes: readonly TemplateSheet[], genre: string): Pill[] {
  const order: string[] = [];
  for (const s of scenes) if (s.genres.includes(genre)) for (const sub of s.subgenres) if (!order.includes(sub)) order.push(sub);
  return order.map((sub) => ({ value: sub, label: sub, count: scenes.filter((s) => s.subgenres.includes(sub)).length }));
}

/** The stack templates shown: by subgenre when one is chosen, else by genre unless "All". */
export function filterScenes(scenes: readonly TemplateSheet[], genre: string | null, subgenre: string | null): TemplateSheet[] {
  if (subgenre !== null) return scenes.filter((s) => s.subgenres.includes(subgenre));
  if (genre !== null) return scenes.filter((s) => s.genres.includes(genre));
  return [...scenes];
}

/** A scene category as a heading: lower case, then capitals at the start and after each space, "/" or "-". */
export function categoryHeading(category: string): string {
  return category.toLowerCase().replace(/(^|[ /-])(\p{L})/gu, (_, sep: string, ch: string) => sep + ch.toUpperCase());
}

function byCategory(sheets: readonly TemplateSheet[], heading: (c: string) => string) {
  const groups = new Map<string, TemplateSheet[]>();
  for (const s of sheets) {
    const c = s.sceneCategory ?? OTHER;
    const list = groups.get(c);
    if (list) list.push(s);
    else groups.set(c, [s]);
  }
  return [...groups].map(([c, list]) => ({ key: c, heading: heading(c), sheets: list }));
}

/** Stack templates grouped: by main genre under "All" (groups by name, "Other" last), else one group; inside, by scene category. */
export function stackGroups(sheets: readonly TemplateSheet[], genre: string | null): SheetGroup[] {
  const sub = (list: readonly TemplateSheet[]) => byCategory(list, (c) => (c === OTHER ? OTHER : categoryHeading(c)));
  if (genre !== null) return [{ key: genre, heading: null, genre: null, count: sheets.length, subgroups: sub(sheets) }];
  const byGenre = new Map<string, TemplateSheet[]>();
  for (const s of sheets) {
    const g = s.genres[0] ?? OTHER;
    const list = byGenre.get(g);
    if (list) list.push(s);
    else byGenre.set(g, [s]);
  }
  const names = [...byGenre.keys()].sort((a, b) => (a === OTHER ? 1 : b === OTHER ? -1 : a.localeCompare(b)));
  return names.map((g) => {
    const list = byGenre.get(g)!;
    return { key: g, heading: g, genre: g === OTHER ? null : g, count: list.length, subgroups: sub(list) };
  });
}

/** Tropes grouped by scene category in order of first appearance, headed by the category as stored. */
export function tropeGroups(sheets: readonly TemplateSheet[]): SheetGroup[] {
  return byCategory(sheets, (c) => c).map((g) => ({
    key: g.key,
    heading: g.heading,
    genre: null,
    count: g.sheets.length,
    subgroups: [{ ...g, heading: "" }],
  }));
}
