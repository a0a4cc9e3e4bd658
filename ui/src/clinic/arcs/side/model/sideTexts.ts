// What each arc kind's side panel calls things: its title, add button, the
// start, step and end fields with their hints, placeholders, the words of a
// new Orphan Scene and of the path view, and the empty list.

import type { ArcKind } from "../../model";

/** A field's label and the hint shown under it until it is filled. */
export interface FieldText {
  label: string;
  hint: string;
}

/** Everything one kind's panel says. */
export interface SideTexts {
  noun: string;
  title: string;
  add: string;
  start: FieldText;
  steps: FieldText;
  end: FieldText;
  typeHint: string;
  statusHint: string;
  boardsHint: string;
  charactersHint: string;
  notesPlaceholder: string;
  titlePlaceholder: string;
  /** The words of a new Orphan Scene made for the start, a step and the end. */
  newWords: { start: string; mid: string; end: string };
  noteTag: (name: string) => string;
  emptyQuote: string;
  emptyText: string;
  /** The status filter's buttons: all, open, closed, dropped. */
  statusFilter: readonly [string, string, string, string];
  /** The read view's role words. */
  readWords: { start: string; mid: string; end: string };
  /** The summary's count of steps. */
  countText: (n: number) => string;
  /** The path view's role bands. */
  pathWords: { start: string; mid: string; end: string };
  pathEmpty: string;
  /** The scene chooser's empty choice. */
  unplaced: string;
}

const activeIn = (n: number) => (n === 1 ? "active in 1 scene" : `active in ${n} scenes`);

export const SIDE_TEXTS: Readonly<Record<ArcKind, SideTexts>> = {
  sq: {
    noun: "question",
    title: "Story Questions",
    add: "+ Add Story Question Event",
    start: { label: "Raised in", hint: "The scene where the reader starts wanting to know." },
    steps: { label: "Developed", hint: "Scenes that keep the question alive without settling it." },
    end: { label: "Answered in", hint: "The scene that settles it." },
    typeHint: "How big the question is: the whole story, a subplot, a character, or a theme.",
    statusHint: "Open while the reader is still waiting. Mark it answered when the story settles it.",
    boardsHint: "Which boards show this question. All of them unless you narrow it.",
    charactersHint: "Tag who this belongs to, so you can group and filter by them.",
    notesPlaceholder: "Notes on this question…",
    titlePlaceholder: "What is the story question?",
    newWords: { start: "RAISED", mid: "DEVELOPS", end: "ANSWERED" },
    noteTag: (name) => `[Story Question: ${name}]`,
    emptyQuote: "Will Hamlet avenge his father?",
    emptyText: "Track the dramatic questions that drive your story: the central tension, subplot threads, character arcs and themes.",
    statusFilter: ["All", "Open", "Answered", "Dropped"],
    readWords: { start: "Raised", mid: "Active", end: "Answered" },
    countText: activeIn,
    pathWords: { start: "RAISED", mid: "DEVELOPS", end: "ANSWERED" },
    pathEmpty: "No scenes associated yet. Link this question in the Story Questions panel.",
    unplaced: "–",
  },
  pp: {
    noun: "plant",
    title: "Plants & Payoffs",
    add: "+ Add Plant & Payoff Event",
    start: { label: "Planted in", hint: "The scene where the reader first sees it, without knowing why." },
    steps: { label: "Appears in", hint: "Scenes that keep it in view between the plant and the payoff." },
    end: { label: "Paid off in", hint: "The scene where it finally matters." },
    typeHint: "What kind of thing is planted: an object, a phrase, a piece of information.",
    statusHint: "Open until the payoff lands. Mark it paid off when it does.",
    boardsHint: "Which boards show this plant. All of them unless you narrow it.",
    charactersHint: "Tag who this belongs to, so you can group and filter by them.",
    notesPlaceholder: "Notes on this plant…",
    titlePlaceholder: "Name this plant…",
    newWords: { start: "PLANT", mid: "APPEARS", end: "PAYOFF" },
    noteTag: (name) => `[Plant & Payoff: ${name}]`,
    emptyQuote: "The gun in Act 1…",
    emptyText: "No plants yet. Add one to track foreshadowing.",
    statusFilter: ["All", "Open", "Paid Off", "Dropped"],
    readWords: { start: "Planted", mid: "Appears", end: "Paid off" },
    countText: (n) => (n === 1 ? "1 appearance" : `${n} appearances`),
    pathWords: { start: "PLANTED", mid: "APPEARS", end: "PAID OFF" },
    pathEmpty: "No scenes associated yet. Link this item in the Plants & Payoffs panel.",
    unplaced: "–",
  },
  kn: {
    noun: "knowledge event",
    title: "Story Knowledge",
    add: "+ Add Knowledge Event",
    start: { label: "Introduced in", hint: "The scene where this knowledge enters the story." },
    steps: { label: "Active in", hint: "Scenes where it shapes what people do or say." },
    end: { label: "Resolved in", hint: "The scene where it is finally out in the open." },
    typeHint: "What kind of knowledge event this is: a reveal, a misdirection, a realisation.",
    statusHint: "Open while the knowledge is still in play. Resolved once it has landed.",
    boardsHint: "Which boards show this event. All of them unless you narrow it.",
    charactersHint: "Tag who this involves, so you can filter by them.",
    notesPlaceholder: "Notes…",
    titlePlaceholder: "Name this knowledge event…",
    newWords: { start: "INTRODUCED", mid: "ACTIVE", end: "RESOLVED" },
    noteTag: (name) => `[Knowledge: ${name}]`,
    emptyQuote: "The poison in the ear.",
    emptyText: "Track what is known, revealed, hidden and misunderstood, and by whom.",
    statusFilter: ["All", "Open", "Resolved", "Dropped"],
    readWords: { start: "Introduced", mid: "Active", end: "Resolved" },
    countText: activeIn,
    pathWords: { start: "INTRODUCED", mid: "ACTIVE", end: "RESOLVED" },
    pathEmpty: "No scenes associated yet. Link this item in the Knowledge panel.",
    unplaced: "(not placed)",
  },
};

/** The side panel's tool id of each kind, which is the kind itself. */
export const SIDE_KINDS: readonly ArcKind[] = ["sq", "pp", "kn"];
