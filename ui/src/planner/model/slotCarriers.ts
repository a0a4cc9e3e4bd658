// Everything that points at slots is moved by a registered carrier: the
// board's own references, the planner page's, and those of each subsystem
// that keeps some. A permutation of slots runs every carrier's `remap` with
// the slot map; a move of cards between slots and stacks runs every
// `follow`, so no edit fixes references up by hand afterwards.

import type { PlaceFollower } from "./followCards";
import type { RemapOptions, SlotMap, SlotScope } from "./slotMap";
import type { UidIndex } from "./uidIndex";
import { arcSlotCarrier } from "./arcSlotRefs";
import { boardSlotCarriers } from "./boardSlotRefs";
import { pageSlotCarriers } from "./pageSlotRefs";
import { profileSlotCarrier } from "./profileSlotRefs";
import { quickNoteSlotCarrier } from "./quickNoteSlotRefs";

/** One owner's references to slots, moved when the slots move. */
export interface SlotCarrier {
  /** The owner's name; one carrier per name. */
  readonly id: string;
  /**
   * The scope with the owner's references carried from old to new slots
   * through `map` (a reference to a slot that is gone is dropped or
   * cleared); a scope without the owner's part comes back as it is.
   */
  remap(scope: SlotScope, map: SlotMap, options: RemapOptions): SlotScope;
  /** The scope with the owner's references to cards moved to where each card now sits; absent when they point at slots, not cards. */
  follow?(scope: SlotScope, follow: PlaceFollower): SlotScope;
  /** The scope with the owner's references to cards that went to another board moved there; absent when it keeps none. */
  sent?(scope: SlotScope, sent: SentCards): SlotScope;
}

/** Cards that left the active board for another one. */
export interface SentCards {
  /** The uids of the cards that went. */
  readonly moved: ReadonlySet<string>;
  /** The board they went to. */
  readonly target: string;
  /** The active board's id. */
  readonly activeId: string;
  /** Where every card was before the send, and where it is after. */
  readonly before: UidIndex;
  readonly after: UidIndex;
}

const carriers: SlotCarrier[] = [];

/** Adds a carrier after those registered before it; a second carrier of the same id is an error. Answers its removal. */
export function registerSlotCarrier(carrier: SlotCarrier): () => void {
  if (carriers.some((c) => c.id === carrier.id)) throw new Error(`slot carrier "${carrier.id}" is registered twice`);
  carriers.push(carrier);
  return () => {
    const i = carriers.indexOf(carrier);
    if (i >= 0) carriers.splice(i, 1);
  };
}

/** The registered carriers, in the order they run. */
export function slotCarriers(): readonly SlotCarrier[] {
  return carriers;
}

/** The scope with every carrier's references to the sent cards moved to their new board. */
export function followSentCards(scope: SlotScope, sent: SentCards): SlotScope {
  let out = scope;
  for (const carrier of carriers) if (carrier.sent) out = carrier.sent(out, sent);
  return out;
}

// The board's own references, then those the planner keeps beside the board.
for (const carrier of [...boardSlotCarriers, arcSlotCarrier, quickNoteSlotCarrier, ...pageSlotCarriers, profileSlotCarrier]) {
  registerSlotCarrier(carrier);
}
