// What asks for the Notes panel from outside it (the menu's Notes and Quick
// Note): the page opens the panel, and the panel takes a waiting new note
// when it mounts or is already open.

import type { NoteArea } from "../model";

/** A request to the page: show or hide the panel, or open it on a tab. */
export type NotesRequest = { kind: "toggle" } | { kind: "open"; area: NoteArea };

type Listener = (request: NotesRequest) => void;

const listeners = new Set<Listener>();
let pendingAdd = false;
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

/** The menu's Quick Note: a new note waits for the panel, which opens on it. */
export function requestNewNote(): void {
  pendingAdd = true;
  send({ kind: "open", area: "notes" });
  for (const fn of [...addListeners]) fn();
}

/** Hears that a new note waits; returns the unsubscribe function. */
export function onNewNoteWaiting(fn: () => void): () => void {
  addListeners.add(fn);
  return () => void addListeners.delete(fn);
}

/** True once when a new note waits (the panel then makes it). */
export function takeNewNote(): boolean {
  const was = pendingAdd;
  pendingAdd = false;
  return was;
}
