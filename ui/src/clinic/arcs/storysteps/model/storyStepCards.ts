// Which cards count as steps of the story, the Orphan Scenes slots, and how
// a place's chapter and scene labels read together.

import { CHAPTER_HEADER, NOTE_LIST, ORPHAN_SCENES, TIME_CRAFT, type CardKind } from "../../../../planner/model";

/** True for a card that is a step of the story: placed, and not a Chapter Header, Time Craft or Note/List card. */
export function isStoryStepCard(kind: CardKind | null | undefined): boolean {
  return typeof kind === "number" && kind !== CHAPTER_HEADER && kind !== TIME_CRAFT && kind !== NOTE_LIST;
}

/** The slots of the Orphan Scenes track: its titled slot and the untitled ones after it; none without the title. */
export function orphanSlots(chapterTitles: readonly (string | null | undefined)[] | null | undefined): Set<number> {
  const out = new Set<number>();
  const titles = chapterTitles ?? [];
  const start = titles.indexOf(ORPHAN_SCENES);
  if (start < 0) return out;
  out.add(start);
  for (let i = start + 1; i < titles.length; i++) {
    const t = titles[i];
    if (t !== null && t !== undefined) break;
    out.add(i);
  }
  return out;
}

/** "{chapter label} · {scene label}" when the place has a chapter label, else the scene label; `bare` drops "Ch ". */
export function joinPlaceLabel(chapterLabel: string | null | undefined, sceneLabel: string, bare = false): string {
  if (!chapterLabel) return sceneLabel;
  const chapter = bare && chapterLabel.startsWith("Ch ") ? chapterLabel.slice(3) : chapterLabel;
  return `${chapter} · ${sceneLabel}`;
}
