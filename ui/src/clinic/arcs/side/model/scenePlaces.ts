// The scenes an arc can be pinned to on the active board, as the panels'
// choosers offer them, and the words an arc's start and end are shown with.

import { isSceneCard, slotCount, type Board } from "../../../../planner/model";
import type { Place } from "../../model";

/** Most entries a scene chooser lists. */
export const MAX_SCENE_CHOICES = 2000;

/** The chooser value of a place: "4" for a slot's card, "4.1" for a stacked one. */
export function placeValue(p: Place): string {
  return p.stack === null ? String(p.slot) : `${p.slot}.${p.stack}`;
}

/** The place of a chooser value, or null for the empty choice. */
export function placeOfValue(v: string): Place | null {
  const m = /^(\d+)(?:\.(\d+))?$/.exec(v);
  return m ? { slot: Number(m[1]), stack: m[2] === undefined ? null : Number(m[2]) } : null;
}

/** One entry of a scene chooser. */
export interface SceneChoice {
  value: string;
  label: string;
  place: Place;
  uid: string | null;
  /** The board of a scene on another board; absent for the active board's. */
  board?: { id: string; name: string };
}

/** How places are named: a board label ("01b") and a title, each may be missing. */
export interface PlaceNames {
  label(slot: number, stack: number | null): string;
  title(slot: number, stack: number | null): string | null;
}

const text = (v: unknown): string | null => (typeof v === "string" && v.trim() !== "" ? v.trim() : null);

/** Board labels and titles read straight from a board. */
export function boardPlaceNames(board: Board, label: (slot: number, stack?: number | null) => string): PlaceNames {
  return {
    label: (slot, stack) => label(slot, stack),
    title: (slot, stack) =>
      stack === null ? text(board.titles?.[slot]) : text((board.stackTitles as unknown[][] | undefined)?.[slot]?.[stack]),
  };
}

/** The uid of the card at a place, or null. */
export function uidAt(board: Board, p: Place): string | null {
  const v = p.stack === null ? board.slotUids?.[p.slot] : board.stackUids?.[p.slot]?.[p.stack];
  return typeof v === "string" && v !== "" ? v : null;
}

/**
 * Every slot that holds a card, each followed by its stack cards; `skip`
 * leaves places out, `keep` is always offered. At most `MAX_SCENE_CHOICES`.
 */
export function sceneChoices(
  board: Board,
  names: PlaceNames,
  skip: (p: Place) => boolean = () => false,
  keep?: Place | null,
): SceneChoice[] {
  const out: SceneChoice[] = [];
  const add = (p: Place, label: string) => {
    if (out.length >= MAX_SCENE_CHOICES) return;
    if (skip(p) && !(keep && keep.slot === p.slot && keep.stack === p.stack)) return;
    out.push({ value: placeValue(p), label, place: p, uid: uidAt(board, p) });
  };
  const n = slotCount(board);
  for (let slot = 0; slot < n && out.length < MAX_SCENE_CHOICES; slot++) {
    if (board.slotIds[slot] === null || board.slotIds[slot] === undefined) continue;
    const label = names.label(slot, null);
    const title = names.title(slot, null);
    add({ slot, stack: null }, title ? `${label} · ${title}` : `Scene ${label}`);
    const stack = board.slotStacks?.[slot] ?? [];
    stack.forEach((kind, i) => {
      if (kind === null || kind === undefined) return;
      const t = names.title(slot, i);
      add({ slot, stack: i }, t ? `↳ ${t}` : `↳ Stack ${i + 2}`);
    });
  }
  if (keep && !out.some((c) => c.place.slot === keep.slot && c.place.stack === keep.stack)) {
    out.push({ value: placeValue(keep), label: `Scene ${names.label(keep.slot, keep.stack)}`, place: keep, uid: uidAt(board, keep) });
  }
  return out;
}

/** True when a place holds a scene card (what the path view shows an excerpt of). */
export function isScenePlace(board: Board, p: Place): boolean {
  return isSceneCard(p.stack === null ? board.slotIds[p.slot] : board.slotStacks?.[p.slot]?.[p.stack]);
}
