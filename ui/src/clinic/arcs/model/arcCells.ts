// The cells of an arc: one per card it is on in the active board, each with
// its role's words and colour, in listed order (waiting beats after the step
// they follow). A card that is both start and end is one cell holding both.

import type { ArcItem, Board } from "../../../planner/model";
import { ARC_KIND_META, DONE_SAGE, arcTypeOf, type ArcKind, type ArcRole } from "./arcKinds";
import { isOrphanSlot } from "./arcBeats";
import { resolvedAnchors, samePlace, type Place, type UidPlaces } from "./arcPlaces";
import { orderWaitingSteps, type StepCell, type WaitAfter } from "./waitingSteps";

/** The colour of a step between start and end. */
export const STEP_GREY = "#94a3b8";

/** One cell of an arc's row. */
export interface ArcCell extends StepCell {
  roles: ArcRole[];
  /** The role words: "Raised", or "Raised · Answered" for a card that is both. */
  label: string;
  color: string;
}

/** The arc's cells on the active board, in listed order. */
export function arcCells(kind: ArcKind, arc: ArcItem, board: Board, places: UidPlaces): ArcCell[] {
  const words = ARC_KIND_META[kind].roleWords;
  const a = resolvedAnchors(kind, arc, places);
  const cells: ArcCell[] = [];
  const add = (place: Place | null, uid: string | null, role: ArcRole) => {
    if (!place) return;
    const same = cells.find((c) => samePlace(c, place));
    if (same) {
      if (!same.roles.includes(role) && role !== "mid") same.roles.push(role);
      return;
    }
    cells.push({
      slot: place.slot,
      stack: place.stack,
      uid,
      waiting: isOrphanSlot(board, place.slot),
      roles: [role],
      label: "",
      color: "",
    });
  };
  add(a.start, a.raw.start?.uid ?? null, "start");
  a.mids.forEach((m, i) => add(m, a.raw.mids[i]?.uid ?? null, "mid"));
  add(a.end, a.raw.end?.uid ?? null, "end");
  const typeColor = arcTypeOf(kind, arc.type).color;
  for (const c of cells) {
    c.label = c.roles.map((r) => words[r]).join(" · ");
    c.color = c.roles.includes("start") ? typeColor : c.roles.includes("end") ? DONE_SAGE : STEP_GREY;
  }
  return orderWaitingSteps(cells, arc.waitAfter as WaitAfter | null | undefined);
}
