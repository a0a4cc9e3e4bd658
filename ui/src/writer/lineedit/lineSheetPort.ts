// The project's line sheet as an editor reads and changes it: read through
// the normaliser (the same object while the stored value is the same, so a
// page can subscribe to it), changed by an updater the project keeps.

import { normLineSheet, type LineSheet } from "./model";

export interface LineSheetPort {
  get(): LineSheet;
  update(change: (sheet: LineSheet) => LineSheet): void;
  subscribe(fn: () => void): () => void;
}

export interface LineSheetStore {
  read(): unknown;
  write(value: LineSheet): void;
  subscribe(fn: () => void): () => void;
}

export function lineSheetPort(store: LineSheetStore): LineSheetPort {
  let raw: unknown = Symbol("unread");
  let sheet: LineSheet = normLineSheet(null);
  const get = () => {
    const now = store.read();
    if (now !== raw) {
      raw = now;
      sheet = normLineSheet(now);
    }
    return sheet;
  };
  return { get, update: (change) => store.write(change(get())), subscribe: (fn) => store.subscribe(fn) };
}
