// The cards of the active board as an entry's scene links read them: each
// card's place, uid, board label and title, in board order. The planner makes
// them from its board; another window receives them ready-made.

import { boardPlaceNames, MAX_SCENE_CHOICES, placeValue, uidAt } from "../../../clinic/arcs/side/model";
import { boardLabels } from "../../../planner/chapters";
import { slotCount, type Board } from "../../../planner/model";
import { entryLinks, type EntryLink } from "./entryLinks";
import type { ProfileEntry } from "../../model";

/** One card an entry can be linked to. */
export interface SceneCard {
  slot: number;
  /** null for the slot's own card. */
  stack: number | null;
  uid: string | null;
  /** The board label: "01b", "01b.2". */
  label: string;
  title: string | null;
  /** An empty slot: never offered, but a link left on it is still named by its label. */
  empty?: true;
}

/** Every slot of `board`, each filled one followed by its filled stack cards. */
export function sceneCardsOf(board: Board): SceneCard[] {
  const names = boardPlaceNames(board, boardLabels(board));
  const out: SceneCard[] = [];
  const n = slotCount(board);
  for (let slot = 0; slot < n; slot++) {
    if (board.slotIds[slot] === null || board.slotIds[slot] === undefined) {
      out.push({ slot, stack: null, uid: null, label: names.label(slot, null), title: names.title(slot, null), empty: true });
      continue;
    }
    out.push({
      slot,
      stack: null,
      uid: uidAt(board, { slot, stack: null }),
      label: names.label(slot, null),
      title: names.title(slot, null),
    });
    (board.slotStacks?.[slot] ?? []).forEach((kind, stack) => {
      if (kind === null || kind === undefined) return;
      out.push({ slot, stack, uid: uidAt(board, { slot, stack }), label: names.label(slot, stack), title: names.title(slot, stack) });
    });
  }
  return out;
}

const cardAt = (cards: readonly SceneCard[], slot: number, stack: number | null) => cards.find((c) => c.slot === slot && c.stack === stack);

/** Where a link's card stands now: its uid's card wins over the place stored beside it. */
export function linkPlace(cards: readonly SceneCard[], link: EntryLink): { slot: number; stack: number | null } {
  const byUid = link.uid ? cards.find((c) => c.uid === link.uid && !c.empty) : undefined;
  return byUid ? { slot: byUid.slot, stack: byUid.stack } : { slot: link.slot, stack: link.stack };
}

/** A linked scene's line: a slot's card by its title, a stack card's with "↳". */
export function linkedSceneTitle(cards: readonly SceneCard[], slot: number, stack: number | null): string {
  const card = cardAt(cards, slot, stack);
  const title = card?.title ?? null;
  if (stack === null) return title ?? `Scene ${card?.label ?? String(slot + 1).padStart(2, "0")}`;
  return `${title ?? `Stack ${stack + 2}`} ↳`;
}

export interface SceneLinkChoice {
  value: string;
  label: string;
  card: SceneCard;
}

/** The chooser "+ Link scene": the cards the entry is not linked to yet. */
export function sceneLinkChoices(cards: readonly SceneCard[], entry: ProfileEntry): SceneLinkChoice[] {
  const linked = entryLinks(entry).map((l) => linkPlace(cards, l));
  const out: SceneLinkChoice[] = [];
  for (const c of cards) {
    if (out.length >= MAX_SCENE_CHOICES) break;
    if (c.empty || linked.some((p) => p.slot === c.slot && p.stack === c.stack)) continue;
    const label = c.stack === null ? (c.title ?? `Scene ${c.label}`) : c.title ? `↳ ${c.title}` : `↳ Stack ${c.stack + 2}`;
    out.push({ value: placeValue(c), label, card: c });
  }
  return out;
}
