// @vitest-environment jsdom
// One key typed in one card's prose on a 1,500-card board, through the page's
// stores as the page meets it: the session tells the story days and the
// checks, and the cards read their marks and the manuscript its day labels.

import { bench, describe } from "vitest";
import type { Board } from "../../../../planner/model";
import { StoryDaysStore } from "../../storydays";
import { BIG_BOARD, BIG_RECORDS, BIG_STORY_DAYS, BIG_ZONE_LIST, typedInto } from "../model/testBigStory";
import { ContinuityService, type ContinuitySession } from "./continuityService";

const listeners = new Set<() => void>();
let state = { ready: true, boards: [BIG_BOARD] as readonly Board[], activeBoardId: BIG_BOARD.id, activeBoard: BIG_BOARD as Board | null };
const session: ContinuitySession = {
  getState: () => state,
  subscribe: (l) => {
    listeners.add(l);
    return () => void listeners.delete(l);
  },
};
const days = new StoryDaysStore(session);
days.follow();
days.owner().receive({ storyDays: BIG_STORY_DAYS }, { namespace: "ns", path: null, activeBoardId: BIG_BOARD.id, record: {} });
const service = new ContinuityService(
  session,
  days,
  { records: () => BIG_RECORDS, subscribe: () => () => {} },
  { get: () => BIG_ZONE_LIST, subscribe: () => () => {} },
);
service.follow();
service.cardMarks();

let keys = 0;
function type(slot: number): void {
  const board = typedInto(BIG_BOARD, slot, ++keys);
  state = { ...state, boards: [board], activeBoard: board };
  for (const l of [...listeners]) l();
  service.cardMarks();
  days.dayLabelOf();
}

describe("continuity through the page's stores, 1,500 cards", () => {
  bench("after one key in a scene's prose", () => type(1));
  bench("after one key in a screenplay scene's prose", () => type(3));
});
