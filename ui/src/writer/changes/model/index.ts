export { noteChanges, type NoteChanges } from "./noteChanges";
