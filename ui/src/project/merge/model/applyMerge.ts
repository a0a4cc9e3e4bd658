// Applying the ticked rows of a collaborator's copy to the writer's project:
// a pure function from both records to the merged record. Nothing of the
// writer's is lost: what is not ticked stays, and prose the collaborator's
// scenes replace is kept as a take of its beat.

import { cloneJson } from "../../../kit/json";
import type { ChangeItem } from "./changeList";
import { applyBoards, applyCardDots, cardUidsOf } from "./applyBoards";
import { applyCharacters, applyLocations, applyTiers } from "./applyPeople";
import { applyArcGroups, applyArcs, applyMatrix, applyNotes, applyObjects, applyRemovals, applyTimelineAndMaps } from "./applyStory";
import { applyVersions, beatStatuses } from "./applyVersions";
import { copySource } from "./beatVersionChanges";
import { addKeptTakes, type KeptProse } from "./keptProse";
import { mapOf, type MergeContext, type Rec } from "./mergeContext";
import { widenSelection } from "./mergeSelection";

export interface ApplyOptions {
  /** The collaborator's name, or "" when the copy gives none. */
  collaborator: string;
  /** The time of the kept takes. */
  now: number;
}

export interface MergeResult {
  record: Rec;
  /** The writer's prose that the collaborator's scenes replaced, now takes of their beats. */
  kept: KeptProse[];
}

/**
 * The writer's record `mine` with the rows `selectedIds` of `items` taken from
 * `theirs` (after widening: moves follow scene changes, a board's structure
 * follows its added scenes). Neither record handed in is changed.
 */
export function applyMerge(
  mine: Rec,
  theirs: Rec,
  items: readonly ChangeItem[],
  selectedIds: Iterable<string>,
  options: ApplyOptions,
): MergeResult {
  const ctx: MergeContext = {
    mine: cloneJson(mine),
    theirs,
    items: widenSelection(items, selectedIds),
    source: copySource(options.collaborator.trim()),
    now: options.now,
  };
  if (ctx.items.length === 0) return { record: ctx.mine, kept: [] };
  const mineCards = cardUidsOf(ctx.mine);
  const mineLive = new Set(beatStatuses(ctx.mine).keys());

  applyCharacters(ctx);
  applyLocations(ctx);
  applyArcs(ctx);
  applyMatrix(ctx);
  applyRemovals(ctx);
  applyObjects(ctx);
  applyTimelineAndMaps(ctx);
  applyTiers(ctx);
  applyCardDots(ctx, mineCards);
  applyArcGroups(ctx);
  // Boards before notes and drafts: a taken note needs its board, a draft its scene's stage.
  const kept = applyBoards(ctx);
  applyNotes(ctx);
  applyVersions(ctx, mineLive);
  if (kept.length > 0) ctx.mine.beatVersions = addKeptTakes(mapOf(ctx.mine, "beatVersions"), kept, options.now);
  return { record: ctx.mine, kept };
}
