// The scenes each character entry is linked to, apart from the entries'
// texts: a board edit's undo step keeps them and gives them back, so undoing
// a deleted card brings its links back without taking back what the writer
// typed into an entry since.

import type { CharProfiles } from "./slotMotivations";

/** The three lists that link an entry to its scenes. */
export interface EntryLinks {
  sceneRefs: unknown;
  sceneRefStacks: unknown;
  sceneRefUids: unknown;
}

/** The records whose entries link to scenes. */
export interface LinkedEntryRecords {
  charProfiles: CharProfiles;
  charFacts: CharProfiles;
  charBackstory: CharProfiles;
}

const RECORDS = ["charProfiles", "charFacts", "charBackstory"] as const;

/** Each entry's links by record, name and entry id (entries without a text id have none to keep). */
export type SceneLinks = ReadonlyMap<string, EntryLinks>;

const keyOf = (record: string, name: string, id: string) => `${record}\u0000${name}\u0000${id}`;

export function sceneLinksOf(records: LinkedEntryRecords): SceneLinks {
  const out = new Map<string, EntryLinks>();
  for (const record of RECORDS) {
    for (const [name, entries] of Object.entries(records[record])) {
      for (const e of entries) {
        if (typeof e.id !== "string" || e.id === "") continue;
        out.set(keyOf(record, name, e.id), { sceneRefs: e.sceneRefs, sceneRefStacks: e.sceneRefStacks, sceneRefUids: e.sceneRefUids });
      }
    }
  }
  return out;
}

/** The records with each kept entry's links put back; an entry made since, or one without kept links, stays as it is. */
export function withSceneLinks<R extends LinkedEntryRecords>(records: R, links: SceneLinks): R {
  let out = records;
  for (const record of RECORDS) {
    let changedRecord = false;
    const next: CharProfiles = {};
    for (const [name, entries] of Object.entries(records[record])) {
      let changedList = false;
      const list = entries.map((e) => {
        const kept = typeof e.id === "string" ? links.get(keyOf(record, name, e.id)) : undefined;
        if (!kept || (kept.sceneRefs === e.sceneRefs && kept.sceneRefStacks === e.sceneRefStacks && kept.sceneRefUids === e.sceneRefUids))
          return e;
        changedList = true;
        const back = { ...e };
        for (const key of ["sceneRefs", "sceneRefStacks", "sceneRefUids"] as const) {
          if (kept[key] === undefined) delete back[key];
          else back[key] = kept[key];
        }
        return back;
      });
      next[name] = changedList ? list : entries;
      changedRecord ||= changedList;
    }
    if (changedRecord) out = { ...out, [record]: next };
  }
  return out;
}
