// The plan context the planner builds on every change of a 250,000-word
// project: its books read from the boards, then the plan and its lists.

import { bench, describe } from "vitest";
import { newBoard, type Board } from "../../planner/model";
import { buildPlanContext, sanitiseSchedule } from "../model";
import { projectFeed } from "./projectFeed";

const SLOTS = 1500;
const WORDS_PER_SLOT = Math.ceil(250_000 / SLOTS);

function bigBoard(): Board {
  const b = newBoard("Long", SLOTS, () => "plan-bench");
  return {
    ...b,
    slotIds: b.slotIds.map(() => -1),
    slotUids: b.slotIds.map((_, i) => `u${i}`),
    titles: b.slotIds.map((_, i) => `Scene ${i + 1}`),
    notes: b.slotIds.map((_, i) => `<p>${"the tide came in over the harbour wall ".repeat(WORDS_PER_SLOT / 8)}${i}</p>`),
    statuses: b.slotIds.map((_, i) => (i % 5 === 0 ? "draft1+done" : "draft1")),
    slotWordCounts: b.slotIds.map(() => 2000),
    targetWordCount: 300000,
    targetDeadline: "2027-06-01",
    wordHistory: Object.fromEntries(
      Array.from({ length: 120 }, (_, i) => [new Date(Date.UTC(2025, 8, 1 + i)).toISOString().slice(0, 10), 1000 * i]),
    ),
  };
}

const board = bigBoard();
const schedule = sanitiseSchedule({
  week: { hours: [1, 2, 2, 2, 2, 2, 1] },
  ownEstimate: 500,
  showPlanOnCards: true,
  projects: { ns: { name: "Long", books: [{ id: "ns:" + board.id, deadline: "2027-06-01" }] } },
  jobs: Array.from({ length: 40 }, (_, i) => ({
    id: `j${i}`,
    projectId: "ns",
    title: `Revise ${i}`,
    date: "2026-01-10",
    cardUid: `u${i}`,
  })),
});
const now = new Date(2026, 0, 5, 10).getTime();

describe("plan context of a 250,000-word project", () => {
  bench("books from the boards, then the plan context", () => {
    const feed = projectFeed("ns", "Long", "/long.qlmr", [board], schedule);
    buildPlanContext({
      schedule,
      now,
      open: { id: "ns", summary: feed.summary, activeBoardId: board.id, cards: feed.planCards, activeSecByDay: null },
    });
  });
});
