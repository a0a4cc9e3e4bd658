// What asks for the Motivation Matrix window from outside it: the menu's
// Conflicts & Connections, Perceptions and Character Map. The page opens the
// window's tool; the window takes the view asked for when it mounts, or at
// once when it is already open.

export type MatrixWindowView = "matrix" | "focus" | "tree";

type Listener = (view: MatrixWindowView) => void;

const listeners = new Set<Listener>();
let pending: MatrixWindowView | null = null;

/** Calls `fn` on every request; returns the unsubscribe function. */
export function onMatrixRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

/** Asks for the window on a view. */
export function requestMatrixView(view: MatrixWindowView): void {
  pending = view;
  for (const fn of [...listeners]) fn(view);
}

/** The view waiting for the window, once; null when none waits. */
export function takeMatrixView(): MatrixWindowView | null {
  const was = pending;
  pending = null;
  return was;
}

/** The toolbar tool that shows a view: the map has its own tool, the other views share the matrix's. */
export function matrixToolOf(view: MatrixWindowView): "cmm" | "charMap" {
  return view === "tree" ? "charMap" : "cmm";
}
