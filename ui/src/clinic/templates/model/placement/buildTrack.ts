// "Build the track": the template's beats as a track of chapters. On an
// empty board they fill it from slot 0 and set its acts and structure band;
// on a busy one they start a new track of their own at its end.

import { newUuid } from "../../../../kit/ids";
import { noteHasText } from "../../../../writer/model";
import {
  BLANK_SCENE_CARD,
  CHAPTER_PALETTE,
  ORPHAN_SCENES,
  chapterNames,
  insertEmptySlot,
  slotCount,
  tracksOf,
  type Board,
  type PageScope,
} from "../../../../planner/model";
import { actLabelsFor, beatLabel } from "../templateSheet";
import type { PlacedTemplate } from "./placedTemplate";
import { setBoardEntry, writeBeat } from "./slotFromBeat";

/** A page scope with the project's chapter-to-act map beside it. */
export type TrackScope = PageScope & { chapterActMap: Record<string, string> };

const filled = (v: unknown) => typeof v === "string" && v.trim() !== "";

/** True when every slot is empty or a Blank Scene Card, with no titles, note texts, chapter tags or stacked cards. */
export function boardIsEmpty(board: Board): boolean {
  const n = slotCount(board);
  for (let i = 0; i < n; i++) {
    const kind = board.slotIds[i];
    if (kind !== null && kind !== undefined && kind !== BLANK_SCENE_CARD) return false;
    if (filled(board.titles?.[i]) || filled(board.slotChapterTags?.[i])) return false;
    const note = board.notes?.[i];
    if (typeof note === "string" && noteHasText(note)) return false;
    const stack = board.slotStacks?.[i];
    if (Array.isArray(stack) && stack.length > 0) return false;
    const tags = board.stackChapterTags?.[i];
    if (Array.isArray(tags) && tags.some(filled)) return false;
  }
  return true;
}

/** "<name> NN" from 01 up, skipping names the board already uses. */
function chapterNamesFor(name: string, count: number, used: ReadonlySet<string>): string[] {
  const out: string[] = [];
  for (let k = 1; out.length < count; k++) {
    const candidate = `${name} ${String(k).padStart(2, "0")}`;
    if (!used.has(candidate)) out.push(candidate);
  }
  return out;
}

function uniqueTrackTitle(board: Board, name: string): string {
  const taken = new Set((board.chapterTitles ?? []).filter((t): t is string => typeof t === "string"));
  if (!taken.has(name)) return name;
  for (let k = 2; ; k++) if (!taken.has(`${name} ${k}`)) return `${name} ${k}`;
}

/** The act index of beat i under the markers. */
function actOf(markers: readonly number[], i: number): number {
  return markers.filter((m) => m <= i).length;
}

/** The board with the template built as a track (no undo push: the caller takes the step). */
export function buildTrackFromTemplate(scope: TrackScope, template: PlacedTemplate, newId: () => string = newUuid): TrackScope {
  const n = template.beats.length;
  if (n === 0) return scope;
  const empty = boardIsEmpty(scope.board);
  const existing = chapterNames(scope.board);
  const chapters = chapterNamesFor(
    template.name,
    n,
    new Set([...existing, ...((scope.board.slotChapterTags ?? []).filter(filled) as string[])]),
  );

  // Where the beats go: from slot 0 before Orphan Scenes on an empty board, else after the last slot.
  let working: PageScope = scope;
  const start = empty ? 0 : slotCount(scope.board);
  const firstTrackEnd = () => {
    const first = tracksOf(working.board)[0];
    if (!first || first.slots.length === 0) return slotCount(working.board);
    return first.title === ORPHAN_SCENES ? first.slots[0] : first.slots[first.slots.length - 1] + 1;
  };
  for (let i = 0; i < n; i++) {
    const at = start + i;
    if (empty ? at >= firstTrackEnd() : at >= slotCount(working.board)) working = insertEmptySlot(working, at);
  }

  let board = working.board;
  chapters.forEach((chapter, i) => {
    board = writeBeat(board, start + i, template, i, newId());
    board = setBoardEntry(board, "slotChapterTags", start + i, chapter);
  });

  // Chapters join the order with their colours: one colour for a stack template, the palette in turn otherwise.
  const colors: Record<string, string> = { ...(board.chapterColorMap ?? {}) };
  const used = new Set(Object.values(colors).map((c) => c.toLowerCase()));
  const single =
    CHAPTER_PALETTE.find((c) => !used.has(c.toLowerCase())) ?? CHAPTER_PALETTE[Object.keys(colors).length % CHAPTER_PALETTE.length];
  chapters.forEach((c, i) => {
    colors[c] = template.category === "scene" ? single : CHAPTER_PALETTE[(existing.length + i) % CHAPTER_PALETTE.length];
  });
  board = { ...board, chapterOrder: [...(board.chapterOrder ?? []), ...chapters], chapterColorMap: colors };

  const titles = [...(board.chapterTitles ?? [])];
  while (titles.length < slotCount(board)) titles.push(null);
  let actMap = scope.chapterActMap;
  if (empty) {
    if (typeof titles[0] !== "string") titles[0] = "Track 1";
    const markers = template.actMarkers.filter((m) => m > 0 && m < n);
    const labels = actLabelsFor(markers, template.actLabels);
    actMap = { ...actMap };
    chapters.forEach((c, i) => {
      const label = labels[actOf(markers, i)];
      actMap[c] = label;
      board = setBoardEntry(board, "slotActTags", i, label);
    });
    board = {
      ...board,
      chapterTitles: titles,
      actMarkers: [...markers],
      actZoneBoundaries: [...markers],
      actLabels: labels,
      actZones: labels,
      structureMarkers: Array.from({ length: n - 1 }, (_, i) => i + 1),
      structureLabels: template.beats.map((b, i) => (b.trim() === "" ? `Beat ${i + 1}` : beatLabel(b))),
      structureArc: template.name,
    };
    return { ...working, board, chapterActMap: actMap };
  }
  titles[start] = uniqueTrackTitle(board, template.name);
  board = { ...board, chapterTitles: titles };
  const track = tracksOf(board).find((t) => t.slots.includes(start));
  return { ...working, board, chapterActMap: actMap, activeTrack: track?.key ?? start, currentSlot: start };
}
