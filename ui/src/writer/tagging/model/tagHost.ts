// What an editor's tag popover can reach: the characters and the scene's
// motivations, the characters' facts and backstory, the board's notes for
// this card, and the plot lists when the planner supplies them. A part left
// out hides its place in the popover. The story objects come from the page's
// objects, on the card's uid.

import type { StickyNote } from "../../../planner/model";
import type { MarkerTarget } from "./markerDom";
import type { MotivationItem, NoteCard, NoteTab } from "./tagTargets";

/** A story question or plant a phrase can be tied to. */
export interface PlotTarget extends MarkerTarget {
  subtype: string;
}

/** A list of plot items and, where the planner can make one, how to add one: the new item, or null when none was made. */
export interface PlotList {
  items: readonly PlotTarget[];
  create?(text: string, type: string): PlotTarget | null;
}

/** What the popover may read and write. */
export interface TagHost {
  /** The project's characters. */
  characters: readonly string[];
  /** The card's slot, for facts' and backstory's scene references. */
  slotIdx?: number;
  /** The card's uid: story objects are tagged on it, so a card without one offers none. */
  cardUid?: string | null;
  motivations?: {
    get(): Readonly<Record<string, readonly MotivationItem[]>>;
    set(next: Record<string, MotivationItem[]>): void;
  };
  facts?: { get(): Readonly<Record<string, readonly unknown[]>>; set(next: Record<string, unknown[]>): void };
  backstory?: { get(): Readonly<Record<string, readonly unknown[]>>; set(next: Record<string, unknown[]>): void };
  notes?: { card: NoteCard; add(note: StickyNote): void; list(): readonly StickyNote[] };
  storyQuestions?: PlotList;
  plants?: PlotList;
  createKnowledge?(text: string, type: string): PlotTarget | null;
  /** Opens the notes panel on a note. */
  openNote?(noteId: string, tab: NoteTab): void;
}

/** The text of a new item as it is created: trimmed, or null when nothing is left. */
export function newItemText(text: string): string | null {
  const clean = text.trim();
  return clean === "" ? null : clean;
}

/** True when the host offers anything to tag a phrase as. */
export function offersTags(host: TagHost): boolean {
  return !!(host.motivations || host.facts || host.backstory || host.notes || host.storyQuestions || host.plants || host.createKnowledge);
}
