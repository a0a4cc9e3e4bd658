// How the Favourites page lays out its hearted techniques: grouped by
// category, the groups ordered by story stage, and packed into rows of at
// most five cards that never mix stages.

/** The story stages in order. */
export const STORY_STAGES = ["Development", "Structure", "Refining", "Polishing"] as const;

/** The most cards a row holds. */
export const ROW_CARDS = 5;

/** What grouping reads of a technique. */
export interface GroupableTechnique {
  categoryName?: string | null;
  storyStage?: string | null;
}

/** The hearted techniques of one category. */
export interface FavouriteGroup<T> {
  category: string;
  /** The story stage of its first technique. */
  stage: string;
  cards: T[];
}

/** One row of the page: a single group of more than five cards, or groups side by side. */
export interface FavouriteRow<T> {
  big: boolean;
  groups: FavouriteGroup<T>[];
}

function stageRank(stage: string): number {
  const i = (STORY_STAGES as readonly string[]).indexOf(stage);
  return i < 0 ? STORY_STAGES.length : i;
}

/** The techniques grouped by category name in the order given, the groups sorted by stage (others last), then by name. */
export function groupFavourites<T extends GroupableTechnique>(techniques: readonly T[]): FavouriteGroup<T>[] {
  const groups = new Map<string, FavouriteGroup<T>>();
  for (const t of techniques) {
    const category = t.categoryName ?? "";
    const group = groups.get(category);
    if (group) group.cards.push(t);
    else groups.set(category, { category, stage: t.storyStage ?? "", cards: [t] });
  }
  return [...groups.values()].sort(
    (a, b) => stageRank(a.stage) - stageRank(b.stage) || (a.category < b.category ? -1 : a.category > b.category ? 1 : 0),
  );
}

/**
 * The groups packed into rows: a group of more than five cards stands alone;
 * any other starts a row that takes the following groups of its stage that
 * still fit, passing over those that do not, until it holds five cards.
 */
export function packRows<T>(groups: readonly FavouriteGroup<T>[]): FavouriteRow<T>[] {
  const queue = [...groups];
  const rows: FavouriteRow<T>[] = [];
  while (queue.length > 0) {
    const first = queue.shift()!;
    if (first.cards.length > ROW_CARDS) {
      rows.push({ big: true, groups: [first] });
      continue;
    }
    const row = [first];
    let count = first.cards.length;
    for (let i = 0; i < queue.length && count < ROW_CARDS;) {
      const next = queue[i];
      if (next.stage !== first.stage) break;
      if (next.cards.length > ROW_CARDS || count + next.cards.length > ROW_CARDS) {
        i++;
        continue;
      }
      row.push(next);
      count += next.cards.length;
      queue.splice(i, 1);
    }
    rows.push({ big: false, groups: row });
  }
  return rows;
}
