// The Beat Writer's beat notes: the panel beside the page, its state, and
// the operations the editor and the tag popover call.

export { BeatNotesPanel, type BeatNotesPanelProps } from "./BeatNotesPanel";
export { useBeatNotes, notesOpenAtStart, beatPlaceOf, type BeatNotesState, type BeatNotesHost, type BeatNotesSource } from "./useBeatNotes";
export type { NoteEditorLists } from "./NoteEditor";
export { ManuscriptBeatNotes, type ManuscriptBeatNotesProps } from "./ManuscriptBeatNotes";
