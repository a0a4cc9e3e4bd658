// A 1,500-card Novel board for the measurement benchmarks: 300 slots of five
// cards (a slot card and four stacked), 250,000 words of prose in varied
// sentences naming a cast of 40, six places and a few objects.

import type { Board } from "../../../../planner/model";
import type { KnownName } from "./nameKeys";
import type { MeasuredCard } from "./readingList";

const SLOTS = 300;
const STACK = 4;
const CARDS = SLOTS * (STACK + 1);
const WORDS_PER_CARD = Math.ceil(250_000 / CARDS);
const CAST = Array.from(
  { length: 40 },
  (_, i) =>
    `${["Mara", "Tobin", "Edda", "Corin", "Ilse"][i % 5]} ${["Quell", "Marn", "Voss", "Hale", "Dray", "Orrin", "Sett", "Wend"][i % 8]}${i}`,
);
const PLACES = ["the Mill", "Harbour Row", "the Yard", "Saltings Hall", "the Station", "Chapel Lane"];
const VOCAB = [
  "the",
  "rain",
  "kept",
  "on",
  "over",
  "harbour",
  "lanterns",
  "while",
  "she",
  "waited",
  "and",
  "counted",
  "bells",
  "under",
  "grey",
  "gulls",
];

export const BIG_KNOWN: readonly KnownName[] = [
  ...CAST.map((name, i) => ({ name, aliases: i % 6 === 0 ? [`Old ${name.split(" ")[0]}`] : [] })),
  ...PLACES.map((name) => ({ name, aliases: [] })),
  { name: "the brass key", aliases: ["the key"] },
];

/** One card's prose: sentences of 6 to 20 words, with two of the cast, a place and a stray capitalised name. */
export function bigProse(n: number, extra = ""): string {
  const words: string[] = [];
  let sentence = 0;
  while (words.length < WORDS_PER_CARD) {
    const len = 6 + ((n * 7 + sentence * 3) % 15);
    const body = Array.from({ length: len }, (_, i) => VOCAB[(n + sentence * 5 + i * 3) % VOCAB.length]);
    if (sentence % 3 === 0) body.splice(2, 0, CAST[(n + sentence) % 40]!);
    if (sentence % 4 === 1) body.splice(3, 0, "at", PLACES[(n + sentence) % PLACES.length]!);
    if (sentence % 5 === 2) body.splice(1, 0, `Wicker${n % 9}`);
    body[0] = body[0]!.charAt(0).toUpperCase() + body[0]!.slice(1);
    words.push(...body.slice(0, -1), `${body[body.length - 1]}${sentence % 7 === 3 ? "?" : "."}`);
    sentence++;
  }
  return `<p>${words.join(" ")}${extra}</p>`;
}

const each = <T>(f: (i: number) => T): T[] => Array.from({ length: SLOTS }, (_, i) => f(i));

export const BIG_BOARD = {
  id: "big",
  name: "Big",
  writingStyle: "book",
  slotIds: each((i) => i + 1),
  slotUids: each((i) => `s${i}`),
  notes: each((i) => bigProse(i * 5)),
  titles: each((i) => `Scene ${i}`),
  slotStacks: each((i) => Array.from({ length: STACK }, (_, j) => 1000 + i * STACK + j)),
  stackUids: each((i) => Array.from({ length: STACK }, (_, j) => `s${i}.${j}`)),
  stackNotes: each((i) => Array.from({ length: STACK }, (_, j) => bigProse(i * 5 + j + 1))),
} as unknown as Board;

/** The reading list with one key typed at the end of one card's prose. */
export function typedInto(cards: readonly MeasuredCard[], at: number, key: number): MeasuredCard[] {
  const out = cards.slice();
  const card = out[at]!;
  out[at] = { ...card, note: card.note.replace(/<\/p>$/, `${"x".repeat(1 + (key % 3))}</p>`) };
  return out;
}
