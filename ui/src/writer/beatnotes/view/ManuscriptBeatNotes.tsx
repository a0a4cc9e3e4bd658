// The beat notes of the Manuscript's current beat, in its scene panel: the
// same list and note editor as the Beat Writer's panel, over the beat's own
// block of the document, whose edits the Manuscript commits as typing.

import { useMemo } from "react";
import { readNote, normaliseBoardNotes, type Board, type StickyNote } from "../../../planner/model";
import { BeatNotesPanel } from "./BeatNotesPanel";
import type { NoteEditorLists } from "./NoteEditor";
import { useBeatNotes, type BeatNotesSource } from "./useBeatNotes";

export interface ManuscriptBeatNotesProps {
  board: Board;
  /** The beat's slot and stack position (null for the slot's own card), and its block's id in the document. */
  slot: number;
  stack: number | null;
  blockId: string;
  /** The board as it stands now, and the writer of its notes. */
  readBoard(): Board | null;
  onNotesChange(notes: StickyNote[]): void;
  lists: NoteEditorLists;
  stemFont: string;
}

const notesOf = (board: Board): StickyNote[] => normaliseBoardNotes(board).map((n) => readNote(n, board.id));

/** The beat's block of the Manuscript document, found when it is needed (the view draws it anew). */
function blockRef(blockId: string): { readonly current: HTMLElement | null } {
  return {
    get current() {
      return document.querySelector<HTMLElement>(`[data-beat-id="${CSS.escape(blockId)}"]`);
    },
  };
}

export function ManuscriptBeatNotes({ board, slot, stack, blockId, readBoard, onNotesChange, lists, stemFont }: ManuscriptBeatNotesProps) {
  const given = useMemo(() => notesOf(board), [board]);
  const uid = stack === null ? board.slotUids?.[slot] : board.stackUids?.[slot]?.[stack];
  const source: BeatNotesSource = {
    boardId: board.id,
    slotIdx: slot,
    stackIdx: stack ?? -1,
    cardUid: typeof uid === "string" && uid !== "" ? uid : null,
    stickyNotes: given,
    readStickyNotes: () => {
      const now = readBoard();
      return now && now.id === board.id ? notesOf(now) : given;
    },
    onStickyNotesChange: onNotesChange,
  };
  const editor = useMemo(() => blockRef(blockId), [blockId]);
  const notes = useBeatNotes({
    editor,
    request: source,
    open: true,
    setOpen: () => {},
    // The Manuscript commits a block on its input, as it does for typing.
    edited: () => editor.current?.dispatchEvent(new Event("input", { bubbles: true })),
  });
  return <BeatNotesPanel notes={notes} lists={lists} stemFont={stemFont} onClose={() => {}} embedded />;
}
