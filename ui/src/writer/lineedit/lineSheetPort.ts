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

function sameSheet(a: LineSheet, b: LineSheet): boolean {
  const sameList = (x: readonly string[], y: readonly string[]) => x.length === y.length && x.every((v, i) => v === y[i]);
  return (
    sameList(a.words, b.words) &&
    sameList(a.noAsk, b.noAsk) &&
    a.allowed.length === b.allowed.length &&
    a.allowed.every((p, i) => p.beat === b.allowed[i].beat && p.key === b.allowed[i].key && p.ctx === b.allowed[i].ctx)
  );
}

export function lineSheetPort(store: LineSheetStore): LineSheetPort {
  let raw: unknown = Symbol("unread");
  let sheet: LineSheet = normLineSheet(null);
  // A store may hand out a fresh default each time it has none; the same content keeps the same sheet.
  const get = () => {
    const now = store.read();
    if (now !== raw) {
      raw = now;
      const next = normLineSheet(now);
      if (!sameSheet(next, sheet)) sheet = next;
    }
    return sheet;
  };
  return { get, update: (change) => store.write(change(get())), subscribe: (fn) => store.subscribe(fn) };
}
