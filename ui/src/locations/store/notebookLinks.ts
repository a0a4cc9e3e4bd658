// The scenes each notebook entry is linked to, apart from the entries'
// texts: a board edit's undo step keeps them and gives them back, so undoing
// a deleted card brings its links back without taking back what the writer
// typed into an entry since.

import { nameMap, setEntry, type LocationEntry, type LocationProfile, type NameMap } from "../model";

type Links = Pick<LocationEntry, "sceneRefs" | "sceneRefStacks" | "sceneRefUids" | "sceneRefBoardIds">;

/** Each entry's links by place name and entry id. */
export type NotebookLinks = ReadonlyMap<string, Links>;

const keyOf = (name: string, id: string) => `${name}\u0000${id}`;

export function notebookLinksOf(profiles: NameMap<LocationProfile>): NotebookLinks {
  const out = new Map<string, Links>();
  for (const name of Object.keys(profiles))
    for (const e of profiles[name].entries)
      out.set(keyOf(name, e.id), {
        sceneRefs: e.sceneRefs,
        sceneRefStacks: e.sceneRefStacks,
        sceneRefUids: e.sceneRefUids,
        sceneRefBoardIds: e.sceneRefBoardIds,
      });
  return out;
}

/** The notebooks with each kept entry's links put back; the same map when none differs. */
export function withNotebookLinks(profiles: NameMap<LocationProfile>, links: NotebookLinks): NameMap<LocationProfile> {
  let changed = false;
  const out = nameMap<LocationProfile>();
  for (const name of Object.keys(profiles)) {
    const p = profiles[name];
    let changedHere = false;
    const entries = p.entries.map((e) => {
      const kept = links.get(keyOf(name, e.id));
      if (!kept || (kept.sceneRefs === e.sceneRefs && kept.sceneRefStacks === e.sceneRefStacks && kept.sceneRefUids === e.sceneRefUids))
        return e;
      changedHere = true;
      return { ...e, ...kept };
    });
    changed ||= changedHere;
    setEntry(out, name, changedHere ? { ...p, entries } : p);
  }
  return changed ? out : profiles;
}
