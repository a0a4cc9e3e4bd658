// What the Beat Writer asks of the versions store: whether a beat keeps
// versions, the list to show when a card opens, its side-file list read in
// the background, saving, and the automatic "Before edits" copy on leaving.

import { getCurrentProjectNs } from "../../project/namespaces";
import { beatVersionStore, type BeatVersionStore } from "./beatVersionStore";
import type { BeatVersion } from "./model/beatVersion";
import { addAutoCopy } from "./model/versionRules";

/** The Beat Writer's versions hooks over one store. */
export interface BeatWriterVersionHooks {
  /** Whether the beat keeps any version (its note then keeps its beat id). */
  exist(beatId: string): boolean;
  /** Leaving a changed beat keeps its text at opening as an automatic copy. */
  leave(beatId: string, opening: string, current: string): void;
  /** The list shown at once when a card opens (carried over from its older position key when it has none). */
  open(beatId: string, slot: number, stack: number | null): { list: BeatVersion[]; adopted: boolean };
  /** The kept list, read in the background; the list this session saved wins over an older side file. */
  load(beatId: string): Promise<BeatVersion[]>;
  /** Keeps a new list. */
  save(list: readonly BeatVersion[], beatId: string): void;
}

/** The hooks over `store` (the page's store by default) in the namespace `namespace` answers; `now` stamps the automatic copies. */
export function beatWriterVersions(
  store: BeatVersionStore = beatVersionStore(),
  now: () => number = Date.now,
  namespace: () => string = getCurrentProjectNs,
): BeatWriterVersionHooks {
  // Beats whose list this session saved, by namespace and id: the store's copy is newer than any side file still being written.
  const saved = new Set<string>();
  // Lists found only in side files, so a quick second look needs no read.
  const files = new Map<string, BeatVersion[]>();
  const keyOf = (beatId: string) => `${namespace()}\u0000${beatId}`;
  const savedHere = { has: (beatId: string) => saved.has(keyOf(beatId)), add: (beatId: string) => saved.add(keyOf(beatId)) };
  const fromFiles = {
    get: (beatId: string) => files.get(keyOf(beatId)),
    set: (beatId: string, list: BeatVersion[]) => files.set(keyOf(beatId), list),
    delete: (beatId: string) => files.delete(keyOf(beatId)),
  };

  const known = (beatId: string): BeatVersion[] => {
    const list = store.readNow(beatId);
    if (list.length > 0 || savedHere.has(beatId)) return list;
    return fromFiles.get(beatId) ?? [];
  };

  const save = (list: readonly BeatVersion[], beatId: string): void => {
    savedHere.add(beatId);
    fromFiles.delete(beatId);
    void store.save(list, beatId);
  };

  const load = async (beatId: string): Promise<BeatVersion[]> => {
    if (savedHere.has(beatId)) return store.readNow(beatId);
    const list = await store.load(beatId);
    if (savedHere.has(beatId)) return store.readNow(beatId);
    if (list.length > 0) fromFiles.set(beatId, list);
    return list;
  };

  return {
    exist: (beatId) => known(beatId).length > 0,
    open: (beatId, slot, stack) => {
      const opened = store.openCard(beatId, slot, stack);
      if (opened.adopted) savedHere.add(beatId);
      return opened.list.length > 0 ? opened : { ...opened, list: known(beatId) };
    },
    load,
    save,
    leave: (beatId, opening, current) => {
      const at = now();
      const keep = (list: readonly BeatVersion[]) => {
        const next = addAutoCopy(list, opening, current, at);
        if (next.length !== list.length) save(next, beatId);
      };
      const list = known(beatId);
      // A list that so far lives only in its side file is read first, so the copy joins it rather than replacing it.
      if (list.length > 0 || savedHere.has(beatId)) keep(list);
      else void load(beatId).then(keep, () => keep([]));
    },
  };
}

let pageHooks: BeatWriterVersionHooks | null = null;

/** The page's Beat Writer versions hooks, over the page's store. */
export function pageBeatWriterVersions(): BeatWriterVersionHooks {
  pageHooks ??= beatWriterVersions();
  return pageHooks;
}
