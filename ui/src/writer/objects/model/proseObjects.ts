// The story objects as the prose tools reach them: a list to read and follow,
// and tagging an object on a card or taking it off, by name. The planner
// supplies it; without it the prose tools show no objects.

/** One story object as the prose tools show it. */
export interface ProseObject {
  id: string;
  name: string;
  /** Its other names. */
  aliases: readonly string[];
  /** The label of its kind, or null. */
  kind: string | null;
  /** The cards it is tagged on. */
  cardUids: readonly string[];
}

/** The project's story objects and their edits, each one undo step of the page. */
export interface ProseObjects {
  /** The objects now; the same array until they change. */
  list(): readonly ProseObject[];
  subscribe(listener: () => void): () => void;
  /** Tags the object of that name (any case) on a card, making it when the name is new; a note becomes the scene's note on it unless it has one. */
  tag(uid: string, name: string, note?: string | null): void;
  /** Takes an object off a card. */
  untag(uid: string, id: string): void;
}

/** The objects tagged on a card, in list order; none without a uid. */
export function objectsOnCard(list: readonly ProseObject[], uid: string | null | undefined): ProseObject[] {
  if (!uid) return [];
  return list.filter((o) => o.cardUids.includes(uid));
}

/** A display name: the name, or "Untitled object" for an empty one. */
export function proseObjectName(o: Pick<ProseObject, "name">): string {
  return o.name.trim() === "" ? "Untitled object" : o.name;
}

/** The longest phrase that can name a new object. */
export const NEW_OBJECT_MAX = 60;

/** The name a phrase offers for a new object (white space collapsed), or null when it is empty, too long or taken in any case. */
export function newObjectFromPhrase(phrase: string, list: readonly ProseObject[]): string | null {
  const name = phrase.replace(/\s+/g, " ").trim();
  if (name === "" || name.length > NEW_OBJECT_MAX) return null;
  const lower = name.toLowerCase();
  return list.some((o) => o.name.trim().toLowerCase() === lower) ? null : name;
}
