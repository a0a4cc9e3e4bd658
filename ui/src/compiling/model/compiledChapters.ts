// What the Contents tab compiles: the built chapters less research beats,
// beats the writer unticked and beats with no words, and the chapters left
// empty by that; with the check state and words each chapter row shows.

import { beatKeyOf, type Beat, type Chapter } from "../../exchange";

/** A beat the compile can include: not research and holding words. */
export function beatCompiles(beat: Beat): boolean {
  return !beat.isResearch && beat.words > 0;
}

/** The chapters to compile, given the keys of the beats the writer left out. */
export function compiledChapters(chapters: readonly Chapter[], excluded: ReadonlySet<string>): Chapter[] {
  return chapters
    .map((c) => ({ name: c.name, beats: c.beats.filter((b) => beatCompiles(b) && !excluded.has(beatKeyOf(b))) }))
    .filter((c) => c.beats.length > 0);
}

/** The beats and words of compiled chapters. */
export function compiledTotals(chapters: readonly Chapter[]): { beats: number; words: number } {
  let beats = 0;
  let words = 0;
  for (const c of chapters) {
    beats += c.beats.length;
    for (const b of c.beats) words += b.words;
  }
  return { beats, words };
}

export type ChapterCheck = "all" | "some" | "none";

/** A chapter's check box: ticked when every non-research beat is included, mixed when some are. */
export function chapterCheck(chapter: Chapter, excluded: ReadonlySet<string>): ChapterCheck {
  const own = chapter.beats.filter((b) => !b.isResearch);
  const kept = own.filter((b) => !excluded.has(beatKeyOf(b))).length;
  if (own.length > 0 && kept === own.length) return "all";
  return kept > 0 ? "some" : "none";
}

/** The exclusions after the chapter's box is clicked: a fully ticked chapter leaves out all its beats, else takes them all in. */
export function toggleChapter(chapter: Chapter, excluded: ReadonlySet<string>): Set<string> {
  const next = new Set(excluded);
  const keys = chapter.beats.filter((b) => !b.isResearch).map(beatKeyOf);
  const all = chapterCheck(chapter, excluded) === "all";
  for (const k of keys) {
    if (all) next.add(k);
    else next.delete(k);
  }
  return next;
}

/** The exclusions with one beat switched. */
export function toggleBeat(beat: Beat, excluded: ReadonlySet<string>): Set<string> {
  const next = new Set(excluded);
  const k = beatKeyOf(beat);
  if (next.has(k)) next.delete(k);
  else next.add(k);
  return next;
}

/** The words of a chapter's included beats. */
export function includedWords(chapter: Chapter, excluded: ReadonlySet<string>): number {
  return chapter.beats.filter((b) => !b.isResearch && !excluded.has(beatKeyOf(b))).reduce((n, b) => n + b.words, 0);
}

/** A chapter that is one slot beat titled as the chapter shows only its header row. */
export function headerOnly(chapter: Chapter): boolean {
  const [only] = chapter.beats;
  return (
    chapter.beats.length === 1 &&
    !only.isResearch &&
    only.stackIdx === null &&
    chapter.name !== null &&
    only.title.trim().toLowerCase() === chapter.name.trim().toLowerCase()
  );
}
