// The Notes panel's services: the project's notes and their edits, and the
// requests of the menu's Notes and Quick Note.

export * from "./model";
export { NoteEditor, notesShownOn, projectNotes } from "./projectNotes";
export {
  addCharacterNote,
  addNoteAt,
  onNotesRequest,
  onNewNoteWaiting,
  requestNewNote,
  requestNotesView,
  takeNotesView,
  type NotesViewAsk,
  takeNewNote,
  toggleNotes,
  type NewNoteAsk,
  type NotesRequest,
} from "./notesRequests";
export { boardWithoutNoteProse, noteInManuscript, proseOfNote } from "./noteProse";
