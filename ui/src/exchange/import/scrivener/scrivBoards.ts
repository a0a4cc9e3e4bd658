// The boards a routed Scrivener binder becomes: a slot per chapter with its
// scenes stacked, one track per group when groups share a board, chapter tags
// unique across boards, and the cast and places as sticky notes on the first.

import { newUuid } from "../../../kit/ids";
import { newBoard, type Board, type StickyNote } from "../../../planner/model";
import { finalizeNoteHtml, isScriptHtml, mintBeatId } from "../../../writer/model";
import { sanitizeMadeNotes } from "../madeNotes";
import type { ImportedVersion } from "../outline/outlineBoard";
import type { BinderNode } from "./binderModel";
import { chaptersOf, type ScrivChapter } from "./chapters";
import type { NamedDoc } from "./namedDocs";

/** One group on a board with the folders chosen as its chapters. */
export interface RoutedGroup {
  node: BinderNode;
  chapterUuids: readonly string[];
}

/** What the import dialog hands on. */
export interface ScrivImportResult {
  boards: { name: string; groups: RoutedGroup[] }[];
  characters: NamedDoc[];
  locations: NamedDoc[];
}

/** The new project: its boards (the first active), names, and each card's text as its first version. */
export interface ScrivProjectBuilt {
  boards: Board[];
  characters: string[];
  locations: string[];
  versions: ImportedVersion[];
}

export interface ScrivBuildTools {
  boardId: () => string;
  beatId: () => string;
  now: () => number;
}

const DEFAULT_TOOLS: ScrivBuildTools = { boardId: newUuid, beatId: () => mintBeatId(), now: () => Date.now() };

interface TrackedChapter extends ScrivChapter {
  track: string | null;
}

function boardChapters(groups: readonly RoutedGroup[]): TrackedChapter[] {
  const out: TrackedChapter[] = [];
  groups.forEach((g, k) => {
    const chapters = chaptersOf(g.node, new Set(g.chapterUuids));
    chapters.forEach((c, j) => {
      const track = groups.length > 1 && j === 0 ? g.node.title.trim() || `Track ${k + 1}` : null;
      out.push({ ...c, track });
    });
  });
  return out;
}

// "Name", then "Name (2)", "Name (3)"… for a name already taken on any board.
function uniqueTag(title: string, taken: Set<string>): string {
  let tag = title;
  for (let n = 2; taken.has(tag); n++) tag = `${title} (${n})`;
  taken.add(tag);
  return tag;
}

function boardOf(name: string, chapters: TrackedChapter[], taken: Set<string>, tools: ScrivBuildTools, versions: ImportedVersion[]): Board {
  // Every note sanitised together, in board order.
  const made: string[] = [];
  for (const c of chapters) made.push(c.html, ...c.beats.map((b) => b.html));
  const html = sanitizeMadeNotes(made);
  let at = 0;
  const card = (slot: number, stack: number | null): string | null => {
    const note = html[at++];
    if (note.trim() === "") return null;
    const beatId = tools.beatId();
    versions.push({ beatId, slot, stack, html: note });
    return finalizeNoteHtml(note, beatId);
  };
  const notes: (string | null)[] = [];
  const stackNotes: (string[] | null)[] = [];
  chapters.forEach((c, k) => {
    notes.push(card(k, null));
    stackNotes.push(c.beats.length ? c.beats.map((_, j) => card(k, j) as string) : null);
  });
  const withBeats = (c: ScrivChapter) => c.beats.length > 0;
  const tags = chapters.map((c) => (withBeats(c) && c.title.trim() !== "" ? uniqueTag(c.title.trim(), taken) : null));
  const n = chapters.length;
  return {
    id: tools.boardId(),
    name,
    slotIds: chapters.map(() => -1),
    notes,
    titles: chapters.map((c) => c.title),
    statuses: chapters.map(() => null),
    chapterTitles: chapters.map((c) => c.track),
    actMarkers: [Math.round(n / 3), Math.round((2 * n) / 3)],
    actLabels: null,
    plannerNotes: null,
    stickyNotes: null,
    slotStacks: chapters.map((c) => (withBeats(c) ? c.beats.map(() => -1) : null)),
    stackTitles: chapters.map((c) => (withBeats(c) ? c.beats.map((b) => b.title) : null)),
    stackNotes,
    stackStatuses: chapters.map((c) => (withBeats(c) ? c.beats.map(() => null) : null)),
    slotChapterTags: tags,
    chapterOrder: tags.filter((t): t is string => t !== null),
    writingStyle: html.some(isScriptHtml) ? "script" : "book",
  };
}

function stickyOf(doc: NamedDoc, kind: "character" | "place", id: string, createdAt: number): StickyNote {
  return {
    id,
    text: doc.notes,
    color: "yellow",
    category: null,
    chars: kind === "character" ? [doc.name] : [],
    locations: kind === "place" ? [doc.name] : null,
    arcs: null,
    done: false,
    createdAt,
    slotIndex: null,
    stackPos: null,
    cardUid: null,
    boardId: null,
    plannerIds: null,
    action: null,
    stem: null,
  };
}

/** The new project of a routed binder named `projectName`. */
export function scrivBoards(result: ScrivImportResult, projectName: string, tools: ScrivBuildTools = DEFAULT_TOOLS): ScrivProjectBuilt {
  const taken = new Set<string>();
  const versions: ImportedVersion[] = [];
  const boards: Board[] = [];
  for (const b of result.boards) {
    const chapters = boardChapters(b.groups);
    if (chapters.length === 0) continue;
    boards.push(boardOf(b.name, chapters, taken, tools, versions));
  }
  if (boards.length === 0) boards.push(newBoard(projectName, 3, tools.boardId));

  const now = tools.now();
  const docs = [
    ...result.characters.map((d) => ({ d, kind: "character" as const })),
    ...result.locations.map((d) => ({ d, kind: "place" as const })),
  ];
  const stickies = docs.filter(({ d }) => d.notes.trim() !== "").map(({ d, kind }, k) => stickyOf(d, kind, `pn-scriv-${now}-${k}`, now));
  if (stickies.length > 0) boards[0] = { ...boards[0], stickyNotes: stickies };
  return {
    boards,
    characters: result.characters.map((d) => d.name),
    locations: result.locations.map((d) => d.name),
    versions,
  };
}
