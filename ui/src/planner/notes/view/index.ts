// The Notes panel's screens, and its part of the application: the panel under
// the toolbar's Notes and Tasks tools, the menu's Notes and Quick Note.

import { requestNewNote, toggleNotes } from "../notesRequests";
import { NotesPanel } from "./NotesPanel";

export { NotesPanel } from "./NotesPanel";

/** The Notes panel's part of the application. */
export const notesFeature = {
  id: "notes",
  panels: [
    { id: "notes" as const, component: NotesPanel },
    { id: "tasks" as const, component: NotesPanel },
  ],
  menu: { notes: toggleNotes, addNote: requestNewNote },
};
