// A small board for the arc tables: four scenes under "Track 1" with uids
// "u0" … "u3", optionally an Orphan Scenes track after them.

import { BLANK_SCENE_CARD, scopeOf, withAllFields, type ArcItem, type Board, type PageScope } from "../../../planner/model";

export interface FixtureOptions {
  id?: string;
  /** Orphan Scenes slots after the four scenes: each an array of stacked uids. */
  orphans?: (string[] | null)[];
}

export function fixtureBoard(options: FixtureOptions = {}): Board {
  const orphans = options.orphans ?? [];
  const n = 4 + orphans.length;
  const titles: (string | null)[] = new Array(n).fill(null);
  titles[0] = "Track 1";
  if (orphans.length > 0) titles[4] = "Orphan Scenes";
  return withAllFields({
    id: options.id ?? "A",
    name: "Board A",
    slotIds: new Array(n).fill(BLANK_SCENE_CARD),
    slotUids: Array.from({ length: n }, (_, i) => `u${i}`),
    slotStacks: [null, null, null, null, ...orphans.map((o) => (o ? o.map(() => BLANK_SCENE_CARD) : null))],
    stackUids: [null, null, null, null, ...orphans],
    titles: ["Arrival", "The Letter", "", "Storm", ...orphans.map(() => "Orphan")],
    chapterTitles: titles,
  });
}

export function fixtureScope(
  board: Board,
  arcs: Partial<Record<"storyQuestions" | "plantPayoffs" | "knowledgeItems", ArcItem[]>> = {},
): PageScope {
  return { ...scopeOf(board), arcs: { storyQuestions: [], plantPayoffs: [], knowledgeItems: [], ...arcs } };
}

/** A counter of ids "n1", "n2", …. */
export function counterIds(prefix = "n"): () => string {
  let i = 0;
  return () => `${prefix}${++i}`;
}
