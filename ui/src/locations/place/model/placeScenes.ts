// The scenes set at a location on the active board, as the place panel lists
// them: the story's scenes in step order, then the tagged cards that are not
// in a chapter yet (Orphan Scenes, or outside every chapter).

import { boardLabels } from "../../../planner/chapters";
import { slotCount, type Board, type CardKind } from "../../../planner/model";
import { cleanText, isStoryStepCard, joinPlaceLabel, locationTimelineOf } from "../../../clinic/arcs/storysteps";

export interface PlaceScene {
  slot: number;
  /** null for the slot's own card. */
  stack: number | null;
  uid: string | null;
  label: string;
  /** The card's title, "" when it has none. */
  title: string;
  synopsis: string;
  /** The characters tagged on the card, once each. */
  chars: string[];
}

export interface PlaceScenes {
  scenes: PlaceScene[];
  /** Tagged cards outside the story's steps. */
  unplaced: PlaceScene[];
}

const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);
const text = (v: unknown): string => (typeof v === "string" ? v : "");

function field(board: Board, slotField: string, stackField: string, slot: number, stack: number | null): unknown {
  return stack === null ? at(board[slotField], slot) : at(at(board[stackField], slot), stack);
}

function sceneAt(board: Board, slot: number, stack: number | null, label: string): PlaceScene {
  const uid = field(board, "slotUids", "stackUids", slot, stack);
  const chars = field(board, "sceneChars", "stackChars", slot, stack);
  return {
    slot,
    stack,
    uid: typeof uid === "string" && uid !== "" ? uid : null,
    label,
    title: text(field(board, "titles", "stackTitles", slot, stack)).trim(),
    synopsis: cleanText(text(field(board, "slotSynopses", "stackSynopses", slot, stack))),
    chars: Array.isArray(chars) ? [...new Set(chars.filter((c): c is string => typeof c === "string" && c.trim() !== ""))] : [],
  };
}

const placeKey = (slot: number, stack: number | null) => `${slot}:${stack ?? -1}`;

/** Every story-step card of the board tagged with `name`: those in the story's steps, then the rest in board order. */
export function placeScenes(board: Board, name: string): PlaceScenes {
  const timeline = locationTimelineOf(board);
  const label = boardLabels(board);
  const scenes: PlaceScene[] = [];
  const seen = new Set<string>();
  for (const step of timeline.steps) {
    step.cards.forEach((card, i) => {
      if (!(step.cardChars[i] ?? []).includes(name)) return;
      const scene = `Scene ${label(card.slot, card.stack)}`;
      const shown = timeline.kind === "chapters" ? joinPlaceLabel(step.label, scene) : scene;
      scenes.push(sceneAt(board, card.slot, card.stack, shown));
      seen.add(placeKey(card.slot, card.stack));
    });
  }
  const unplaced: PlaceScene[] = [];
  const take = (slot: number, stack: number | null, kind: unknown) => {
    if (seen.has(placeKey(slot, stack)) || !isStoryStepCard(kind as CardKind)) return;
    // Research cards are no scenes of the story, in a chapter or not.
    if (field(board, "slotModes", "stackModes", slot, stack) === "research") return;
    if (text(field(board, "slotLocations", "stackLocations", slot, stack)).trim() !== name) return;
    unplaced.push(sceneAt(board, slot, stack, `Scene ${label(slot, stack)}`));
  };
  for (let s = 0; s < slotCount(board); s++) {
    take(s, null, board.slotIds[s]);
    const stack = at(board.slotStacks, s);
    if (Array.isArray(stack)) stack.forEach((kind, p) => take(s, p, kind));
  }
  return { scenes, unplaced };
}

export interface PlaceCharacter {
  name: string;
  scenes: number;
}

/** The characters tagged on the location's scenes, most scenes first (then by name), each with its number of scenes. */
export function placeCharacters(scenes: readonly PlaceScene[]): PlaceCharacter[] {
  const counts = new Map<string, number>();
  for (const s of scenes) for (const c of s.chars) counts.set(c, (counts.get(c) ?? 0) + 1);
  return [...counts].map(([n, count]) => ({ name: n, scenes: count })).sort((a, b) => b.scenes - a.scenes || a.name.localeCompare(b.name));
}
