// The controller's commands on a board's slots and their own cards:
// selecting, adding, duplicating, clearing and removing them, their fields,
// and bringing one into view.

import { slotCount } from "../model/board";
import type { PerSlotFieldName } from "../model/perSlotFields";
import type { TrackKey } from "../model/editing/pageScope";
import type { CardKind } from "../model/cardKinds";
import {
  addBeatAfter as withBeatAfter,
  addBeatBefore as withBeatBefore,
  addCardToTrack,
  addOrphanScene as withOrphanScene,
  addOrphanSlot as withOrphanSlot,
  addSlotToTrack as withSlotInTrack,
  clearSlotContent,
  deleteCard,
  duplicateSlotOnPage,
  insertEmptySlot as withEmptySlot,
  removeSlot,
  type NewSlot,
  type OrphanSceneInput,
} from "../model/editing/slotOps";
import { setSlotField, setSlotTitle } from "../model/editing/fieldOps";
import { trackKeyOfSlot, type PlannerCore } from "./PlannerCore";

/** A card or empty part of a lane clicked: its track selected, the slot current, the card's uid selected. */
export function select(core: PlannerCore, slot: number): void {
  const board = core.board();
  if (!board) return;
  const uid = board.slotUids?.[slot] ?? null;
  const key = trackKeyOfSlot(board, slot);
  core.setUi({ currentSlot: slot, selectedUid: typeof uid === "string" ? uid : null, activeTrack: key ?? core.ui.activeTrack });
}

/** The lane's adders: a Blank Scene Card after the track's last card, or an empty cell at its end. */
export function addSlotToTrack(core: PlannerCore, key: TrackKey | null, fill: NewSlot): void {
  core.apply((s) => (fill === "blank" ? addCardToTrack(s, key, core.newId) : withSlotInTrack(s, key, fill, false, core.newId)));
}

/** The starter bar's click: a card of `kind` after the track's last card. */
export function addCardOfKind(core: PlannerCore, key: TrackKey | null, kind: CardKind): void {
  core.apply((s) => addCardToTrack(s, key, core.newId, kind));
}

export function addOrphanSlot(core: PlannerCore, fill: NewSlot): void {
  core.apply((s) => withOrphanSlot(s, fill, core.newId).scope);
}

export function addBeatBefore(core: PlannerCore): void {
  core.apply((s) => withBeatBefore(s, core.newId));
}

export function addBeatAfter(core: PlannerCore): void {
  core.apply((s) => withBeatAfter(s, core.newId));
}

export function duplicate(core: PlannerCore, slot: number): void {
  core.apply((s) => duplicateSlotOnPage(s, slot, core.newId));
}

/** "Remove this beat" on an empty template slot. */
export function deleteShell(core: PlannerCore, slot: number): void {
  core.apply((s) => removeSlot(s, slot));
}

export function clearSlot(core: PlannerCore, slot: number): void {
  core.apply((s) => clearSlotContent(s, slot, "keep"));
}

export function setTitle(core: PlannerCore, slot: number, title: string): void {
  core.editBoard((b) => setSlotTitle(b, slot, title));
}

export function setField(core: PlannerCore, slot: number, field: PerSlotFieldName, value: unknown): void {
  core.editBoard((b) => setSlotField(b, field, slot, value));
}

/** A new Blank Scene Card in Orphan Scenes from a name and a premise; answers its slot, or null when nothing was made. */
export function addOrphanScene(core: PlannerCore, input: OrphanSceneInput): number | null {
  let slot: number | null = null;
  core.apply((s) => {
    const out = withOrphanScene(s, input, core.newId);
    slot = out.slot;
    return out.scope;
  });
  return slot;
}

/** A slot removed with its cards; `quiet` takes no undo snapshot. */
export function deleteSlot(core: PlannerCore, slot: number, quiet = false): void {
  core.apply((s) => deleteCard(s, slot, "keep"), quiet ? "none" : "push");
}

/** An empty slot inserted at an index (callers set its fields after). */
export function insertEmptySlot(core: PlannerCore, index: number): void {
  core.apply((s) => withEmptySlot(s, index));
}

/** A card brought into view: its track unfolded, its stack laid out when it is a stacked card, the slot made current. */
export function revealCard(core: PlannerCore, slot: number, stack: number | null = null): void {
  const board = core.board();
  if (!board || slot < 0 || slot >= slotCount(board)) return;
  const key = trackKeyOfSlot(board, slot) ?? -1;
  const ui = core.ui;
  const expanded = stack !== null && stack >= 0 && !ui.expandedSlots.includes(slot) ? [...ui.expandedSlots, slot] : ui.expandedSlots;
  core.setUi({
    collapsedTracks: ui.collapsedTracks.filter((k) => k !== key),
    expandedSlots: expanded,
    currentSlot: slot,
    revealTrack: key,
  });
}
