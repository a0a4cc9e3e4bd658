// @vitest-environment jsdom
// The story days and every continuity check over a 1,500-card board (300
// slots of five cards in 12 chapters and 5 tracks, a third of them screenplay
// scenes with headings, dated scenes, casts and zones), worked out whole, and
// again after one key typed in one card's prose.

import { bench, describe } from "vitest";
import type { Board } from "../../../../planner/model";
import { chapterCardSequence, inferStoryDays } from "../../storydays/model";
import { storyBoard, type TestCard, type TestSlot } from "../../storydays/model/testStory";
import { createContinuityMemo, type ContinuityInputs } from "./continuityMemo";
import type { ZoneInfo } from "./checkedCards";

const SLOTS = 300;
const STACK = 4;
const TIMES = ["NIGHT", "MORNING", "DAY", "EVENING", "CONTINUOUS"];
const PLACES = ["Mill", "Harbour", "Yard", "Hall", "Station", "Chapel"];
const CAST = Array.from({ length: 40 }, (_, i) => `Person ${i}`);
const prose = (n: number) => `<p>${"The rain kept on over the harbour lanterns while she waited. ".repeat(20)}${n}</p>`;

function card(n: number): TestCard {
  const c: TestCard = {
    title: `Scene ${n}`,
    chars: [CAST[n % 40], CAST[(n * 7) % 40]],
    location: PLACES[n % PLACES.length],
    note: prose(n),
  };
  if (n % 3 === 0) c.heading = `INT. ${PLACES[n % PLACES.length].toUpperCase()} - ${TIMES[n % TIMES.length]}`;
  if (n % 4 === 0) c.date = `2024-03-${String(1 + ((n / 4) % 28)).padStart(2, "0")}T${String(n % 24).padStart(2, "0")}:00:00`;
  return c;
}

const slots: TestSlot[] = Array.from({ length: SLOTS }, (_, i) => ({
  ...card(i * 5),
  chapter: `Ch ${1 + Math.floor(i / 25)}`,
  track: i % 60 === 0 ? `Track ${i / 60 + 1}` : undefined,
  stack: Array.from({ length: STACK }, (_, j) => card(i * 5 + j + 1)),
}));
const zoneIds = Array.from({ length: 8 }, (_, k) => `zone-${k}`);
const board: Board = storyBoard(slots, { slotDates: slots.map((_, i) => zoneIds[Math.floor(i / 40)] ?? null) });
const zones = new Map<string, ZoneInfo>(zoneIds.map((id, rank) => [id, { name: `Zone ${rank}`, color: "#e7e1b1", rank }]));
const records = {
  charProfiles: {},
  charFacts: Object.fromEntries(CAST.map((n, i) => [n, [{ text: "Moved house", date: "2020-01-01", ageAtEvent: 20 + i }]])),
  charBackstory: {},
  charBios: Object.fromEntries(CAST.map((n) => [n, { born: "1990-06-01" }])),
};
const storyDays = { u10: { flashback: true }, u20: { day: 3 } };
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
  const typed = (slot: number): Board => {
    keys++;
    const notes = [...(board.notes ?? [])];
    notes[slot] = `${notes[slot]}${keys}`;
    return { ...board, notes };
  };
  bench("after one key in a scene's prose", () => {
    memo({ ...inputs, board: typed(1) });
  });
  bench("after one key in a screenplay scene's prose", () => {
    memo({ ...inputs, board: typed(3) });
  });
});
