// Which psychology cards a sea page shows and the count line above them.

import { levelName } from "./psychology";

/** What the sea page's filters read of a card. */
export interface SeaCard {
  lensName?: string | null;
  level?: string | null;
  title?: string | null;
  subtitle?: string | null;
  definition?: string | null;
  thinker?: string | null;
}

/** The page's filters: a level, the lenses of the chosen questions, the search box, a lens from the address. */
export interface SeaFilters {
  level: string | null;
  questionLenses: readonly string[] | null;
  search: string;
  lens: string | null;
}

/** The cards the filters leave, in the answer's order. */
export function filterSeaCards<T extends SeaCard>(cards: readonly T[], f: SeaFilters): T[] {
  const needle = f.search.trim().toLowerCase();
  return cards.filter((c) => {
    if (f.lens !== null && c.lensName !== f.lens) return false;
    if (f.level !== null && c.level !== f.level) return false;
    if (f.questionLenses !== null && !f.questionLenses.includes(c.lensName ?? "")) return false;
    if (needle === "") return true;
    return [c.title, c.subtitle, c.definition, c.lensName, c.thinker].some(
      (t) => typeof t === "string" && t.toLowerCase().includes(needle),
    );
  });
}

/** The count line: "<n> cards", then the level, " · filtered" and the search when set. */
export function seaCountLine(count: number, f: Pick<SeaFilters, "level" | "search"> & { questions: boolean }): string {
  let line = `${count} ${count === 1 ? "card" : "cards"}`;
  if (f.level !== null) line += ` · ${levelName(f.level)}`;
  if (f.questions) line += " · filtered";
  if (f.search.trim() !== "") line += ` · “${f.search.trim()}”`;
  return line;
}
