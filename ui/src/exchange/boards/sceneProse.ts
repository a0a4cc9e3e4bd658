// A card's note as plain text for the board exports: the list of a Note/List
// card, or the note's paragraphs.

import { noteToParas, paraText } from "../compile/noteToParas";
import { isChecklist, parseNoteList, type NoteList } from "../../planner/specialcards/model";
import { NOTE_LIST_KIND, type ExportTechnique } from "./exportScenes";

const LIST_KIND: Readonly<Record<string, string>> = {
  bullet: "Bullet List",
  check: "Checklist",
  num: "Numbered List",
  scene: "Scene Requirements",
  pressure: "Scene Pressure",
  research: "Research",
  cont: "Continuity",
  note: "Note",
};

/** The list a Note/List card holds, or null for any other card or a note that holds none. */
export function cardList(slot: ExportTechnique | null, note: string): NoteList | null {
  return slot?.kind === NOTE_LIST_KIND ? parseNoteList(note) : null;
}

/** A list's kind as the exports name it. */
export function listKindName(list: NoteList): string {
  return LIST_KIND[list.t] ?? list.t;
}

/** A list's non-empty items as lines: "1. ", "• ", or a check box, then the text. */
export function listItemLines(list: NoteList): string[] {
  const items = list.i.filter((it) => it.x.trim() !== "");
  return items.map((it, k) => {
    if (list.t === "num") return `${k + 1}. ${it.x}`;
    if (list.t === "bullet" || list.t === "note") return `• ${it.x}`;
    return `${it.c ? "☑" : "☐"} ${it.x}`;
  });
}

/** "Progress: done/total" for a checking list, else null. */
export function listProgress(list: NoteList): string | null {
  if (!isChecklist(list.t)) return null;
  const items = list.i.filter((it) => it.x.trim() !== "");
  return `Progress: ${items.filter((it) => it.c).length}/${items.length}`;
}

/** A note's paragraphs as plain text. */
export function notePlainParas(note: string): string[] {
  return noteToParas(note)
    .map((p) => paraText(p).trim())
    .filter((t) => t !== "");
}

/** A card's prose: its list (kind in brackets, items, progress) or its note, paragraphs joined by blank lines. */
export function cardProse(slot: ExportTechnique | null, note: string): string {
  const list = cardList(slot, note);
  if (list) {
    const parts = [`[${listKindName(list)}]`, ...listItemLines(list)];
    const progress = listProgress(list);
    if (progress) parts.push(progress);
    return parts.join("\n\n");
  }
  return notePlainParas(note).join("\n\n");
}
