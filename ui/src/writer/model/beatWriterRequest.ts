// The record with which a card opens the Beat Writer. The card builds it and
// hands it to the planner's `openBeatWriter`; the editor writes back only
// through its callbacks.

import type { WritingStyle } from "./writingStyleCss";
import type { CharEntries, CharEntriesEdit, SceneConnection, ScenePerception } from "../scenecontext/model";
import type { BeatPeek } from "../neighbours/model";
import type { StickyNote } from "../../planner/model";

/** What a scene is for, as the editor's panels show it. */
export interface BeatPurpose {
  goal: string | null;
  conflict: string | null;
  outcome: string | null;
}

/** One motivation entry of a character in a scene. */
export interface MotivationEntry {
  id: string;
  type: string;
  text: string;
}

/** The opening request of the Beat Writer. */
export interface BeatWriterRequest {
  /** The card's note HTML. */
  note: string;
  /** Receives the new note HTML. */
  onNoteChange: (html: string) => void;
  synopsis?: string | null;
  onSynopsisChange?: (text: string) => void;
  cardMode?: "writing" | "research";
  onCardModeChange?: (mode: "writing" | "research") => void;
  title?: string;
  onTitleChange?: (title: string) => void;
  techName?: string | null;
  techId?: number | null;
  slotIdx?: number;
  /** -1 (or absent) for the slot's own card. */
  stackIdx?: number;
  cardUid?: string | null;
  actLabel?: string | null;
  chapterTag?: string | null;
  chars?: readonly string[];
  location?: string | null;
  purpose?: BeatPurpose | null;
  onPurposeChange?: (purpose: BeatPurpose) => void;
  slotMotivations?: Record<string, MotivationEntry[]> | null;
  onMotivationsChange?: (value: Record<string, MotivationEntry[]>) => void;
  allChars?: readonly string[];
  onActTagChange?: (act: string | null) => void;
  /** `settled`, when given, hears the chapter the card ends with if the planner asks a question first. */
  onChapterTagChange?: (chapter: string | null, settled?: (chapter: string | null) => void) => void;
  onCharsChange?: (names: string[]) => void;
  onLocationChange?: (name: string | null) => void;
  /** The card's status; its draft stage is the live draft of the beat's versions. */
  status?: string | null;
  /** Receives the new status when another draft becomes live. */
  onStatusChange?: (status: string) => void;
  wordCountTarget?: number | null;
  onWordCountTargetChange?: (value: number | null) => void;
  actZones?: readonly string[];
  allChapterNames?: readonly string[];
  usedChapterTagNames?: readonly string[];
  chapterColorMap?: Readonly<Record<string, string>>;
  allLocationNames?: readonly string[];
  beatStyle?: WritingStyle;
  openNotes?: boolean;
  newNote?: boolean;
  focusNoteId?: string | null;
  openContext?: boolean;
  findText?: string | null;
  /** The slot card's title and its stacked notes, for exporting the whole stack. */
  stackTitle?: string;
  stackNotes?: readonly StackedNote[];
  /** The board's beats in order, for opening a second one beside this one. */
  navSeq?: readonly NavBeat[];
  /** The request for another card of the board (slot, stack position, -1 for the slot's own), or null when it cannot be opened. */
  onBuildSplitRequest?: (slotIdx: number, stackIdx: number) => BeatWriterRequest | null;
  /** Each character's other names (first names and these are looked for in the prose). */
  charAliases?: Readonly<Record<string, readonly string[]>>;
  /** The characters' facts and backstory by name; the scene lists those whose scene references hold its slot. */
  charFacts?: CharEntries | null;
  /** Applies a change to the characters' facts as they stand now. */
  onCharFactsChange?: (edit: CharEntriesEdit) => void;
  charBackstory?: CharEntries | null;
  onCharBackstoryChange?: (edit: CharEntriesEdit) => void;
  /** How the characters see each other, from the Character Motivation Matrix. */
  connections?: readonly SceneConnection[];
  perceptions?: readonly ScenePerception[];
  /** The beats before and after this one on the board, and the way to open each. */
  prevPeek?: BeatPeek | null;
  nextPeek?: BeatPeek | null;
  onNavigatePrev?: () => void;
  onNavigateNext?: () => void;
  /** The active board's id; notes made here are pinned to this card of it. */
  boardId?: string;
  /** The board's notes, and the whole list stored again after one is added. */
  stickyNotes?: readonly StickyNote[];
  onStickyNotesChange?: (notes: StickyNote[]) => void;
  /** The story questions and plants a phrase can be tied to, and how to make one (the new item, or null). */
  storyQuestions?: readonly TagTargetItem[];
  plants?: readonly TagTargetItem[];
  onCreateSq?: (text: string, type: string, place: CardPlace) => TagTargetItem | null;
  onCreatePlant?: (text: string, type: string, place: CardPlace) => TagTargetItem | null;
  onCreateKnowledgeItem?: (text: string, type: string, place: CardPlace) => TagTargetItem | null;
  /** The card's questions and plants as they stand now, and every one a phrase can be tied to, live. */
  sceneArcs?: SceneArcFeed;
  /** The board's notes as they stand now, for an edit made after others changed them. */
  readStickyNotes?: () => readonly StickyNote[];
  /** The cards of the board a note can be moved to: each slot's card, then its stacked cards. */
  noteBeatChoices?: readonly NoteBeatChoice[];
  /** The writer's schedule for notes; the note editor offers Schedule only when it is given. */
  noteSchedule?: NoteSchedule;
  /** The card's story date: "YYYY-MM-DD", with "Thh:mm:00" for a time, or a story-day value; null for none. */
  storyDate?: string | null;
  onStoryDateChange?: (value: string | null) => void;
  /** True when every dated card of the board is dated by story day, so the date chooser opens on days. */
  storyDatesAreDays?: boolean;
  /** The card's story day as the planner works it out, and the writer's own entry for it. */
  storyDay?: StoryDayFeed;
}

/** What the writer sets of a card's story day; an absent field is not set. */
export interface StoryDayFields {
  day?: number;
  tod?: string | null;
  flashback?: boolean;
  flashForward?: boolean;
}

/** A card's story day, read live from the planner. */
export interface StoryDayFeed {
  /** The writer's own entry for the card, or null while the day is worked out. */
  entry(): StoryDayFields | null;
  /** The day the planner gives the card with its text ("Day 3 · Morning"), or null for a card outside the story's run. */
  resolved(): { day: number | null; text: string } | null;
  /** The last day of the story's main line before the card, or null. */
  previousDay(): number | null;
  /** The highest day in use, 0 for none. */
  highestDay(): number;
  /** Replaces the card's entry (null goes back to the worked-out day), as one undo step. */
  set(fields: StoryDayFields | null): void;
  subscribe(listener: () => void): () => void;
}

/** A card of the board a beat note can be moved to. */
export interface NoteBeatChoice {
  value: string;
  label: string;
  slot: number;
  stack: number | null;
}

/** What the note editor asks of the writer's schedule. */
export interface NoteSchedule {
  /** The day the note is planned for, as the schedule writes it, or null. */
  plannedDay(noteId: string): string | null;
  /** Asks the writer for a day and plans the note on it; `makeTask` makes the note a task without planning it. */
  pickDay(note: StickyNote, makeTask: () => void): void;
  /** Tells when a planned day may have changed. */
  subscribe?(listener: () => void): () => void;
  snapshot?(): unknown;
}

/** The day's line of the writer's schedule, read again whenever it changes; null for none. */
export interface ScheduleTodayFeed {
  text(): string | null;
  subscribe(listener: () => void): () => void;
  snapshot(): unknown;
}

/** One beat of the board as the split view's chooser lists it. */
export interface NavBeat {
  slotIdx: number;
  /** -1 for the slot's own card. */
  stackIdx: number;
  /** Its board label ("01b", "01b.2"). */
  label: string;
  title: string;
}

/** An item a marker can point at: its id, label (at most 70 characters and "…"), colour and type. */
export interface TagTargetItem {
  id: string;
  label: string;
  color: string;
  subtype: string;
}

/** Story questions and plants as marker targets. */
export interface SceneArcLists {
  storyQuestions: readonly TagTargetItem[];
  plants: readonly TagTargetItem[];
}

/** The arcs of a card as the editors read them while open: each read answers the same lists until the arcs change. */
export interface SceneArcFeed {
  /** The card's own questions and plants. */
  scene(): SceneArcLists;
  /** Every question and plant, the card's first. */
  targets(): SceneArcLists;
  subscribe(listener: () => void): () => void;
}

/** A card's place on its board: the slot and stack position, -1 for the slot's own card. */
export interface CardPlace {
  slotIdx: number;
  stackIdx: number;
}

/** A stacked card of the slot as the stack export writes it. */
export interface StackedNote {
  title: string;
  note: string;
  details?: {
    act?: string | null;
    chapter?: string | null;
    technique?: string | null;
    characters?: readonly string[];
    location?: string | null;
  };
}

/** The position a request shows: the slot and stack position, -1 for the slot's own card. */
export function requestPosition(request: Pick<BeatWriterRequest, "slotIdx" | "stackIdx"> | null): string {
  if (!request) return "";
  return `${request.slotIdx ?? -1}:${request.stackIdx ?? -1}`;
}
