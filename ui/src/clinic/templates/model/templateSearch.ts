// Search over every tab at once: the text is lower-cased as typed (not
// trimmed, so a trailing space narrows to whole-word starts), and the
// results come in one section per kind.

import type { TemplateSheet } from "./templateSheet";

/** What a custom template offers the search. */
export interface SearchableCustom {
  name: string;
  description: string;
}

/** The results of one search, a list per section. */
export interface TemplateSearchResults<C extends SearchableCustom> {
  structures: TemplateSheet[];
  scenes: TemplateSheet[];
  tropes: TemplateSheet[];
  customs: C[];
}

/** The lower-cased text a sheet is searched in, kept per sheet so each key press only scans. */
const haystacks = new WeakMap<TemplateSheet, string>();

function haystackOf(sheet: TemplateSheet): string {
  let h = haystacks.get(sheet);
  if (h === undefined) {
    // The unit separator keeps a match from running across two fields.
    h = [sheet.name, sheet.description, ...sheet.genres, ...sheet.beats].map((t) => t.toLowerCase()).join("\u001f");
    haystacks.set(sheet, h);
  }
  return h;
}

/** True when the search text is not blank (the panel then shows results instead of a tab). */
export function isSearching(query: string): boolean {
  return query.trim() !== "";
}

/** The sheets and custom templates that hold the text in a name, description, genre or beat (custom: name or description). */
export function searchTemplates<C extends SearchableCustom>(
  catalogue: readonly TemplateSheet[],
  customs: readonly C[],
  query: string,
): TemplateSearchResults<C> {
  const out: TemplateSearchResults<C> = { structures: [], scenes: [], tropes: [], customs: [] };
  if (!isSearching(query)) return out;
  const q = query.toLowerCase();
  for (const sheet of catalogue) {
    if (!haystackOf(sheet).includes(q)) continue;
    if (sheet.category === "structure") out.structures.push(sheet);
    else if (sheet.category === "scene") out.scenes.push(sheet);
    else out.tropes.push(sheet);
  }
  for (const c of customs) if (c.name.toLowerCase().includes(q) || c.description.toLowerCase().includes(q)) out.customs.push(c);
  return out;
}
