// Live Reporting's evaluation of a 1,500-card, 250,000-word Novel board (the
// pattern checks, the prose against its plan, the arcs and continuity rows):
// cold, asked again over an unchanged board handed over anew, and after one
// paragraph of one card was edited.

import { bench, describe } from "vitest";
import { forgetNoteReadings } from "../../../../exchange";
import { buildUidIndex, cardDataList, type Board } from "../../../../planner/model";
import { BIG_BOARD, BIG_KNOWN } from "../../measured/model/testBigProse";
import { createLiveEvaluator, type LiveInputs } from ".";

const NO_CHAPTERS = { color: () => "", number: () => null };

function inputs(board: Board): LiveInputs {
  return {
    board,
    cards: () => cardDataList(board, () => undefined, NO_CHAPTERS),
    arcs: { storyQuestions: [], plantPayoffs: [], knowledgeItems: [] },
    uidIndex: buildUidIndex([board]),
    continuity: () => [],
    continuityOn: true,
    on: true,
    known: () => BIG_KNOWN,
    stacked: () => undefined,
  };
}

/** The board with one more sentence in the paragraph of slot 100's card. */
function edited(n: number): Board {
  const notes = (BIG_BOARD.notes as string[]).slice();
  notes[100] = notes[100]!.replace(/<\/p>$/, ` And then ${n} more.</p>`);
  return { ...BIG_BOARD, notes } as Board;
}

describe("Live Reporting over 250,000 words", () => {
  bench("cold: every note read", () => {
    forgetNoteReadings();
    createLiveEvaluator()(inputs({ ...BIG_BOARD } as Board));
  });

  const warm = createLiveEvaluator();
  warm(inputs(BIG_BOARD));
  bench("warm: the same board handed over anew", () => {
    warm(inputs({ ...BIG_BOARD } as Board));
  });

  const typing = createLiveEvaluator();
  typing(inputs(BIG_BOARD));
  let n = 0;
  bench("one paragraph of one card edited", () => {
    typing(inputs(edited(++n)));
  });
});
