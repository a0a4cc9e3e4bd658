// @vitest-environment jsdom
// The story days and every continuity check over a 1,500-card board (300
// slots of five cards in 12 chapters and 5 tracks, a third of them screenplay
// scenes with headings, dated scenes, casts and zones), worked out whole, and
// again after one key typed in one card's prose.

import { bench, describe } from "vitest";
import { chapterCardSequence, inferStoryDays } from "../../storydays/model";
import { createContinuityMemo, type ContinuityInputs } from "./continuityMemo";
import { BIG_BOARD as board, BIG_RECORDS as records, BIG_STORY_DAYS as storyDays, BIG_ZONES as zones, typedInto } from "./testBigStory";

const inputs: ContinuityInputs = { board, storyDays, zones, records, notes: [] };

describe("continuity over 1,500 cards", () => {
  bench("the story days alone", () => {
    inferStoryDays(chapterCardSequence(board, storyDays), storyDays);
  });

  bench("the story days and every check, worked out whole", () => {
    createContinuityMemo()(inputs);
  });

  const memo = createContinuityMemo();
  memo(inputs);
  let keys = 0;
  const typed = (slot: number) => typedInto(board, slot, ++keys);
  bench("after one key in a scene's prose", () => {
    memo({ ...inputs, board: typed(1) });
  });
  bench("after one key in a screenplay scene's prose", () => {
    memo({ ...inputs, board: typed(3) });
  });
});
