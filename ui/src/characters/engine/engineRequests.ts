// What asks for the Character Engine from outside it (the menu's Profiles and
// Profiles (Expanded), Probe's chosen character) and what it asks of the page
// (the Character Map, the Notes panel). The
// planner page answers through its panel host; a waiting wide view is taken
// by the panel when it mounts or is already open.

/** A request to the page: show or hide the panel, open it, or open the Character Map. */
export type EngineRequest =
  | { kind: "toggle" }
  | { kind: "open" }
  | { kind: "map" }
  | { kind: "notes"; chars: string[] }
  | { kind: "note"; id: string }
  | { kind: "addNote"; chars: string[] };

type Listener = (request: EngineRequest) => void;

const listeners = new Set<Listener>();
const wideListeners = new Set<() => void>();
let wideWaiting = false;

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onEngineRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

function send(request: EngineRequest): void {
  for (const fn of [...listeners]) fn(request);
}

/** The menu's Profiles: opens the panel, or closes it when open. */
export function toggleCharacterEngine(): void {
  send({ kind: "toggle" });
}

/** The menu's Profiles (Expanded): opens the panel with its wide view. */
export function openWideCharacterEngine(): void {
  wideWaiting = true;
  send({ kind: "open" });
  for (const fn of [...wideListeners]) fn();
}

/** The panel's map button: the Motivation Matrix window on its map view. */
export function openCharacterMap(): void {
  send({ kind: "map" });
}

/** Hears that a wide view waits; returns the unsubscribe function. */
export function onWideWaiting(fn: () => void): () => void {
  wideListeners.add(fn);
  return () => void wideListeners.delete(fn);
}

/** True once when a wide view waits for the panel. */
export function takeWideRequest(): boolean {
  const was = wideWaiting;
  wideWaiting = false;
  return was;
}

// A character chosen in Probe opens this panel, which mounts after the choice
// was made: the choice waits here until the panel takes it.
let focusWaiting: string | null = null;
const focusListeners = new Set<() => void>();

/** A character to select in the panel (Probe's choice), taken by the panel as it mounts or is open. */
export function focusCharacter(name: string): void {
  focusWaiting = name;
  for (const fn of [...focusListeners]) fn();
}

/** Hears that a character to focus waits; returns the unsubscribe function. */
export function onFocusWaiting(fn: () => void): () => void {
  focusListeners.add(fn);
  return () => void focusListeners.delete(fn);
}

/** The character waiting to be focused, once; null when none waits. */
export function takeFocus(): string | null {
  const was = focusWaiting;
  focusWaiting = null;
  return was;
}

/** The Notes panel on a character's tagged notes. */
export function viewCharacterNotes(name: string): void {
  send({ kind: "notes", chars: [name] });
}

/** The Notes panel on one note. */
export function openNote(id: string): void {
  send({ kind: "note", id });
}

/** A new note tagged with a character, opened in the Notes panel. */
export function addNoteFor(name: string): void {
  send({ kind: "addNote", chars: [name] });
}
