// What the Timeline tab works out over a 1,500-card board (300 slots of five
// dated cards in 8 zones), as it does again after every edit of the board.

import { bench, describe } from "vitest";
import type { Board } from "../../../planner/model";
import { storyBoard, type TestCard, type TestSlot } from "../../../clinic/arcs/storydays/model/testStory";
import { timelineRows } from "./timelineRows";
import type { StoryZone } from "./storyZones";

const SLOTS = 300;
const card = (n: number): TestCard => ({
  title: `Scene ${n}`,
  date: n % 3 === 0 ? undefined : `2024-${String(1 + (n % 12)).padStart(2, "0")}-${String(1 + (n % 28)).padStart(2, "0")}`,
});
const slots: TestSlot[] = Array.from({ length: SLOTS }, (_, i) => ({
  ...card(i * 5),
  chapter: `Ch ${1 + Math.floor(i / 25)}`,
  track: i % 60 === 0 ? `Track ${i / 60 + 1}` : undefined,
  stack: Array.from({ length: 4 }, (_, j) => card(i * 5 + j + 1)),
}));
const zones: StoryZone[] = Array.from({ length: 8 }, (_, k) => ({
  id: `zone-${k}`,
  name: `Zone ${k}`,
  color: "#e7e1b1",
  sortKey: (k + 1) * 10,
}));
const board: Board = storyBoard(slots, { slotDates: slots.map((_, i) => zones[Math.floor(i / 40)]?.id ?? null) });
const dayOf = (slot: number) => ({ day: 1 + (slot % 30), text: `Day ${1 + (slot % 30)}` });

describe("the timeline over 1,500 cards", () => {
  bench("its rows, oldest first", () => {
    timelineRows(board, zones, false, dayOf);
  });
  bench("its rows, newest first", () => {
    timelineRows(board, zones, true, dayOf);
  });
});
