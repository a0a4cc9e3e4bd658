// Which texts mention an object: its name and other names, each without a
// leading article, at least three characters long, found as whole words in
// any case. Names are escaped before they join a pattern, so a name such as
// "Key (old)" or "A+" is matched as written and never breaks the search.

import { wholeWordPattern } from "../../../kit/wordPattern";
import type { Board } from "../../model";
import { scanCards } from "../../toolbar";
import type { MentionFinding } from "../../../mentions";
import type { StoryObject } from "./objectRecord";

const ARTICLE = /^(?:the|a|an)\s+/i;
const MIN_LENGTH = 3;

/** The names an object is searched by. */
export function mentionNames(o: Pick<StoryObject, "name" | "aka">): string[] {
  const out: string[] = [];
  for (const n of [o.name, ...o.aka]) {
    const name = n.trim().replace(ARTICLE, "").trim();
    if (name.length >= MIN_LENGTH && !out.some((x) => x.toLowerCase() === name.toLowerCase())) out.push(name);
  }
  return out;
}

/** The whole-word test of any of an object's names, in any case; null when it has none to search by. */
export function mentionPattern(o: Pick<StoryObject, "name" | "aka">): RegExp | null {
  // Longest first inside the pattern, so a longer name wins over a shorter one it starts with.
  return wholeWordPattern(mentionNames(o), "i");
}

/** True when the text mentions the object. */
export function mentions(text: string, o: Pick<StoryObject, "name" | "aka">): boolean {
  return mentionPattern(o)?.test(text) ?? false;
}

/** A card the scan found an object on. */
export interface ObjectMatch {
  slotIdx: number;
  stackIdx: number | null;
  uid: string;
}

/** Every object mentioned on scene cards of the board it is not tagged on; most matches first, then by name. */
export function scanObjectMentions(board: Board, list: readonly StoryObject[]): MentionFinding<ObjectMatch>[] {
  const cards = scanCards(board, true).filter((c): c is typeof c & { uid: string } => c.uid !== null);
  const out: MentionFinding<ObjectMatch>[] = [];
  for (const o of list) {
    const pattern = mentionPattern(o);
    if (!pattern) continue;
    const tagged = new Set(o.cardUids);
    const matches = cards
      .filter((c) => !tagged.has(c.uid) && pattern.test(c.text))
      .map((c) => ({ slotIdx: c.slot, stackIdx: c.stack, uid: c.uid }));
    if (matches.length > 0) out.push({ id: o.id, name: o.name.trim(), matches });
  }
  return out.sort((a, b) => b.matches.length - a.matches.length || a.name.localeCompare(b.name));
}

/** The list with every chosen finding's cards tagged on its object. */
export function applyMentions(list: readonly StoryObject[], chosen: readonly MentionFinding<ObjectMatch>[]): StoryObject[] {
  const byId = new Map(chosen.map((f) => [f.id, f]));
  return list.map((o) => {
    const f = byId.get(o.id);
    if (!f) return o;
    const add = f.matches.map((m) => m.uid).filter((u, i, all) => !o.cardUids.includes(u) && all.indexOf(u) === i);
    return add.length > 0 ? { ...o, cardUids: [...o.cardUids, ...add] } : o;
  });
}
