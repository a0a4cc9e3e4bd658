// A board as the board exports read it: each slot's technique (with the
// scene's own Speed, Demand and Tension), texts, people and stacked cards.

import type { ExportBoard, ExportScene, ExportStack, ExportTechnique } from "../../../exchange";
import { boardLabels } from "../../chapters";
import { BLANK_SCENE_CARD, placeCard, slotCount, type Board, type SlotSwt, type TechniqueSummary } from "../../model";

/** A card kind's display record, when the page knows it. */
export type SummaryOf = (kind: number | null | undefined) => TechniqueSummary | undefined;

const at = (v: unknown, i: number): unknown => (Array.isArray(v) ? v[i] : undefined);
const text = (v: unknown): string => (typeof v === "string" ? v : "");
const textOrNull = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v : null);
const names = (v: unknown): string[] => (Array.isArray(v) ? v.filter((n): n is string => typeof n === "string" && n.trim() !== "") : []);

// A blank scene card carries no technique: the exports say "[No technique assigned]" for it.
function technique(kind: unknown, summaryOf: SummaryOf, swt: unknown): ExportTechnique | null {
  if (typeof kind !== "number" || kind === BLANK_SCENE_CARD) return null;
  const summary = summaryOf(kind);
  const placed = summary ? placeCard(summary, "", swt && typeof swt === "object" ? (swt as SlotSwt) : null) : null;
  return {
    name: placed?.name ?? "",
    techniqueNumber: placed?.techniqueNumber ?? null,
    categoryName: placed?.categoryName ?? "",
    lensColor: placed?.lensColor ?? null,
    pacingDelta: placed?.pacingDelta ?? null,
    cognitiveLoad: placed?.cognitiveLoad ?? null,
    powerSuspense: placed?.powerSuspense ?? null,
    kind,
  };
}

/** The objects tied to a card, by the card's uid. */
export type ObjectsOf = (uid: unknown) => readonly string[];

const noObjects: ObjectsOf = () => [];

function stacksOf(board: Board, i: number, summaryOf: SummaryOf, objectsOf: ObjectsOf): ExportStack[] {
  const kinds = at(board.slotStacks, i);
  if (!Array.isArray(kinds)) return [];
  return kinds.map((kind, j) => ({
    slot: technique(kind, summaryOf, null),
    title: text(at(at(board.stackTitles, i), j)),
    note: text(at(at(board.stackNotes, i), j)),
    status: textOrNull(at(at(board.stackStatuses, i), j)),
    location: textOrNull(at(at(board.stackLocations, i), j)),
    chars: names(at(at(board.stackChars, i), j)),
    objects: objectsOf(at(at(board.stackUids, i), j)),
  }));
}

/** One export scene per slot of the board, numbered by the board's own scene labels. */
export function exportScenesOf(board: Board, summaryOf: SummaryOf, objectsOf: ObjectsOf = noObjects): ExportScene[] {
  const labelOf = boardLabels(board);
  return Array.from({ length: slotCount(board) }, (_, i) => {
    const purpose = at(board.scenePurposes, i);
    return {
      index: i,
      label: labelOf(i) || null,
      chLabel: textOrNull(at(board.slotChapterTags, i)),
      slot: technique(board.slotIds[i], summaryOf, at(board.slotSwt, i)),
      title: text(at(board.titles, i)),
      note: text(at(board.notes, i)),
      status: textOrNull(at(board.statuses, i)),
      location: textOrNull(at(board.slotLocations, i)),
      chars: names(at(board.sceneChars, i)),
      objects: objectsOf(at(board.slotUids, i)),
      purpose: purpose && typeof purpose === "object" ? purpose : null,
      stacks: stacksOf(board, i, summaryOf, objectsOf),
    };
  });
}

/** A board in an all-boards export. */
export function exportBoardOf(board: Board, summaryOf: SummaryOf, objectsOf: ObjectsOf = noObjects): ExportBoard {
  return {
    name: text(board.name),
    notes: text(board.plannerNotes),
    scenes: exportScenesOf(board, summaryOf, objectsOf),
    actMarkers: Array.isArray(board.actMarkers) ? board.actMarkers : [],
    actLabels: Array.isArray(board.actLabels) ? board.actLabels : null,
  };
}
