// The one-line summary of an arc in its read view: where it starts, where it
// ends and how many scenes it runs through, "Ch. 2 → Scene 07 · active in 3 scenes".

import { awayOf, type ArcItem } from "../../../../planner/model";
import { resolvedAnchors, type ArcKind, type Place, type UidPlaces } from "../../model";
import { SIDE_TEXTS } from "./sideTexts";

/** How a place of the active board is named: its chapter number, else its board label. */
export interface PlaceWords {
  chapterOf(p: Place): number | null;
  labelOf(p: Place): string;
}

/** "Ch. {n}" for a scene in a chapter, else "Scene {label}". */
export function placeShort(p: Place, words: PlaceWords): string {
  const ch = words.chapterOf(p);
  return ch !== null ? `Ch. ${ch}` : `Scene ${words.labelOf(p)}`;
}

/** "Chapter {n}" for a scene in a chapter, else "Scene {label}" (the story path's long form). */
export function placeLong(p: Place, words: PlaceWords): string {
  const ch = words.chapterOf(p);
  return ch !== null ? `Chapter ${ch}` : `Scene ${words.labelOf(p)}`;
}

/** The read view's summary: "{start} → {end} · {count}", its first letter a capital. */
export function arcSummary(kind: ArcKind, arc: ArcItem, places: UidPlaces, words: PlaceWords): string {
  const t = SIDE_TEXTS[kind].readWords;
  const a = resolvedAnchors(kind, arc, places);
  const away = awayOf(arc);
  const end = (p: Place | null, awayThere: boolean, word: string) =>
    p ? placeShort(p, words) : awayThere ? "another board" : `no ${word.toLowerCase()} scene yet`;
  const steps = a.mids.filter((m) => m !== null).length + (away?.mids.length ?? 0);
  const line = `${end(a.start, !!away?.start, t.start)} → ${end(a.end, !!away?.end, t.end)} · ${SIDE_TEXTS[kind].countText(steps)}`;
  return line.charAt(0).toUpperCase() + line.slice(1);
}
