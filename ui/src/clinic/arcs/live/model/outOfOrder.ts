// The arcs whose steps read out of order in the Chapters view, named the way
// the writer wrote them, and the banner that tells when one newly joins them.

import type { ArcItem } from "../../../../planner/model";
import { ARC_KIND_META, ARC_LIST_KEY, isArcEntry, type ArcKind, type ArcLists } from "../../model";

export interface OutOfOrderArc {
  kind: ArcKind;
  id: string;
  name: string;
  warning: string;
}

const KINDS: readonly ArcKind[] = ["sq", "pp", "kn"];

/** A question by its text, a plant or knowledge item by its name; the kind's untitled word when blank. */
export function arcDisplayName(kind: ArcKind, item: ArcItem): string {
  const raw = kind === "sq" ? (item.text ?? item.name) : (item.name ?? item.text);
  const name = typeof raw === "string" ? raw.trim() : "";
  return name || ARC_KIND_META[kind].untitled;
}

/** Every arc with an order problem, questions first, then plants, then knowledge; none without a reading order. */
export function outOfOrderArcs(lists: ArcLists, check: ((kind: ArcKind, arc: ArcItem) => string | null) | null): OutOfOrderArc[] {
  if (!check) return [];
  const out: OutOfOrderArc[] = [];
  for (const kind of KINDS) {
    for (const item of lists[ARC_LIST_KEY[kind]] ?? []) {
      if (!isArcEntry(item)) continue;
      const warning = check(kind, item);
      if (warning !== null) out.push({ kind, id: item.id, name: arcDisplayName(kind, item), warning });
    }
  }
  return out;
}

const arcKey = (a: OutOfOrderArc): string => `${a.kind}:${a.id}`;

/** The banner's memory: the board it watched and the arcs it last saw out of order there. */
export interface BannerWatch {
  boardId: string | null;
  seen: ReadonlySet<string>;
  /** The arc the banner shows, and how many others joined with it. */
  shown: { arc: OutOfOrderArc; more: number } | null;
}

export const NO_WATCH: BannerWatch = { boardId: null, seen: new Set(), shown: null };

/**
 * The banner after the arcs out of order were read again. Only the Chapters
 * view watches; another board, or leaving the view, forgets without showing.
 */
export function watchOutOfOrder(watch: BannerWatch, boardId: string, chaptersView: boolean, arcs: readonly OutOfOrderArc[]): BannerWatch {
  if (!chaptersView) return watch === NO_WATCH ? watch : NO_WATCH;
  const now = new Set(arcs.map(arcKey));
  if (watch.boardId !== boardId) return { boardId, seen: now, shown: null };
  const joined = arcs.filter((a) => !watch.seen.has(arcKey(a)));
  let shown = watch.shown;
  if (joined.length > 0) shown = { arc: joined[0]!, more: joined.length - 1 };
  else if (shown && !now.has(arcKey(shown.arc))) shown = null;
  else if (shown) shown = { ...shown, arc: arcs.find((a) => arcKey(a) === arcKey(shown!.arc)) ?? shown.arc };
  return { boardId, seen: now, shown };
}

/** The banner's sentence after "Out of order.". */
export function bannerText(arc: OutOfOrderArc, more: number): string {
  const name = arc.name.length > 60 ? `${arc.name.slice(0, 60)}…` : arc.name;
  const tail = more === 0 ? "" : more === 1 ? ", and 1 more arc is out of order" : `, and ${more} more arcs are out of order`;
  // The warning is a sentence of its own; its full stop moves to the end of the whole.
  return `\u201c${name}\u201d: ${arc.warning.replace(/\.+$/, "")}${tail}.`;
}
