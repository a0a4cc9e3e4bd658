// The story steps of a 1,500-card board (300 slots of five cards, with
// casts, prose and Speed, Demand and Tension), by chapter and card by card,
// again after one key typed in one card's prose, and the band's state for
// two chosen characters.

import { bench, describe } from "vitest";
import { boardStoryTimeline } from "./boardTimeline";
import { bandGeometry, bandSteps } from "./bandState";
import { bandLines } from "./bandLines";
import { stepBoard, type TestCard, type TestSlot } from "./testBoard";

const SLOTS = 300;
const STACK = 4;
const CAST = Array.from({ length: 40 }, (_, i) => `Person ${i}`);
const prose = (n: number) =>
  `<p>${"The rain kept on over the harbour lanterns while she waited. ".repeat(20)}${n}</p><p>Then the bell.</p>`;
const card = (n: number): TestCard => ({
  title: `Scene ${n}`,
  chars: [CAST[n % 40], CAST[(n * 7) % 40], CAST[(n * 3) % 40]],
  note: prose(n),
});

const slots = (chapters: boolean): TestSlot[] =>
  Array.from({ length: SLOTS }, (_, i) => ({
    ...card(i * 5),
    chapter: chapters ? `Ch ${1 + Math.floor(i / 25)}` : undefined,
    track: i % 60 === 0 ? `Track ${i / 60 + 1}` : undefined,
    swt: { t: 1 + (i % 5), s: "Static" },
    stack: Array.from({ length: STACK }, (_, j) => card(i * 5 + j + 1)),
  }));
const byChapter = stepBoard(slots(true));
const byCard = stepBoard(slots(false));
const timeline = boardStoryTimeline(byCard);
const who = [CAST[1], CAST[7]];

describe("story steps over 1,500 cards", () => {
  bench("the chapter timeline", () => {
    boardStoryTimeline(byChapter);
  });
  let fresh = 0;
  bench("the timeline card by card, every card's prose new", () => {
    const mark = `<!--${fresh++}-->`;
    boardStoryTimeline({ ...byCard, notes: (byCard.notes ?? []).map((n) => `${n}${mark}`) });
  });
  let typed = 0;
  bench("the timeline card by card after one key in one card's prose", () => {
    const notes = [...(byCard.notes ?? [])];
    notes[150] = `${notes[150]}${typed++}`;
    boardStoryTimeline({ ...byCard, notes });
  });
  bench("the band's state for two characters over 1,500 steps", () => {
    const b = bandSteps(timeline, who, false);
    bandGeometry(timeline, b.shown);
    bandLines(timeline, who, b.together, b.shown);
  });
});
