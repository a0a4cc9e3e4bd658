// The slots of the active board as the Arcs panel reads them: each with its
// board label, chapter label, title and whether it lies in Orphan Scenes,
// and the titles of the stacked cards.

import { boardLabels, chapterLabels } from "../../../../planner/chapters";
import { placeKey, readingPositions, slotCount, slotHasCard, type Board, type UidPlace } from "../../../../planner/model";
import { isOrphanSlot } from "../../model";
import type { ArcScene, ChapterPositions } from "../../reading/model";

const title = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v.trim() : null);

/** Every slot of `board` as a scene of the panel. */
export function arcScenesOf(board: Board): ArcScene[] {
  const label = boardLabels(board);
  const chapters = chapterLabels(board);
  const out: ArcScene[] = [];
  for (let slot = 0; slot < slotCount(board); slot++) {
    out.push({
      slot,
      orphan: isOrphanSlot(board, slot),
      sceneLabel: label(slot),
      chapterLabel: chapters.labelOf(slot),
      title: title(board.titles?.[slot]),
      empty: !slotHasCard(board, slot),
    });
  }
  return out;
}

/** The title of a stacked card, or null when blank. */
export function stackTitleOf(board: Board, slot: number, stack: number): string | null {
  const row = (board.stackTitles as unknown[] | null | undefined)?.[slot];
  return Array.isArray(row) ? title(row[stack]) : null;
}

/** A place's own title and location (a stacked card's own, else its slot's), for the reading views' hover cards. */
export function placeTitleAndLocation(board: Board, slot: number, stack: number | null): { title: string | null; location: string | null } {
  if (stack === null) return { title: title(board.titles?.[slot]), location: title(board.slotLocations?.[slot]) };
  const locations = (board.stackLocations as unknown[] | null | undefined)?.[slot];
  return {
    title: stackTitleOf(board, slot, stack),
    location: (Array.isArray(locations) ? title(locations[stack]) : null) ?? title(board.slotLocations?.[slot]),
  };
}

/** The places' positions in the Chapters view's reading order, by place and by card uid; null when no card is in a chapter. */
export function chapterPositionsOf(board: Board, uidPlaces: ReadonlyMap<string, UidPlace>): ChapterPositions | null {
  const positions = readingPositions(board);
  if (positions.size === 0) return null;
  const ofPlace = (slot: number, stack: number | null) => positions.get(placeKey(slot, stack));
  return {
    ofPlace,
    ofUid: (uid) => {
      const at = uidPlaces.get(uid);
      return at ? ofPlace(at.slot, at.stack) : undefined;
    },
  };
}
