// The Notes panel's services: the project's notes and their edits, and the
// requests of the menu's Notes and Quick Note.

export * from "./model";
export { NoteEditor, notesShownOn, projectNotes } from "./projectNotes";
export { onNotesRequest, onNewNoteWaiting, requestNewNote, takeNewNote, toggleNotes, type NotesRequest } from "./notesRequests";
export { boardWithoutNoteProse, noteInManuscript, proseOfNote } from "./noteProse";
