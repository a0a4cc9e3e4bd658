// The board an outline becomes: a slot per chapter, a stacked card per beat.
// Cards with prose carry a new beat id, and their text is also kept as an
// "Imported" version of that beat.

import { newUuid } from "../../../kit/ids";
import type { Board } from "../../../planner/model";
import { finalizeNoteHtml, isScriptHtml, mintBeatId } from "../../../writer/model";
import { textToNoteHtml, type ImportedBeat, type ReadOutline } from "./outlineModel";
import { NO_CONTENT, OutlineError } from "./outlineErrors";

/** The text of a card kept as its first version in the new project. */
export interface ImportedVersion {
  beatId: string;
  slot: number;
  /** null for the slot's own card. */
  stack: number | null;
  html: string;
}

/** The new project an outline becomes. */
export interface OutlineProject {
  board: Board;
  versions: ImportedVersion[];
}

export interface OutlineIds {
  boardId: () => string;
  beatId: () => string;
}

const DEFAULT_IDS: OutlineIds = { boardId: newUuid, beatId: () => mintBeatId() };

/** The board of a read outline; throws `OutlineError` when it holds no chapter. */
export function outlineBoard(outline: ReadOutline, ids: OutlineIds = DEFAULT_IDS): OutlineProject {
  const { chapters } = outline;
  const n = chapters.length;
  if (n === 0) throw new OutlineError(NO_CONTENT);
  const versions: ImportedVersion[] = [];
  let script = false;

  const noteOf = (card: ImportedBeat, slot: number, stack: number | null): string | null => {
    const html = textToNoteHtml(card.note);
    if (isScriptHtml(html)) script = true;
    if (card.prose.trim() === "") return html === "" ? null : html;
    const prose = card.prose === card.note ? html : textToNoteHtml(card.prose);
    if (prose === "") return html === "" ? null : html;
    const beatId = ids.beatId();
    versions.push({ beatId, slot, stack, html: prose });
    return finalizeNoteHtml(html === "" ? prose : html, beatId);
  };

  const withBeats = (k: number) => chapters[k].beats.length > 0;
  // In board order, so beat ids are minted slot by slot.
  const notes: (string | null)[] = [];
  const stackNotes: ((string | null)[] | null)[] = [];
  chapters.forEach((c, k) => {
    notes.push(noteOf(c, k, null));
    stackNotes.push(withBeats(k) ? c.beats.map((b, j) => noteOf(b, k, j)) : null);
  });
  const tags = chapters.map((c, k) => (withBeats(k) && c.title !== "" ? c.title : null));
  const board: Board = {
    id: ids.boardId(),
    name: outline.name,
    slotIds: chapters.map(() => -1),
    notes,
    titles: chapters.map((c) => (c.title === "" ? null : c.title)),
    statuses: chapters.map(() => null),
    chapterTitles: chapters.map(() => null),
    actMarkers: [Math.round(n / 3), Math.round((2 * n) / 3)],
    actLabels: null,
    plannerNotes: null,
    stickyNotes: null,
    slotStacks: chapters.map((c, k) => (withBeats(k) ? c.beats.map(() => -1) : null)),
    stackTitles: chapters.map((c, k) => (withBeats(k) ? c.beats.map((b) => (b.title === "" ? null : b.title)) : null)),
    stackNotes,
    stackStatuses: chapters.map((c, k) => (withBeats(k) ? c.beats.map(() => null) : null)),
    slotChapterTags: tags,
    chapterOrder: [...new Set(tags.filter((t): t is string => t !== null))],
  };
  board.writingStyle = script ? "script" : "book";
  return { board, versions };
}
