// The plot threads that touch a location's scenes: every question, plant and
// knowledge item on one of its cards, with the card's role in it.

import type { ArcItem, ArcKind, ArcLists } from "../../../planner/model";
import { ARC_KIND_META, arcDisplayName } from "../../../clinic/arcs/model";
import { cardRoleIn } from "../../../clinic/arcs/oncard/model";
import type { PlaceScene } from "./placeScenes";

export interface PlaceThread {
  kind: ArcKind;
  id: string;
  name: string;
  badge: string;
  colour: string;
  /** The roles its cards here play, in story order, once each: "Planted · Paid Off". */
  role: string;
}

/** The kinds in the order they are listed, with their badges. */
export const THREAD_BADGES: readonly { kind: ArcKind; list: keyof ArcLists; badge: string; colour: string }[] = [
  { kind: "pp", list: "plantPayoffs", badge: "Plant", colour: "#0d736a" },
  { kind: "sq", list: "storyQuestions", badge: "Question", colour: "#365690" },
  { kind: "kn", list: "knowledgeItems", badge: "Knowledge", colour: "#8a5a24" },
];

/** Each thread on one of `scenes` (linked to the card, by uid or else by slot), listed by kind, then in list order. */
export function placeThreads(lists: ArcLists, scenes: readonly PlaceScene[]): PlaceThread[] {
  const out: PlaceThread[] = [];
  for (const k of THREAD_BADGES) {
    const items: readonly ArcItem[] = Array.isArray(lists[k.list]) ? lists[k.list] : [];
    for (const arc of items) {
      if (typeof arc.id !== "string") continue;
      const roles: string[] = [];
      for (const s of scenes) {
        const role = cardRoleIn(k.kind, arc, {
          slot: s.slot,
          stack: s.stack,
          uid: s.uid,
          title: s.title,
          pov: null,
          chars: s.chars,
          location: null,
        });
        if (role === null) continue;
        const word = ARC_KIND_META[k.kind].roleWords[role];
        if (!roles.includes(word)) roles.push(word);
      }
      if (roles.length > 0)
        out.push({
          kind: k.kind,
          id: arc.id,
          name: arcDisplayName(k.kind, arc),
          badge: k.badge,
          colour: k.colour,
          role: roles.join(" · "),
        });
    }
  }
  return out;
}
