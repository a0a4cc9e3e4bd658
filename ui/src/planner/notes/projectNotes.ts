// The project's quick notes as the page holds them: every board's notes in one
// list (the active board live), of which the panel shows those listed on the
// active board. An edit rewrites only the list of the board that stores the
// note; a note pinned to a card of the active board is stored there, so it
// follows that board's cards.

import type { PlannerController, PlannerSession } from "../controller";
import { mergeProjectNotes, noteVisibleOn, type Board, type ProjectNote, type StickyNote } from "../model";

/** The project's notes for a board list in which the active board is given live. */
export function projectNotes(boards: readonly Board[], active: Board): ProjectNote[] {
  return mergeProjectNotes(
    boards.some((b) => b.id === active.id) ? boards.map((b) => (b.id === active.id ? active : b)) : [active, ...boards],
  );
}

/** The notes the panel lists on the active board. */
export function notesShownOn(list: readonly ProjectNote[], boardId: string): StickyNote[] {
  return list.filter((p) => noteVisibleOn(p.note, boardId)).map((p) => p.note);
}

/** The edits of the project's notes, over the page's controller and session. */
export class NoteEditor {
  constructor(
    private readonly session: PlannerSession,
    private readonly controller: PlannerController,
  ) {}

  private activeBoard(): Board | null {
    return this.controller.board();
  }

  /** The project's notes as they stand now. */
  list(): ProjectNote[] {
    const active = this.activeBoard();
    return active ? projectNotes(this.session.getState().boards, active) : [];
  }

  /**
   * Rewrites one board's list; on the active board an undoable edit is one step of the board's undo.
   * `all` is the project's notes when the caller has just read them: typing in a note merges them once a key.
   */
  private write(boardId: string, edit: (notes: StickyNote[]) => StickyNote[], undoable = false, all = this.list()): void {
    const active = this.activeBoard();
    if (!active) return;
    const mine = all.filter((p) => p.storedOn === boardId).map((p) => p.note);
    const next = edit(mine);
    if (boardId === active.id && undoable) {
      this.controller.apply((scope) => ({ ...scope, stickyNotes: next }));
      return;
    }
    const put = (b: Board): Board => ({ ...b, stickyNotes: next.length > 0 ? next : null });
    if (boardId === active.id) this.controller.editBoard(put);
    else this.session.updateBoard?.(boardId, put);
  }

  /** Adds a note to the active board's list, as a step Undo takes back (typing into it afterwards is not one). */
  add(note: StickyNote): void {
    this.write(this.activeBoard()?.id ?? "", (notes) => [...notes, note], true);
  }

  /** Replaces a note by its id; one pinned to the active board moves into that board's list. */
  replace(next: StickyNote): void {
    const active = this.activeBoard();
    const all = this.list();
    const at = all.find((p) => p.note.id === next.id);
    if (!active || !at) return;
    // Without a way to write another board, every edited note comes to the active board's list.
    const home = next.slotIndex !== null && next.boardId === active.id ? active.id : this.session.updateBoard ? at.storedOn : active.id;
    if (home === at.storedOn) {
      this.write(home, (notes) => notes.map((n) => (n.id === next.id ? next : n)), false, all);
      return;
    }
    // The two boards' lists are apart, so the second write may use the notes read before the first.
    this.write(at.storedOn, (notes) => notes.filter((n) => n.id !== next.id), false, all);
    this.write(home, (notes) => [...notes, next], false, all);
  }

  /** Replaces several notes in place, each board's list written once (a look given to many stems, or taken back). */
  replaceMany(next: readonly StickyNote[]): void {
    const byId = new Map(next.map((n) => [n.id, n]));
    const all = this.list();
    const boards = new Set(all.flatMap((p) => (byId.has(p.note.id) ? [p.storedOn] : [])));
    for (const id of boards) this.write(id, (notes) => notes.map((n) => byId.get(n.id) ?? n), false, all);
  }

  /** Moves a note into the active board's list (a drop onto the board looks for it there). */
  storeOnActive(id: string): void {
    const active = this.activeBoard();
    const at = this.list().find((p) => p.note.id === id);
    if (!active || !at) return;
    if (at.storedOn === active.id) {
      // A repeated id renamed on loading is written under its new name, so the drop finds it.
      if (!(active.stickyNotes ?? []).some((n) => n.id === id)) this.write(active.id, (notes) => notes);
      return;
    }
    this.write(at.storedOn, (notes) => notes.filter((n) => n.id !== id));
    this.write(active.id, (notes) => [...notes, at.note]);
  }

  /** Removes a note by its id; `undoable` false for a new note taken back because it stayed empty. */
  remove(id: string, undoable = true): void {
    const at = this.list().find((p) => p.note.id === id);
    if (at) this.write(at.storedOn, (notes) => notes.filter((n) => n.id !== id), undoable);
  }
}
