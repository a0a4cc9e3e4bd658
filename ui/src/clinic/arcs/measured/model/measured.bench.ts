// The prose measurement over a 1,500-card, 250,000-word Novel board: worked
// out cold, asked again unchanged, and after one key typed in one card.

import { bench, describe } from "vitest";
import { forgetNoteReadings } from "../../../../exchange";
import { ProseMeasurer } from "./measure";
import { measuredCards } from "./readingList";
import { BIG_BOARD, BIG_KNOWN, typedInto } from "./testBigProse";

const cards = measuredCards(BIG_BOARD);

describe("measured speed and demand over 250,000 words", () => {
  bench("cold: every note read", () => {
    forgetNoteReadings();
    new ProseMeasurer().measure(measuredCards(BIG_BOARD), BIG_KNOWN);
  });

  const warm = new ProseMeasurer();
  warm.measure(cards, BIG_KNOWN);
  bench("warm: the same notes in a new reading list", () => {
    warm.measure(measuredCards(BIG_BOARD), BIG_KNOWN);
  });

  const typing = new ProseMeasurer();
  typing.measure(cards, BIG_KNOWN);
  let keys = 0;
  bench("after one key in one card", () => {
    typing.measure(typedInto(cards, 700, ++keys), BIG_KNOWN);
  });
});
