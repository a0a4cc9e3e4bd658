// The arc edits a card makes, each one undo step: a new arc made on the card
// (questions and plants belong to the active board; knowledge is active on
// the card at once) and a role of the card switched on or off.

import type { ArcService } from "../../arcService";
import type { ArcKind, ArcRole } from "../../model";
import { toggleCardRole, type ArcCardRef } from "../model";

/** Makes an arc of `kind` on the card; answers its id. */
export function createOnCard(
  service: ArcService,
  kind: ArcKind,
  card: Pick<ArcCardRef, "slot" | "stack" | "uid">,
  name: string,
  type: string,
): string {
  return service.create(kind, {
    origin: "card",
    name,
    type,
    card: { slot: card.slot, stack: card.stack, uid: card.uid },
    boardId: kind === "kn" ? null : (service.activeBoard()?.id ?? null),
  });
}

/** Sets the card as the arc's start, a step or its end, or clears it when the card holds that role. */
export function toggleOnCard(service: ArcService, kind: ArcKind, id: string, card: ArcCardRef, role: ArcRole): boolean {
  return service.replace(kind, id, (arc) => toggleCardRole(kind, arc, card, role));
}
