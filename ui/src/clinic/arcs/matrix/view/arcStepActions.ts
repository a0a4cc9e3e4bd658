// The Matrix's edits of arcs, each one undo step: those that touch only the
// arc go through the arcs service, those that change the board as well (a
// new beat, placing or deleting a waiting beat) through the planner's
// controller, which carries the arcs in the same step.

import type { PlannerController } from "../../../../planner/controller";
import type { ArcService } from "../../arcService";
import {
  addArcBeat,
  arcNoteKey,
  canPlaceBeat,
  linkScene,
  moveWaitingStep,
  placeArcStep,
  placedAfterText,
  removeArcStep,
  setArcNote,
  uidAtPlace,
  waitAfterWithout,
  withNewArcGroup,
  type ArcKind,
  type ArcNote,
  type ArcRole,
  type Place,
} from "../../model";
import type { ArcCell, ArcRow } from "../../reading/model";
import { placeBeatOnScope, removeStepOnScope } from "../model/beatOnBoard";
import { roleChoiceChanges } from "../model/roleMenu";
import { newUuid } from "../../../../kit/ids";

/** Edits of one note's text closer together than this are one undo step. */
const TYPING_MS = 1500;

const placeOf = (cell: ArcCell): Place => ({ slot: cell.slot, stack: cell.stack });

/** The edits the Matrix makes, bound to the page's arcs and controller. */
export function arcStepActions(arcs: ArcService, controller: PlannerController, now: () => number = Date.now) {
  let typing: { same: string; at: number } | null = null;
  const board = () => controller.board();
  const uidOf = (cell: ArcCell) => {
    const b = board();
    return cell.uid ?? (b ? uidAtPlace(b, placeOf(cell)) : null);
  };
  return {
    create(kind: ArcKind, name: string, type: string): string {
      return arcs.create(kind, { origin: "panel", name: name.trim(), type });
    },
    link(row: ArcRow, place: Place): void {
      const b = board();
      if (!b) return;
      arcs.replace(row.kind, row.id, (a) => linkScene(row.kind, a, place, uidAtPlace(b, place), arcs.places()));
    },
    setRole(row: ArcRow, cell: ArcCell, role: ArcRole): void {
      if (!roleChoiceChanges(cell.role, role)) return;
      arcs.replace(row.kind, row.id, (a) => placeArcStep(row.kind, a, placeOf(cell), uidOf(cell), role, arcs.places()));
    },
    addBeat(row: ArcRow, after?: string | null): void {
      if (!arcs.find(row.kind, row.id)) return;
      controller.apply((scope) => addArcBeat(scope, row.kind, row.id, after)?.scope ?? scope);
    },
    move(row: ArcRow, cell: ArcCell, direction: "earlier" | "later"): void {
      if (!cell.uid) return;
      const map = moveWaitingStep(row.cells, cell.uid, direction);
      if (map !== undefined) arcs.patch(row.kind, row.id, { waitAfter: map });
    },
    remove(row: ArcRow, cell: ArcCell): void {
      const b = board();
      if (!b || !arcs.find(row.kind, row.id)) return;
      const uid = uidOf(cell);
      const waitAfter = waitAfterWithout(row.cells, uid ?? "");
      const step = { place: placeOf(cell), uid, waiting: cell.waiting };
      if (cell.waiting && cell.stack !== null) {
        const places = arcs.places();
        controller.apply((scope) => removeStepOnScope(scope, row.kind, row.id, step, places, waitAfter));
      } else {
        arcs.replace(row.kind, row.id, (a) => removeArcStep(row.kind, a, step.place, uid, arcs.places(), waitAfter, b.id));
      }
    },
    /** Places a waiting beat after `to`; answers the notice to show, or null when it could not be placed. */
    place(row: ArcRow, cell: ArcCell, to: Place, sceneLabel: string): string | null {
      const b = board();
      const uid = uidOf(cell);
      if (!b || !uid || !arcs.find(row.kind, row.id) || !canPlaceBeat(b, placeOf(cell), to)) return null;
      const notice = placedAfterText(b, to, sceneLabel);
      let placed = false;
      controller.apply((scope) => {
        const out = placeBeatOnScope(scope, row.kind, row.id, placeOf(cell), uid, to, newUuid);
        placed = out.placed;
        return out.scope;
      });
      return placed ? notice : null;
    },
    /** Sets the note of a step (null takes it away); typing on in the same note stays one undo step. */
    note(row: ArcRow, cell: ArcCell, note: ArcNote | null): void {
      const b = board();
      if (!b) return;
      const key = arcNoteKey(row.kind, row.item, b.id, arcs.uidIndex(), cell.slot, cell.stack);
      const at = now();
      const same = `${row.kind}:${row.id}:${key}:${note?.word ?? ""}:${note?.color ?? ""}`;
      const step = !(typing && typing.same === same && at - typing.at < TYPING_MS);
      typing = { same, at };
      arcs.replace(row.kind, row.id, (a) => setArcNote(a, key, note), { undo: step });
    },
    newGroup(name: string, arcId: string): void {
      const trimmed = name.trim();
      if (trimmed !== "") arcs.setGroups(withNewArcGroup(arcs.groups(), trimmed, arcId));
    },
  };
}

export type ArcStepActions = ReturnType<typeof arcStepActions>;
