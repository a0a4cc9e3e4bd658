// The edits of the objects list that the cards, the panel and the window
// share: a scene's step, tagging by name, new objects from a pasted list and
// removing an object. Each returns a new list and leaves the old one as it was.

import { eventOf, newObject, objectName, type ObjectStep, type StoryObject } from "./objectRecord";

const EMPTY_STEP: ObjectStep = { note: "", color: null, event: null, holder: null };

/** True when a step says something: a note, a colour, an event or a holder. */
export function stepSays(s: ObjectStep): boolean {
  return s.note.trim() !== "" || s.color !== null || (s.event !== null && s.event !== "appears") || s.holder !== null;
}

/** The object with a card's step changed; a step left saying nothing is dropped. */
export function updateStep(o: StoryObject, uid: string, change: Partial<ObjectStep>): StoryObject {
  const next: ObjectStep = { ...EMPTY_STEP, ...o.steps[uid], ...change };
  if (next.event === "appears") next.event = null;
  const steps = { ...o.steps };
  if (stepSays(next)) steps[uid] = next;
  else delete steps[uid];
  return { ...o, steps };
}

const sameName = (a: string, b: string) => a.trim().toLowerCase() === b.trim().toLowerCase();

/** The object of that name, ignoring case and surrounding spaces. */
export function objectNamed(list: readonly StoryObject[], name: string): StoryObject | undefined {
  return list.find((o) => sameName(o.name, name));
}

/**
 * Tags (on) or untags (off) the object of a name on a card. Tagging a name no
 * object has makes the object first; a blank name changes nothing.
 */
export function setOnCard(list: readonly StoryObject[], uid: string, name: string, on: boolean, now: number = Date.now()): StoryObject[] {
  if (uid === "" || name.trim() === "") return [...list];
  const found = objectNamed(list, name);
  if (!on) {
    if (!found || !found.cardUids.includes(uid)) return [...list];
    return list.map((o) => (o === found ? { ...o, cardUids: o.cardUids.filter((u) => u !== uid) } : o));
  }
  if (!found) return [...list, { ...newObject(name, now), cardUids: [uid] }];
  if (found.cardUids.includes(uid)) return [...list];
  return list.map((o) => (o === found ? { ...o, cardUids: [...o.cardUids, uid] } : o));
}

// Bullets, dashes, numbers ("1.", "2)", "(3)") and brackets at a line's start.
const LIST_MARK = /^(?:[\s\-–—*•·+>]+|\(?\d+[.)\]:]?\s*|\[[ xX]?\]\s*|[([{]\s*)+/;

/** The names of a pasted list: one a line, list marks removed, blanks and repeats (ignoring case) left out. */
export function namesFromList(text: string, existing: readonly string[]): string[] {
  const seen = new Set(existing.map((n) => n.trim().toLowerCase()));
  const out: string[] = [];
  for (const line of text.split(/\r?\n/)) {
    const name = line
      .replace(LIST_MARK, "")
      .replace(/[)\]}]\s*$/, "")
      .trim();
    const key = name.toLowerCase();
    if (name === "" || seen.has(key)) continue;
    seen.add(key);
    out.push(name);
  }
  return out;
}

/** The list with a new object for every new name of a pasted list. */
export function addFromList(list: readonly StoryObject[], text: string, now: number = Date.now()): StoryObject[] {
  const names = namesFromList(
    text,
    list.map((o) => o.name),
  );
  return [...list, ...names.map((n, i) => newObject(n, now + i))];
}

/** The object with a card tagged on it (once). */
export function withCard(o: StoryObject, uid: string): StoryObject {
  return o.cardUids.includes(uid) ? o : { ...o, cardUids: [...o.cardUids, uid] };
}

/** What removing an object takes with it, for the confirmation. */
export function removalCounts(o: StoryObject): { facts: number; history: number; scenes: number } {
  return { facts: o.facts.length, history: o.history.length, scenes: o.cardUids.length };
}

/** The object's line for a card: its name, then the step's event and holder in brackets when it has them. */
export function objectLine(o: StoryObject, uid: string): string {
  const step = o.steps[uid];
  const parts: string[] = [];
  if (step?.event) parts.push(eventOf(step.event).label);
  if (step?.holder) parts.push(`with ${step.holder}`);
  return parts.length > 0 ? `${objectName(o)} (${parts.join(", ")})` : objectName(o);
}

/** The lines of every object tagged on a card, in list order; none for a card without a uid. */
export function objectLinesOf(list: readonly StoryObject[], uid: string | null | undefined): string[] {
  if (!uid) return [];
  return list.filter((o) => o.cardUids.includes(uid)).map((o) => objectLine(o, uid));
}
