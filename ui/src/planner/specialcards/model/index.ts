// The special cards' notes as other subsystems read them: the Time Craft
// card's fields and dates, the Note/List card's list.

export { parseTimeCraft, shortDate, TIME_CRAFT_TYPES, type TimeCraftNote } from "./timeCraft";
export { parseNoteList, writeNoteList, toggleItem, isChecklist, type ListItem, type NoteList } from "./noteList";
