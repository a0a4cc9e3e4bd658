// "Arc only" and "Orphan Scenes": the template's stages laid over the board
// as its structure band, or its beats dropped as loose cards.

import { newUuid } from "../../../../kit/ids";
import { BLANK_SCENE_CARD, addOrphanSlot, insertEmptySlot, slotCount, withCardAt, type PageScope } from "../../../../planner/model";
import { beatLabel } from "../templateSheet";
import type { PlacedTemplate } from "./placedTemplate";
import { setBoardEntry } from "./slotFromBeat";
import { spreadMarkers } from "./spreadMarkers";

/** The stages laid across the band; empty slots are appended so every stage has one. Answers the scope and the slots added. */
export function layStructureArc(scope: PageScope, template: PlacedTemplate): { scope: PageScope; added: number } {
  const beats = template.beats.length;
  if (beats < 2) return { scope, added: 0 };
  let working = scope;
  let added = 0;
  while (slotCount(working.board) < beats) {
    working = insertEmptySlot(working, slotCount(working.board));
    added++;
  }
  const n = slotCount(working.board);
  const board = {
    ...working.board,
    structureMarkers: spreadMarkers(beats, n),
    structureLabels: template.beats.map((b, i) => (b.trim() === "" ? `Beat ${i + 1}` : beatLabel(b))),
    structureArc: template.name,
  };
  return { scope: { ...working, board }, added };
}

/** One Blank Scene Card per beat in Orphan Scenes: title = the beat, synopsis = its description, nothing else. */
export function dropTemplateIntoOrphans(scope: PageScope, template: PlacedTemplate, newId: () => string = newUuid): PageScope {
  let working = scope;
  template.beats.forEach((beat, i) => {
    const { scope: next, slot } = addOrphanSlot(working, "empty", newId);
    let board = withCardAt(next.board, slot, BLANK_SCENE_CARD, newId());
    board = setBoardEntry(board, "titles", slot, beat);
    board = setBoardEntry(board, "slotSynopses", slot, template.beatDescriptions[i] || null);
    working = { ...next, board };
  });
  return working;
}
