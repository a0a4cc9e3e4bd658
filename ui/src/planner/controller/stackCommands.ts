// The controller's commands on stacked cards: adding, moving, duplicating,
// reordering and removing them, their fields, and laying stacks out.

import type { PerSlotFieldName } from "../model/perSlotFields";
import type { CardKind } from "../model/cardKinds";
import { chapterNames } from "../model/chapterIndex";
import {
  addBeatToStack as withBeatInStack,
  addToStack as withCardInStack,
  duplicateInStack as withDuplicateInStack,
  moveIntoStack as withMoveIntoStack,
  removeStackedCard as withoutStackedCard,
  reorderSlotCards as withReorderedCards,
  setStackExclude as withStackExclude,
} from "../model/editing/stackOps";
import { setStackField as withStackField } from "../model/editing/fieldOps";
import type { PlannerCore } from "./PlannerCore";

/** A new beat in the current slot's stack; nothing without a current slot. */
export function addBeatToStack(core: PlannerCore): void {
  if (core.ui.currentSlot === null) return;
  core.apply((s) => withBeatInStack(s, core.newId));
}

export function setStackField(core: PlannerCore, slot: number, pos: number, field: PerSlotFieldName, value: unknown): void {
  core.editBoard((b) => withStackField(b, field, slot, pos, value));
}

const sameList = <T>(a: readonly T[], b: readonly T[]) => a.length === b.length && a.every((x, i) => x === b[i]);

/** Every slot with stacked cards laid out ("fanned"), or none ("stacked"); in the Chapters view every chapter, or none. */
export function setFan(core: PlannerCore, spread: "fanned" | "stacked", chaptersView = false): void {
  const board = core.board();
  if (!board) return;
  if (chaptersView) {
    const chapters = spread === "fanned" ? chapterNames(board) : [];
    if (!sameList(chapters, core.ui.expandedChapters)) core.setUi({ expandedChapters: chapters });
    return;
  }
  const slots =
    spread === "fanned"
      ? board.slotIds.map((_, i) => i).filter((i) => Array.isArray(board.slotStacks?.[i]) && (board.slotStacks![i] as unknown[]).length > 0)
      : [];
  // The same set keeps its array, so what draws from it (the lanes, the waveform) is not drawn again for nothing.
  if (!sameList(slots, core.ui.expandedSlots)) core.setUi({ expandedSlots: slots });
}

export function toggleExpand(core: PlannerCore, slot: number): void {
  const expandedSlots = core.ui.expandedSlots;
  core.setUi({ expandedSlots: expandedSlots.includes(slot) ? expandedSlots.filter((s) => s !== slot) : [...expandedSlots, slot] });
}

/** A card of a kind inserted into a slot's stack at a position, with a chapter and a uid (new ones when null). */
export function addToStack(
  core: PlannerCore,
  kind: CardKind,
  slot: number,
  pos: number,
  chapter: string | null,
  uid: string | null = null,
): void {
  core.apply((s) => withCardInStack(s, kind, slot, pos, chapter, uid, core.newId));
}

/** A stacked card removed with its per-stack fields; chapters it leaves empty are dropped. */
export function removeStackedCard(core: PlannerCore, slot: number, pos: number): void {
  core.apply((s) => withoutStackedCard(s, slot, pos));
}

export function moveIntoStack(core: PlannerCore, from: number, pos: number | null, to: number): void {
  core.apply((s) => withMoveIntoStack(s, from, pos, to));
}

export function duplicateInStack(core: PlannerCore, slot: number, pos: number): void {
  core.apply((s) => withDuplicateInStack(s, slot, pos, core.newId));
}

export function reorderSlotCards(core: PlannerCore, slot: number, from: number, to: number): void {
  core.apply((s) => withReorderedCards(s, slot, from, to));
}

export function setStackExclude(core: PlannerCore, slot: number, pos: number, excluded: boolean): void {
  core.apply((s) => withStackExclude(s, slot, pos, excluded));
}
