// One beat of a template written onto a slot: a Blank Scene Card titled by
// the beat, its description as synopsis, and its tension and speed.

import { BLANK_SCENE_CARD, setField, withCardAt, type Board, type SlotSwt } from "../../../../planner/model";
import { tensionOf } from "../templateSheet";
import type { PlacedTemplate } from "./placedTemplate";

function setEntry(board: Board, field: string, slot: number, value: unknown): Board {
  const arr = Array.isArray(board[field]) ? [...(board[field] as unknown[])] : [];
  while (arr.length <= slot) arr.push(null);
  arr[slot] = value;
  const out: Board = { ...board };
  setField(out, field, arr);
  return out;
}

/** The tension and speed a beat keeps in `slotSwt`, or null when it has neither. */
export function beatSwt(template: PlacedTemplate, i: number): SlotSwt | null {
  const t = tensionOf(template.guideWave[i]);
  const s = template.beatSpeed[i] ?? undefined;
  if (t === undefined && s === undefined) return null;
  return { ...(t !== undefined ? { t } : {}), ...(s !== undefined ? { s } : {}) };
}

/** The board with beat `i` of the template as a Blank Scene Card at `slot`. */
export function writeBeat(board: Board, slot: number, template: PlacedTemplate, i: number, uid: string): Board {
  let out = withCardAt(board, slot, BLANK_SCENE_CARD, uid);
  out = setEntry(out, "titles", slot, template.beats[i] ?? "");
  const desc = template.beatDescriptions[i];
  out = setEntry(out, "slotSynopses", slot, desc ? desc : null);
  out = setEntry(out, "slotSwt", slot, beatSwt(template, i));
  return out;
}

export { setEntry as setBoardEntry };
