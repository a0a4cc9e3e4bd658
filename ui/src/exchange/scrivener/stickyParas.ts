// Sticky notes as package paragraphs: placed ones go with their card, the
// others into the board notes document.

import { isPlainObject } from "../../kit/json";
import { BOLD, SPAN_END, type RtfPara } from "./scrivRtf";
import { lineParas } from "./scrivParas";

/** A board's placed notes by card: "<slot>" for the slot's own card, "<slot>.<stack>" for a stacked one. */
export type PlacedNotes = ReadonlyMap<string, readonly Record<string, unknown>[]>;

const categoryLabel = (c: string): string =>
  c
    .split("-")
    .filter((p) => p !== "")
    .map((p) => p.charAt(0).toUpperCase() + p.slice(1))
    .join(" ");

/** One note as paragraphs: a bold line of its category and characters when it has either, then its lines. */
export function noteOfSticky(note: Record<string, unknown>): RtfPara[] {
  const head = [
    typeof note.category === "string" && note.category !== "" ? categoryLabel(note.category) : "",
    Array.isArray(note.chars) ? note.chars.filter((c): c is string => typeof c === "string" && c !== "").join(", ") : "",
  ].filter((p) => p !== "");
  const out: RtfPara[] = head.length > 0 ? [{ text: `${BOLD}${head.join(" · ")}${SPAN_END}`, kind: "kv" }] : [];
  return [...out, ...lineParas(note.text)];
}

export function stickyParas(notes: readonly Record<string, unknown>[]): RtfPara[] {
  return notes.flatMap(noteOfSticky);
}

/** A board's sticky notes split into the placed ones by card and the unplaced ones. */
export function splitStickyNotes(stickyNotes: unknown): { placed: PlacedNotes; unplaced: Record<string, unknown>[] } {
  const placed = new Map<string, Record<string, unknown>[]>();
  const unplaced: Record<string, unknown>[] = [];
  for (const note of Array.isArray(stickyNotes) ? stickyNotes.filter(isPlainObject) : []) {
    const slot = note.slotIndex;
    if (typeof slot !== "number" || !Number.isInteger(slot) || slot < 0) {
      unplaced.push(note);
      continue;
    }
    const stack = note.stackPos;
    const key = typeof stack === "number" && Number.isInteger(stack) && stack >= 0 ? `${slot}.${stack}` : `${slot}`;
    placed.set(key, [...(placed.get(key) ?? []), note]);
  }
  return { placed, unplaced };
}
