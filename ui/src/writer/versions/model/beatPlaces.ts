// Where each beat id stands on the boards: versions are kept per beat id,
// while the live draft and the title shown in notices belong to the card.

import type { Board } from "../../../planner/model";
import { extractBeatId } from "../../model/finalizeNoteHtml";
import { effectiveStage } from "./beatVersion";

/** The card a beat id was found on. */
export interface BeatPlace {
  boardId: string;
  slot: number;
  /** null for a slot's own card. */
  stack: number | null;
  title: string;
  /** The live draft of the card's status. */
  liveStage: string;
}

function at(list: unknown, i: number): unknown {
  return Array.isArray(list) ? list[i] : undefined;
}

function textAt(list: unknown, i: number): string {
  const v = at(list, i);
  return typeof v === "string" ? v : "";
}

// Every save reads the beat id of every note of the project, each a pattern
// search of the note's text. The ids found by the last call are kept by the
// note's text, so only notes changed since are searched again.
let lastIds = new Map<string, string | null>();

/** Every beat id carried by a note of any board, with the first card that carries it. */
export function beatPlaces(boards: readonly Board[]): Map<string, BeatPlace> {
  const out = new Map<string, BeatPlace>();
  const ids = new Map<string, string | null>();
  const idOf = (note: unknown): string | null => {
    if (typeof note !== "string") return null;
    let id = ids.get(note);
    if (id === undefined) {
      id = lastIds.get(note);
      if (id === undefined) id = extractBeatId(note);
      ids.set(note, id);
    }
    return id;
  };
  for (const board of boards) {
    const notes = Array.isArray(board.notes) ? board.notes : [];
    for (let slot = 0; slot < notes.length; slot++) {
      const id = idOf(notes[slot]);
      if (id && !out.has(id)) {
        out.set(id, {
          boardId: board.id,
          slot,
          stack: null,
          title: textAt(board.titles, slot),
          liveStage: effectiveStage(textAt(board.statuses, slot)),
        });
      }
    }
    const stackNotes = Array.isArray(board.stackNotes) ? board.stackNotes : [];
    for (let slot = 0; slot < stackNotes.length; slot++) {
      const list = stackNotes[slot];
      if (!Array.isArray(list)) continue;
      for (let stack = 0; stack < list.length; stack++) {
        const id = idOf(list[stack]);
        if (!id || out.has(id)) continue;
        out.set(id, {
          boardId: board.id,
          slot,
          stack,
          title: textAt(at(board.stackTitles, slot), stack),
          liveStage: effectiveStage(textAt(at(board.stackStatuses, slot), stack)),
        });
      }
    }
  }
  lastIds = ids;
  return out;
}

/** The beat ids carried by any note of any board. */
export function liveBeatIds(boards: readonly Board[]): Set<string> {
  return new Set(beatPlaces(boards).keys());
}
