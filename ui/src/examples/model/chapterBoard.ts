// A board derived from a list of chapters, one slot per chapter: the
// chapter's first beat is the slot's card, its other beats the stack. The
// chapters' acts, stages and tracks become the board's markers and titles,
// so the data says each thing once.

import { BLANK_SCENE_CARD, withAllFields, type Board, type ScenePurpose, type SlotSwt, type WritingStyle } from "../../planner/model";
import { proseToMarkup } from "./proseMarkup";

/** One beat of a chapter; the first stands on the slot, the rest in its stack. */
export interface ChapterBeat {
  title: string;
  /** Plain prose, paragraphs at blank lines. */
  prose: string;
  status?: string;
  chars?: string[];
  location?: string;
  synopsis?: string;
  /** A research beat: kept on the board, out of the chapter's text. */
  research?: boolean;
}

/** One chapter of an example built this way. */
export interface ChapterRecord {
  title: string;
  /** The track it belongs to; a track's title stands on its first chapter. */
  track: string;
  act: string;
  /** The structure stage it opens, if any. */
  stage?: string;
  color: string;
  /** Where the guide curve stands, from 0 to 1. */
  guide?: number;
  date?: string;
  purpose?: ScenePurpose;
  /** Its speed, demand and tension, which the waveform draws. */
  swt?: SlotSwt;
  beats: ChapterBeat[];
}

/** How the board is named and kept. */
export interface ChapterBoardSpec {
  id: string;
  name: string;
  style: WritingStyle;
  /** Card uids are "<uidPrefix>-<chapter>" and "<uidPrefix>-<chapter>-<beat>", both counted from 1. */
  uidPrefix: string;
  structureArc?: string;
  /** A board kept as a notebook beside the book. */
  backstage?: boolean;
}

/** The uid of a chapter's card (`beat` 0) or of one of its stacked beats. */
export function chapterCardUid(prefix: string, chapter: number, beat = 0): string {
  return beat === 0 ? `${prefix}-${chapter + 1}` : `${prefix}-${chapter + 1}-${beat}`;
}

/** The board of `chapters`, with every per-slot array present. */
export function chapterBoard(spec: ChapterBoardSpec, chapters: readonly ChapterRecord[]): Board {
  const firsts = chapters.map((c) => c.beats[0]);
  const rests = chapters.map((c) => c.beats.slice(1));
  const stack = <T>(f: (b: ChapterBeat, c: ChapterRecord, j: number) => T) =>
    rests.map((beats, i) => (beats.length ? beats.map((b, j) => f(b, chapters[i], j)) : null));
  const actMarkers: number[] = [];
  const actLabels: string[] = [];
  const structureMarkers: number[] = [];
  const structureLabels: string[] = [];
  chapters.forEach((c, i) => {
    if (i === 0 || c.act !== chapters[i - 1].act) {
      if (i > 0) actMarkers.push(i);
      if (!actLabels.includes(c.act)) actLabels.push(c.act);
    }
    if (c.stage) {
      structureMarkers.push(i);
      structureLabels.push(c.stage);
    }
  });
  return withAllFields({
    id: spec.id,
    name: spec.name,
    ...(spec.backstage ? { backstage: true } : {}),
    writingStyle: spec.style,
    structureArc: spec.structureArc ?? null,
    slotIds: chapters.map(() => BLANK_SCENE_CARD),
    slotUids: chapters.map((_, i) => chapterCardUid(spec.uidPrefix, i)),
    titles: firsts.map((b) => b.title),
    notes: firsts.map((b) => proseToMarkup(b.prose)),
    statuses: firsts.map((b) => b.status ?? null),
    sceneChars: firsts.map((b) => b.chars ?? null),
    slotLocations: firsts.map((b) => b.location ?? null),
    slotSynopses: firsts.map((b) => b.synopsis ?? null),
    sceneColors: chapters.map((c) => c.color),
    scenePurposes: chapters.map((c) => c.purpose ?? null),
    slotSwt: chapters.map((c) => c.swt ?? null),
    slotDates: chapters.map((c) => c.date ?? null),
    slotActTags: chapters.map((c) => c.act),
    slotChapterTags: chapters.map((c) => c.title),
    chapterTitles: chapters.map((c, i) => (i === 0 || c.track !== chapters[i - 1].track ? c.track : null)),
    slotStacks: stack(() => BLANK_SCENE_CARD),
    stackUids: stack((_, c, j) => chapterCardUid(spec.uidPrefix, chapters.indexOf(c), j + 1)),
    stackTitles: stack((b) => b.title),
    stackNotes: stack((b) => proseToMarkup(b.prose)),
    stackStatuses: stack((b) => b.status ?? null),
    stackChars: stack((b) => b.chars ?? null),
    stackLocations: stack((b) => b.location ?? null),
    stackSynopses: stack((b) => b.synopsis ?? null),
    stackModes: stack((b) => (b.research ? "research" : "writing")),
    stackChapterTags: stack((b, c) => (b.research ? null : c.title)),
    stackChapterExclude: stack((b) => (b.research ? true : null)),
    chapterOrder: chapters.map((c) => c.title),
    chapterSlotOrder: Object.fromEntries(chapters.map((c, i) => [c.title, [i]])),
    chapterColorMap: Object.fromEntries(chapters.map((c) => [c.title, c.color])),
    actMarkers,
    actLabels,
    actZones: actLabels,
    structureMarkers,
    structureLabels,
    guideCurve: chapters.map((c) => c.guide ?? null),
    stickyNotes: [],
    storyMarkers: [],
  });
}

/** Finds chapters and beats by title; `step` names the builder in its refusals. */
export class ChapterIndex {
  constructor(
    private readonly step: string,
    private readonly chapters: readonly ChapterRecord[],
  ) {}

  /** The slot of the chapter titled `title`. */
  slot(title: string): number {
    const i = this.chapters.findIndex((c) => c.title === title);
    if (i < 0) throw new Error(`${this.step}: no chapter "${title}"`);
    return i;
  }

  /** Slot and stack position (null for the slot's own card) of a beat of a chapter. */
  beat(chapter: string, beat: string): { slot: number; stack: number | null } {
    const slot = this.slot(chapter);
    const j = this.chapters[slot].beats.findIndex((b) => b.title === beat);
    if (j < 0) throw new Error(`${this.step}: chapter "${chapter}" has no beat "${beat}"`);
    return { slot, stack: j === 0 ? null : j - 1 };
  }
}
