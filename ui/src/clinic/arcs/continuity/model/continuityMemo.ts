// Everything the Continuity panel shows, worked out again only from the part
// of the project that changed: a key typed in a card's prose reads the card
// sequence again and, finding it the same, keeps every check's result.

import type { Board, StickyNote } from "../../../../planner/model";
import { createStoryDaysMemo, type InferredDays, type SequenceCard, type StoryDays } from "../../storydays/model";
import type { AgeRecords } from "./ages";
import { checkedCards, sceneLabels, type CheckedCard, type LabelOf, type ZoneInfo } from "./checkedCards";
import { continuityWarnings } from "./continuityWarnings";
import { dayGroups, type DayGroup } from "./dayGroups";
import { continuityNeeds, type ContinuityNeed } from "./needs";
import { warningRows, type WarningRow } from "./panelData";
import { toCheckItems, type ToCheckItem } from "./toCheck";
import type { ContinuityWarning } from "./warnings";

export interface ContinuityInputs {
  board: Board;
  storyDays: StoryDays;
  /** The Story Timeline's zones by id, with their rank in its order. */
  zones: ReadonlyMap<string, ZoneInfo>;
  records: AgeRecords;
  /** The project's quick notes. */
  notes: readonly StickyNote[];
}

export interface ContinuityState {
  cards: readonly CheckedCard[];
  inferred: InferredDays;
  warnings: readonly ContinuityWarning[];
  rows: readonly WarningRow[];
  needs: readonly ContinuityNeed[];
  dayGroups: readonly DayGroup[];
  toCheck: readonly ToCheckItem[];
}

/** Remembers the last result of a function; the same arguments (by identity) give it again. */
function lastOf<A extends readonly unknown[], R>(fn: (...args: A) => R): (...args: A) => R {
  const memo = memoOn(
    (args: A) => args,
    (args) => fn(...args),
  );
  return (...args) => memo(args);
}

/** Remembers the last result of a function, worked out again only when one of the inputs `deps` picks changes. */
function memoOn<I, R>(deps: (input: I) => readonly unknown[], fn: (input: I) => R): (input: I) => R {
  let last: readonly unknown[] | null = null;
  let result: R;
  return (input) => {
    const next = deps(input);
    if (last === null || next.length !== last.length || next.some((v, i) => v !== (last as readonly unknown[])[i])) {
      result = fn(input);
      last = next;
    }
    return result;
  };
}

const sameItems = (a: readonly ToCheckItem[], b: readonly ToCheckItem[]): boolean =>
  a.length === b.length &&
  a.every((x, i) => {
    const y = b[i];
    return x.key === y.key && x.text === y.text && x.done === y.done && x.where === y.where;
  });

/** A memo of the Continuity panel's data for the active board. */
export function createContinuityMemo(): (inputs: ContinuityInputs) => ContinuityState {
  const storyDays = createStoryDaysMemo();
  // Labels and tracks follow the slots and the track titles only.
  const labels = memoOn(
    (b: Board) => [b.slotIds, b.slotStacks, b.chapterTitles],
    (b) => sceneLabels(b),
  );
  type CardInputs = { board: Board; sequence: readonly SequenceCard[]; labelOf: LabelOf; zones: ReadonlyMap<string, ZoneInfo> };
  const cardsOf = memoOn(
    ({ board, sequence, labelOf, zones }: CardInputs) => [sequence, labelOf, board.slotDates, board.stackDates, zones],
    ({ board, sequence, labelOf, zones }) => checkedCards(board, sequence, zones, labelOf),
  );
  const warningsOf = lastOf(continuityWarnings);
  const needsOf = lastOf(continuityNeeds);
  const groupsOf = lastOf(dayGroups);
  const rowsOf = lastOf(warningRows);
  let toCheck: readonly ToCheckItem[] = [];
  return ({ board, storyDays: entries, zones, records, notes }) => {
    const { sequence, inferred } = storyDays(board, entries);
    const labelOf = labels(board);
    const cards = cardsOf({ board, sequence, labelOf, zones });
    const warnings = warningsOf(cards, inferred, records);
    const next = toCheckItems(board, notes, labelOf);
    if (!sameItems(next, toCheck)) toCheck = next;
    return {
      cards,
      inferred,
      warnings,
      rows: rowsOf(warnings, cards),
      needs: needsOf(cards, inferred, warnings, records),
      dayGroups: groupsOf(cards, inferred),
      toCheck,
    };
  };
}
