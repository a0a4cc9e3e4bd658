// What the tag popover's Objects offers for a phrase: the objects the phrase
// names first, then the rest by name, each marked when it is on the scene
// already, and a new object named by the phrase when no object has that name.

import { newObjectFromPhrase, type ProseObject } from "../../objects/model";
import { MentionFinder } from "../../scenedetails/model";

/** One object the popover offers. */
export interface ObjectChoice {
  object: ProseObject;
  onScene: boolean;
}

export interface ObjectChoices {
  /** The objects whose name or other name the phrase holds, in list order. */
  named: ObjectChoice[];
  /** Every other object, by name. */
  others: ObjectChoice[];
  /** The name of a new object the phrase can make, or null. */
  newName: string | null;
}

const byName = (a: ObjectChoice, b: ObjectChoice) => a.object.name.localeCompare(b.object.name, undefined, { sensitivity: "base" });

/** The choices for `phrase` on the card `uid`. */
export function objectChoices(list: readonly ProseObject[], phrase: string, uid: string): ObjectChoices {
  const found = new Set(new MentionFinder({ chars: [], locations: [], objects: list }, 1).find(phrase).objects);
  const choice = (o: ProseObject): ObjectChoice => ({ object: o, onScene: o.cardUids.includes(uid) });
  return {
    named: list.filter((o) => found.has(o.name)).map(choice),
    others: list
      .filter((o) => !found.has(o.name))
      .map(choice)
      .sort(byName),
    newName: newObjectFromPhrase(phrase, list),
  };
}
