// What asks for the Compile dialog: the File menu's Compile Manuscript… and
// Compile for Review…, and the Manuscript's Export menu.

export type CompilePurpose = "manuscript" | "review";

type Listener = (purpose: CompilePurpose) => void;

const listeners = new Set<Listener>();

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onCompileRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

/** Asks the page to open the Compile dialog for `purpose`. */
export function requestCompile(purpose: CompilePurpose): void {
  for (const fn of [...listeners]) fn(purpose);
}
