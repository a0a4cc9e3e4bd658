// Setting one field of one card: a slot's title, prose, stage and the other
// scene fields, and the same fields of stacked cards. Empty texts are stored
// as null.

import { slotCount, type Board } from "../board";
import { FIELD_BY_NAME, type PerSlotFieldName } from "../perSlotFields";
import { arrayOf } from "./pageScope";

function emptyToNull(value: unknown): unknown {
  if (typeof value === "string" && value === "") return null;
  if (Array.isArray(value) && value.length === 0) return null;
  return value === undefined ? null : value;
}

/** The board with one slot field set (an empty text or list stored as null; a mode as "writing" or "research"). */
export function setSlotField(board: Board, field: PerSlotFieldName, slot: number, value: unknown): Board {
  if (slot < 0 || slot >= slotCount(board)) return board;
  const empty = FIELD_BY_NAME[field].empty;
  const arr = arrayOf(board, field, empty);
  const v = field === "slotModes" ? (value === "research" ? "research" : "writing") : emptyToNull(value);
  if (arr[slot] === v) return board;
  arr[slot] = v;
  return { ...board, [field]: arr };
}

/** The board with one stacked card's field set, the slot's list padded to the stack as needed. */
export function setStackField(board: Board, field: PerSlotFieldName, slot: number, pos: number, value: unknown): Board {
  if (slot < 0 || slot >= slotCount(board) || pos < 0) return board;
  const arr = arrayOf(board, field);
  const list = Array.isArray(arr[slot]) ? [...(arr[slot] as unknown[])] : [];
  const stack = board.slotStacks?.[slot];
  const len = Math.max(pos + 1, Array.isArray(stack) ? stack.length : 0);
  while (list.length < len) list.push(null);
  list[pos] = emptyToNull(value);
  arr[slot] = list;
  return { ...board, [field]: arr };
}

/** A slot's title set; stacked titles that were empty or equal to the old title take the new one. */
export function setSlotTitle(board: Board, slot: number, title: string): Board {
  const old = board.titles?.[slot] ?? null;
  const clean = title.replace(/[\r\n]+/g, " ");
  let out = setSlotField(board, "titles", slot, clean);
  const titles = out.stackTitles as unknown[] | undefined;
  const list = titles?.[slot];
  const stack = board.slotStacks?.[slot];
  if (Array.isArray(stack) && stack.length > 0) {
    const current = Array.isArray(list) ? [...list] : [];
    while (current.length < stack.length) current.push(null);
    let changed = false;
    const next = current.map((t) => {
      if (t === null || t === "" || t === old) {
        changed = true;
        return clean === "" ? null : clean;
      }
      return t;
    });
    if (changed) {
      const arr = arrayOf(out, "stackTitles");
      arr[slot] = next;
      out = { ...out, stackTitles: arr };
    }
  }
  return out;
}
