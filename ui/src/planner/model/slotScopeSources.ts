// Owners whose slot references live outside the board (the arcs, in their
// own store) lend them to every board edit: the edit's scope is read with
// their parts, the carriers move those parts with the slots, and each owner
// takes its moved part back once the edit is made. An owner that is not
// plugged in is simply not in the scope.

import type { SlotScope } from "./slotMap";

/** One owner's part of the scope of every board edit. */
export interface SlotScopeSource {
  /** The owner's name; one source per name. */
  readonly id: string;
  /** The owner's part as it is now (its own members of `SlotScope`). */
  read(): Partial<SlotScope>;
  /** Takes the part back after an edit; called with every edit's result, so an owner keeps only what changed. */
  write(scope: SlotScope): void;
}

const sources: SlotScopeSource[] = [];

/** Adds a source; a second source of the same id is an error. Answers its removal. */
export function registerSlotScopeSource(source: SlotScopeSource): () => void {
  if (sources.some((s) => s.id === source.id)) throw new Error(`slot scope source "${source.id}" is registered twice`);
  sources.push(source);
  return () => {
    const i = sources.indexOf(source);
    if (i >= 0) sources.splice(i, 1);
  };
}

/** Every source's part, laid over one another. */
export function readSlotScopeSources(): Partial<SlotScope> {
  let out: Partial<SlotScope> = {};
  for (const s of sources) out = { ...out, ...s.read() };
  return out;
}

/** Hands an edit's result to every source. */
export function writeSlotScopeSources(scope: SlotScope): void {
  for (const s of sources) s.write(scope);
}
