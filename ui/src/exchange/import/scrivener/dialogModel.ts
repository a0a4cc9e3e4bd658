// The choices of the import dialog and what they give: the boards, each
// group's route and chapter choice, the counts shown beside each group, and
// the result handed to the builder.

import type { BinderGroup, BinderNode } from "./binderModel";
import { chaptersAtDepth, chaptersOf, groupDepth, suggestedDepth } from "./chapters";
import { namedDocs, type NamedDoc } from "./namedDocs";
import type { RoutedGroup, ScrivImportResult } from "./scrivBoards";

export interface DialogBoard {
  id: string;
  name: string;
}

/** A board id, or where else a group can go. */
export type Route = string;
export const ROUTE_CHARACTERS = "characters";
export const ROUTE_LOCATIONS = "locations";
export const ROUTE_SKIP = "skip";

export interface GroupChoice {
  route: Route;
  mode: "auto" | "manual";
  depth: number;
  manual: ReadonlySet<string>;
}

export const FIRST_BOARDS: readonly DialogBoard[] = [
  { id: "main", name: "Manuscript" },
  { id: "other", name: "Other" },
];

/** A board's name as built: a blank one counts as "Board". */
export const boardName = (b: DialogBoard): string => b.name.trim() || "Board";

/** The board "+ Add" makes: "Board " and the next number. */
export function addedBoard(boards: readonly DialogBoard[]): DialogBoard {
  const n = boards.length + 1;
  let id = `board-${n}`;
  for (let k = n; boards.some((b) => b.id === id); k++) id = `board-${k + 1}`;
  return { id, name: `Board ${n}` };
}

const FIRST_ROUTE: Readonly<Record<BinderGroup["role"], Route>> = {
  manuscript: "main",
  exclude: ROUTE_SKIP,
  characters: ROUTE_CHARACTERS,
  locations: ROUTE_LOCATIONS,
  board: "other",
};

/** Each group's route and chapter choice as the dialog opens. */
export function initialChoices(groups: readonly BinderGroup[]): GroupChoice[] {
  return groups.map((g) => ({ route: FIRST_ROUTE[g.role], mode: "auto", depth: suggestedDepth(g.node), manual: new Set() }));
}

/** The depth the "−" and "+" keep within: 1 to the group's depth. */
export function clampDepth(node: BinderNode, depth: number): number {
  return Math.min(Math.max(depth, 1), Math.max(groupDepth(node), 1));
}

/** The folders a choice marks as chapters. */
export function chapterSet(node: BinderNode, choice: GroupChoice): ReadonlySet<string> {
  return choice.mode === "manual" ? choice.manual : chaptersAtDepth(node, clampDepth(node, choice.depth));
}

const plural = (n: number, word: string) => `${n} ${word}${n === 1 ? "" : "s"}`;

/** "3 chapters, 12 scenes": chapters that hold scenes, and every scene (a chapter without scenes counts as one). */
export function boardCounts(node: BinderNode, choice: GroupChoice): string {
  const chapters = chaptersOf(node, chapterSet(node, choice));
  const withBeats = chapters.filter((c) => c.beats.length > 0).length;
  const scenes = chapters.reduce((sum, c) => sum + (c.beats.length || 1), 0);
  return `${plural(withBeats, "chapter")}, ${plural(scenes, "scene")}`;
}

/** "2 characters: Ann, Bo" (four names at most, then "…"), or "No named documents here". */
export function namesLine(docs: readonly NamedDoc[], route: typeof ROUTE_CHARACTERS | typeof ROUTE_LOCATIONS): string {
  if (docs.length === 0) return "No named documents here";
  const word = route === ROUTE_CHARACTERS ? "character" : "place";
  const shown = docs.slice(0, 4).map((d) => d.name);
  return `${plural(docs.length, word)}: ${shown.join(", ")}${docs.length > 4 ? "…" : ""}`;
}

function uniqueByName(docs: readonly NamedDoc[]): NamedDoc[] {
  const seen = new Set<string>();
  return docs.filter((d) => {
    const key = d.name.toLowerCase();
    if (seen.has(key)) return false;
    seen.add(key);
    return true;
  });
}

/** Whether every group is skipped (Build Project is then off). */
export const allSkipped = (choices: readonly GroupChoice[]): boolean => choices.every((c) => c.route === ROUTE_SKIP);

/** What Build Project hands on: boards with at least one group in board order, and the names of every routed group. */
export function dialogResult(
  groups: readonly BinderGroup[],
  boards: readonly DialogBoard[],
  choices: readonly GroupChoice[],
): ScrivImportResult {
  const routed = (route: Route) => groups.filter((_, k) => choices[k].route === route);
  const docsOf = (route: Route) => uniqueByName(routed(route).flatMap((g) => namedDocs(g.node)));
  const out: ScrivImportResult["boards"] = [];
  for (const b of boards) {
    const on: RoutedGroup[] = [];
    groups.forEach((g, k) => {
      if (choices[k].route === b.id) on.push({ node: g.node, chapterUuids: [...chapterSet(g.node, choices[k])] });
    });
    if (on.length > 0) out.push({ name: boardName(b), groups: on });
  }
  return { boards: out, characters: docsOf(ROUTE_CHARACTERS), locations: docsOf(ROUTE_LOCATIONS) };
}
