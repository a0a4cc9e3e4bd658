// The board an outline becomes: a slot per chapter, a stacked card per beat.
// Cards with prose carry a new beat id, and their text is also kept as an
// "Imported" version of that beat.

import { newUuid } from "../../../kit/ids";
import type { Board } from "../../../planner/model";
import { finalizeNoteHtml, isScriptHtml, mintBeatId } from "../../../writer/model";
import { sanitizeMadeNotes } from "../madeNotes";
import { escapedParagraphs, type ImportedBeat, type ReadOutline } from "./outlineModel";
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

interface CardText {
  slot: number;
  stack: number | null;
  note: number;
  prose: number | null;
}

/** The board of a read outline; throws `OutlineError` when it holds no chapter. */
export function outlineBoard(outline: ReadOutline, ids: OutlineIds = DEFAULT_IDS): OutlineProject {
  const { chapters } = outline;
  const n = chapters.length;
  if (n === 0) throw new OutlineError(NO_CONTENT);

  // Every card's note and prose as made HTML, sanitised together, in board order.
  const made: string[] = [];
  const cards: CardText[] = [];
  const take = (card: ImportedBeat, slot: number, stack: number | null) => {
    made.push(escapedParagraphs(card.note));
    const note = made.length - 1;
    let prose: number | null = null;
    if (card.prose.trim() !== "") {
      if (card.prose === card.note) prose = note;
      else {
        made.push(escapedParagraphs(card.prose));
        prose = made.length - 1;
      }
    }
    cards.push({ slot, stack, note, prose });
  };
  chapters.forEach((c, k) => {
    take(c, k, null);
    c.beats.forEach((b, j) => take(b, k, j));
  });
  const html = sanitizeMadeNotes(made);

  const notes: (string | null)[] = chapters.map(() => null);
  const stackNotes: ((string | null)[] | null)[] = chapters.map((c) => (c.beats.length ? c.beats.map(() => null) : null));
  const versions: ImportedVersion[] = [];
  for (const card of cards) {
    const note = html[card.note];
    const prose = card.prose === null ? "" : html[card.prose];
    let value: string | null = note === "" ? null : note;
    if (prose !== "") {
      const beatId = ids.beatId();
      versions.push({ beatId, slot: card.slot, stack: card.stack, html: prose });
      value = finalizeNoteHtml(note === "" ? prose : note, beatId);
    }
    if (card.stack === null) notes[card.slot] = value;
    else stackNotes[card.slot]![card.stack] = value;
  }

  const withBeats = (k: number) => chapters[k].beats.length > 0;
  const tags = chapters.map((c, k) => (withBeats(k) && c.title !== "" ? c.title : null));
  return {
    board: {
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
      writingStyle: html.some(isScriptHtml) ? "script" : "book",
    },
    versions,
  };
}
