// The open project's line sheet, as the page hands it to views outside the
// Beat Writer (the Settings dialog's style sheet): null while no project is open.

import type { LineSheetPort } from "./lineSheetPort";

type Listener = () => void;

let current: LineSheetPort | null = null;
const listeners = new Set<Listener>();

export function setPageLineSheet(port: LineSheetPort | null): void {
  if (port === current) return;
  current = port;
  for (const fn of [...listeners]) fn();
}

export function pageLineSheet(): LineSheetPort | null {
  return current;
}

export function subscribePageLineSheet(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}
