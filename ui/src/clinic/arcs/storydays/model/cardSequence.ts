// The cards of a board in Chapters-view order, as the story days and the
// continuity checks read them. Time Craft cards are not in the sequence; they
// mark what follows as after a flashback or a flash forward, across chapter
// ends, until the next Time Craft card.

import { TIME_CRAFT, chapterIndexOf, chapterNames, chapterSequence, isSceneCard, placeKey, type Board } from "../../../../planner/model";
import { parseTimeCraft } from "../../../../planner/specialcards/model";
import { sceneHeadingOf } from "./sceneHeadings";
import { cardDate, datePart } from "./storyDates";
import type { StoryDays } from "./storyDayEntries";

/** One card of the sequence. */
export interface SequenceCard {
  uid: string;
  slot: number;
  /** The stacked card's position, or null for the slot's own card. */
  stack: number | null;
  /** Its own date, else (stacked) the date part of its slot card's; null when neither is a real day. */
  date: string | null;
  /** The first screenplay scene heading of its writing. */
  heading: string | null;
  afterFlashback: boolean;
  afterFlashForward: boolean;
  /** The slot card's uid, for a stacked card. */
  parent: string | null;
  title: string;
  characters: readonly string[];
  location: string | null;
}

const FLASHBACK_TYPES: ReadonlySet<string> = new Set(["Flashback", "Retrospective Framing"]);
const NO_NAMES: readonly string[] = [];

const at = (list: unknown, i: number): unknown => (Array.isArray(list) ? list[i] : undefined);
const inStack = (list: unknown, slot: number, j: number): unknown => at(at(list, slot), j);
const text = (v: unknown): string | null => (typeof v === "string" && v !== "" ? v : null);
const names = (v: unknown): readonly string[] => (Array.isArray(v) ? v.filter((x): x is string => typeof x === "string") : NO_NAMES);

/** The card sequence of a board; `headingOf` reads a note's first scene heading (remembered per note text). */
export function chapterCardSequence(
  board: Board,
  storyDays: StoryDays,
  headingOf: (note: string) => string | null = sceneHeadingOf,
): SequenceCard[] {
  const index = chapterIndexOf(board);
  const out: SequenceCard[] = [];
  const seen = new Set<string>();
  const slotFlags = new Map<number, { flashback: boolean; flashForward: boolean }>();
  let afterFlashback = false;
  let afterFlashForward = false;
  for (const chapter of chapterNames(board)) {
    for (const { slot, stack } of chapterSequence(index, chapter)) {
      const key = placeKey(slot, stack);
      if (seen.has(key)) continue;
      seen.add(key);
      const own = stack === null;
      const kind = own ? board.slotIds[slot] : inStack(board.slotStacks, slot, stack);
      const note = own ? at(board.notes, slot) : inStack(board.stackNotes, slot, stack);
      if (kind === TIME_CRAFT) {
        const type = typeof note === "string" ? parseTimeCraft(note).type : "";
        afterFlashback = FLASHBACK_TYPES.has(type);
        afterFlashForward = type === "Flash Forward";
        continue;
      }
      const uid = text(own ? at(board.slotUids, slot) : inStack(board.stackUids, slot, stack));
      const mode = own ? at(board.slotModes, slot) : inStack(board.stackModes, slot, stack);
      if (typeof kind !== "number" || !isSceneCard(kind) || uid === null || mode === "research") continue;
      const slotDate = cardDate(at(board.slotDateValues, slot));
      let fb: boolean;
      let ff: boolean;
      if (own) {
        const entry = storyDays[uid];
        const flashback = entry?.flashback ?? (afterFlashback && entry?.flashForward !== true);
        const flashForward = !flashback && (entry?.flashForward ?? afterFlashForward);
        slotFlags.set(slot, { flashback, flashForward });
        fb = afterFlashback;
        ff = afterFlashForward;
      } else {
        const flags = slotFlags.get(slot);
        fb = afterFlashback || flags?.flashback === true;
        ff = !fb && (afterFlashForward || flags?.flashForward === true);
      }
      const ownDate = cardDate(own ? slotDate : inStack(board.stackDateValues, slot, stack));
      out.push({
        uid,
        slot,
        stack,
        date: ownDate ?? (own ? null : datePart(slotDate)),
        heading: typeof note === "string" ? headingOf(note) : null,
        afterFlashback: fb,
        afterFlashForward: ff,
        parent: own ? null : text(at(board.slotUids, slot)),
        title: (text(own ? at(board.titles, slot) : inStack(board.stackTitles, slot, stack)) ?? "").trim(),
        characters: names(own ? at(board.sceneChars, slot) : inStack(board.stackChars, slot, stack)),
        location: text(own ? at(board.slotLocations, slot) : inStack(board.stackLocations, slot, stack)),
      });
    }
  }
  return out;
}

/** True when two sequences hold the same cards with the same values, in the same order. */
export function sameSequence(a: readonly SequenceCard[], b: readonly SequenceCard[]): boolean {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) {
    const x = a[i];
    const y = b[i];
    if (
      x.uid !== y.uid ||
      x.slot !== y.slot ||
      x.stack !== y.stack ||
      x.date !== y.date ||
      x.heading !== y.heading ||
      x.afterFlashback !== y.afterFlashback ||
      x.afterFlashForward !== y.afterFlashForward ||
      x.parent !== y.parent ||
      x.title !== y.title ||
      x.location !== y.location ||
      x.characters.length !== y.characters.length ||
      x.characters.some((c, k) => c !== y.characters[k])
    )
      return false;
  }
  return true;
}
