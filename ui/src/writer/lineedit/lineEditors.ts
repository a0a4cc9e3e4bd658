// The editors open on prose that Line Editing reads, so the View menu's Line
// Editing item is enabled exactly while there is one to act on.

type Listener = () => void;

const open = new Set<string>();
const listeners = new Set<Listener>();

/** Adds or removes an editor; listeners hear of a change of membership only. */
export function registerLineEditor(id: string, isOpen: boolean): void {
  if (open.has(id) === isOpen) return;
  if (isOpen) open.add(id);
  else open.delete(id);
  for (const fn of [...listeners]) fn();
}

export function anyLineEditorOpen(): boolean {
  return open.size > 0;
}

export function subscribeLineEditors(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}
