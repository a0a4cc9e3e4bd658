// A 1,500-card board for the continuity benchmarks: 300 slots of five cards
// in 12 chapters and 5 tracks, a third of them screenplay scenes with
// headings, dated scenes, casts and zones.

import type { Board } from "../../../../planner/model";
import { storyBoard, type TestCard, type TestSlot } from "../../storydays/model/testStory";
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
export const BIG_BOARD: Board = storyBoard(slots, { slotDates: slots.map((_, i) => zoneIds[Math.floor(i / 40)] ?? null) });
export const BIG_ZONES = new Map<string, ZoneInfo>(zoneIds.map((id, rank) => [id, { name: `Zone ${rank}`, color: "#e7e1b1", rank }]));
/** The same zones as the project file keeps them. */
export const BIG_ZONE_LIST = zoneIds.map((id, k) => ({ id, name: `Zone ${k}`, color: "#e7e1b1", sortKey: (k + 1) * 10 }));
export const BIG_RECORDS = {
  charProfiles: {},
  charFacts: Object.fromEntries(CAST.map((n, i) => [n, [{ text: "Moved house", date: "2020-01-01", ageAtEvent: 20 + i }]])),
  charBackstory: {},
  charBios: Object.fromEntries(CAST.map((n) => [n, { born: "1990-06-01" }])),
};

export const BIG_STORY_DAYS = { u10: { flashback: true }, u20: { day: 3 } };

/** The board with one key more typed at the end of a slot card's prose (`keys` makes each new). */
export function typedInto(board: Board, slot: number, keys: number): Board {
  const notes = [...(board.notes ?? [])];
  notes[slot] = `${String(notes[slot])}${keys}`;
  return { ...board, notes };
}
