// The story days of the active board, worked out again only when what they
// are read from changes. A key typed in a card's prose gives a new notes
// list; the sequence is read again (headings are remembered per note text)
// and, when it holds the same cards and values, everything after it is kept.

import { TIME_CRAFT, type Board } from "../../../../planner/model";
import { chapterCardSequence, sameSequence, type SequenceCard } from "./cardSequence";
import { sceneHeadingOf } from "./sceneHeadings";
import { inferStoryDays, type InferredDays } from "./inferStoryDays";
import type { StoryDays } from "./storyDayEntries";

/** The board fields the card sequence reads. */
const SEQUENCE_FIELDS = [
  "slotIds",
  "slotStacks",
  "slotUids",
  "stackUids",
  "notes",
  "stackNotes",
  "titles",
  "stackTitles",
  "sceneChars",
  "stackChars",
  "slotLocations",
  "stackLocations",
  "slotModes",
  "stackModes",
  "slotDateValues",
  "stackDateValues",
  "slotChapterTags",
  "stackChapterTags",
  "stackChapterExclude",
  "chapterOrder",
  "chapterSlotOrder",
  "chapterBeatOrder",
] as const;

const NOTES = SEQUENCE_FIELDS.indexOf("notes");
const STACK_NOTES = SEQUENCE_FIELDS.indexOf("stackNotes");

const headingOf = (note: unknown): string | null => (typeof note === "string" ? sceneHeadingOf(note) : null);
const listAt = (v: unknown, i: number): unknown[] => {
  const list: unknown = Array.isArray(v) ? v[i] : undefined;
  return Array.isArray(list) ? list : [];
};

/**
 * True when the only change is prose that leaves every heading and Time Craft
 * card as it was: the notes that changed are compared, not the whole board.
 */
function onlyProseChanged(board: Board, before: readonly unknown[], now: readonly unknown[]): boolean {
  if (now.some((v, i) => i !== NOTES && i !== STACK_NOTES && v !== before[i])) return false;
  const oldNotes = Array.isArray(before[NOTES]) ? (before[NOTES] as unknown[]) : [];
  const newNotes = Array.isArray(now[NOTES]) ? (now[NOTES] as unknown[]) : [];
  if (oldNotes.length !== newNotes.length) return false;
  for (let i = 0; i < newNotes.length; i++) {
    if (newNotes[i] === oldNotes[i]) continue;
    if (board.slotIds[i] === TIME_CRAFT || headingOf(newNotes[i]) !== headingOf(oldNotes[i])) return false;
  }
  const oldStacks = Array.isArray(before[STACK_NOTES]) ? (before[STACK_NOTES] as unknown[]) : [];
  const newStacks = Array.isArray(now[STACK_NOTES]) ? (now[STACK_NOTES] as unknown[]) : [];
  if (oldStacks.length !== newStacks.length) return false;
  for (let i = 0; i < newStacks.length; i++) {
    if (newStacks[i] === oldStacks[i]) continue;
    const a = listAt(oldStacks, i);
    const b = listAt(newStacks, i);
    const kinds = listAt(board.slotStacks, i);
    if (a.length !== b.length) return false;
    for (let j = 0; j < b.length; j++) {
      if (b[j] !== a[j] && (kinds[j] === TIME_CRAFT || headingOf(b[j]) !== headingOf(a[j]))) return false;
    }
  }
  return true;
}

/** The sequence and the inferred days; the same objects for as long as they hold. */
export interface StoryDaysState {
  sequence: readonly SequenceCard[];
  inferred: InferredDays;
}

/** A memo of one board's story days: call it with the board and the entries after every change. */
export function createStoryDaysMemo(): (board: Board, storyDays: StoryDays) => StoryDaysState {
  let inputs: unknown[] | null = null;
  let entries: StoryDays | null = null;
  let state: StoryDaysState | null = null;
  return (board, storyDays) => {
    const now = SEQUENCE_FIELDS.map((f) => board[f]);
    if (state && inputs !== null && entries === storyDays && onlyProseChanged(board, inputs, now)) {
      inputs = now;
      return state;
    }
    let sequence: readonly SequenceCard[] = chapterCardSequence(board, storyDays);
    if (state && sameSequence(state.sequence, sequence)) {
      sequence = state.sequence;
      if (entries === storyDays) {
        inputs = now;
        return state;
      }
    }
    inputs = now;
    entries = storyDays;
    state = { sequence, inferred: inferStoryDays(sequence, storyDays) };
    return state;
  };
}
