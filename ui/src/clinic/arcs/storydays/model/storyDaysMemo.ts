// The story days of the active board, worked out again only when what they
// are read from changes. A key typed in a card's prose gives a new notes
// list; the sequence is read again (headings are remembered per note text)
// and, when it holds the same cards and values, everything after it is kept.

import type { Board } from "../../../../planner/model";
import { chapterCardSequence, sameSequence, type SequenceCard } from "./cardSequence";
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
    const fieldsSame = inputs !== null && now.every((v, i) => v === (inputs as unknown[])[i]);
    if (state && fieldsSame && entries === storyDays) return state;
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
