// Beat ids inside note HTML name side files (drafts and takes), so a note read
// from a file or storage has every beat id checked before anything uses it.

import { isBeatId } from "../../writer/model";

const BEAT_ID_VALUE = /(<span\b[^>]*\bdata-beat-id\s*=\s*")([^"]*)(")/gi;

/**
 * The note with every beat id that is not a valid beat id replaced by a fresh
 * one; `onReplace` hears each replacement.
 */
export function checkBeatIds(note: string, fresh: () => string, onReplace?: (old: string, next: string) => void): string {
  if (!note.includes("data-beat-id")) return note;
  return note.replace(BEAT_ID_VALUE, (whole, open: string, id: string, close: string) => {
    if (isBeatId(id)) return whole;
    const next = fresh();
    onReplace?.(id, next);
    return `${open}${next}${close}`;
  });
}
