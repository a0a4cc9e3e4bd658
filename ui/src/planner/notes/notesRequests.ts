// What asks for the Notes panel from outside it (the menu's Notes and Quick
// Note): the page opens the panel, and the panel takes a waiting new note
// when it mounts or is already open.

import type { NoteArea } from "../model";

/** A request to the page: show or hide the panel, or open it on a tab. */
export type NotesRequest = { kind: "toggle" } | { kind: "open"; area: NoteArea };

type Listener = (request: NotesRequest) => void;

const listeners = new Set<Listener>();
/** What a new note asked for from outside the panel starts with: a card to pin it to, or tags. */
export interface NewNoteAsk {
  place?: { slot: number; stack: number | null };
  chars?: readonly string[];
  locations?: readonly string[];
  arcs?: readonly string[];
}

let pendingAdd: NewNoteAsk | null = null;
const addListeners = new Set<() => void>();

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onNotesRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

function send(request: NotesRequest): void {
  for (const fn of [...listeners]) fn(request);
}

/** The menu's Notes: opens the panel, or closes it when open. */
export function toggleNotes(): void {
  send({ kind: "toggle" });
}

/** The menu's Quick Note (or a card's or character's note): a new note waits for the panel, which opens on it. */
export function requestNewNote(ask: NewNoteAsk = {}): void {
  pendingAdd = ask;
  send({ kind: "open", area: "notes" });
  for (const fn of [...addListeners]) fn();
}

/** A new note pinned to a card of the active board (slot, stack position or null), opened in the panel. */
export function addNoteAt(slot: number, stack: number | null): void {
  requestNewNote({ place: { slot, stack } });
}

/** A new note tagged with characters, locations and arcs, opened in the panel. */
export function addCharacterNote(chars: readonly string[], locations: readonly string[] = [], arcs: readonly string[] = []): void {
  requestNewNote({ chars, locations, arcs });
}

/** What another panel asks the Notes panel to show: the notes tagged with characters, or one note open. */
export interface NotesViewAsk {
  chars?: readonly string[];
  locations?: readonly string[];
  noteId?: string;
}

let pendingView: NotesViewAsk | null = null;

/** Opens the panel on a view (a character's or a location's notes, or one note), taken by the panel as it mounts or is open. */
export function requestNotesView(ask: NotesViewAsk): void {
  pendingView = ask;
  send({ kind: "open", area: "notes" });
  for (const fn of [...addListeners]) fn();
}

/** The waiting view's ask, once; null when none waits. */
export function takeNotesView(): NotesViewAsk | null {
  const was = pendingView;
  pendingView = null;
  return was;
}

/** Hears that a new note (or a view) waits; returns the unsubscribe function. */
export function onNewNoteWaiting(fn: () => void): () => void {
  addListeners.add(fn);
  return () => void addListeners.delete(fn);
}

/** The waiting new note's ask, once (the panel then makes it); null when none waits. */
export function takeNewNote(): NewNoteAsk | null {
  const was = pendingAdd;
  pendingAdd = null;
  return was;
}
