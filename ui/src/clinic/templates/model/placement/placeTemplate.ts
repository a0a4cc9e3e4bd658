// The placement question's choices run against the page: each board edit is
// one undo step through the controller; a new board goes through the session.

import type { PlannerController } from "../../../../planner/controller";
import type { Board, PageScope } from "../../../../planner/model";
import { buildTrackFromTemplate, boardIsEmpty, type TrackScope } from "./buildTrack";
import { dropTemplateIntoOrphans, layStructureArc } from "./layArc";
import { newBoardFromTemplate, type BoardAppender } from "./newBoardFromTemplate";
import type { PlacedTemplate } from "./placedTemplate";

export type PlacementChoice = "track" | "orphans" | "arc" | "board";

/** The question's title by category. */
export function placementTitle(template: Pick<PlacedTemplate, "category">): string {
  return template.category === "structure" ? "Story Structure" : template.category === "scene" ? "Stack Template" : "Story Trope";
}

/** The slots "Arc only" would add to a board. */
export function arcSlotsNeeded(board: Board, template: PlacedTemplate): number {
  const n = Array.isArray(board.slotIds) ? board.slotIds.length : 0;
  return template.beats.length < 2 ? 0 : Math.max(0, template.beats.length - n);
}

/** The explanation under each choice. */
export function placementHints(board: Board, template: PlacedTemplate): Record<Exclude<PlacementChoice, "board">, string> {
  const n = template.beats.length;
  const k = arcSlotsNeeded(board, template);
  return {
    track: boardIsEmpty(board)
      ? `A chapter per beat, with acts and the arc band. ${n} chapters.`
      : "Adds a new track of chapters alongside your work. Nothing is overwritten.",
    orphans: `Drops the ${n} beats into Orphan Scenes, shown here as Unallocated Scenes, to drag into chapters yourself. No chapters, acts or arc.`,
    arc:
      k > 0
        ? `Lays the ${n} stages across the band. Adds ${k} empty ${k === 1 ? "cell" : "cells"} so every stage has a home.`
        : `Lays the ${n} stages across the band. Brings in no cards.`,
  };
}

/**
 * Runs a choice; answers false when nothing could be done (no board, or a
 * session that cannot add boards). A track laid on an empty board and a laid
 * arc bring the arc band with them: `showArcBand` turns it on.
 */
export async function placeTemplate(
  choice: PlacementChoice,
  template: PlacedTemplate,
  controller: PlannerController,
  session: BoardAppender,
  showArcBand: () => void = () => {},
): Promise<boolean> {
  if (!controller.board()) return false;
  if (choice === "board") return newBoardFromTemplate(session, template);
  if (choice === "track") {
    const busy = !boardIsEmpty(controller.board()!);
    controller.editChapters((s) => buildTrackFromTemplate(s as TrackScope, template));
    if (!busy) showArcBand();
    // On a busy board the new track is the active one; bring its first card into view.
    const slot = controller.getUi().currentSlot;
    if (busy && slot !== null) controller.revealCard(slot);
    return true;
  }
  if (choice === "orphans") {
    controller.apply((s: PageScope) => dropTemplateIntoOrphans(s, template));
    return true;
  }
  if (template.beats.length < 2) return false;
  controller.apply((s: PageScope) => layStructureArc(s, template).scope);
  showArcBand();
  return true;
}
