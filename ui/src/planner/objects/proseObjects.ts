// The story objects as the prose tools reach them, over the page's store:
// every tag and untag goes through the store, so each is one undo step.

import type { ProseObject, ProseObjects } from "../../writer/objects";
import { kindOf, objectNamed, setOnCard, updateStep, type StoryObject } from "./model";

const withoutCard = (o: StoryObject, uid: string): StoryObject => ({ ...o, cardUids: o.cardUids.filter((u) => u !== uid) });
import type { ObjectsStore } from "./objectsStore";

/** The store's objects for the Beat Writer and the Manuscript. */
export function proseObjectsOf(store: ObjectsStore): ProseObjects {
  let seen: readonly StoryObject[] | null = null;
  let shown: readonly ProseObject[] = [];
  return {
    list: () => {
      const objects = store.objects();
      if (objects !== seen) {
        seen = objects;
        shown = objects.map((o) => ({ id: o.id, name: o.name, aliases: o.aka, kind: kindOf(o.kind).label, cardUids: o.cardUids }));
      }
      return shown;
    },
    subscribe: store.subscribe,
    tag: (uid, name, note) =>
      store.update((list) => {
        const tagged = setOnCard(list, uid, name, true);
        const words = note?.trim() ?? "";
        const o = objectNamed(tagged, name);
        if (!o || words === "" || (o.steps[uid]?.note.trim() ?? "") !== "") return tagged;
        return tagged.map((x) => (x === o ? updateStep(x, uid, { note: words }) : x));
      }),
    untag: (uid, id) => store.update((list) => list.map((o) => (o.id === id && o.cardUids.includes(uid) ? withoutCard(o, uid) : o))),
  };
}
