// A rename of one character over a large project: 5 boards of 300 slots
// (1,500 in all) with 60 characters, stacks, scene motivations and profiles.

import { bench, describe } from "vitest";
import type { Board } from "../../planner/model";
import { renameName, type NameScope } from "./nameCascade";

const BOARDS = 5;
const SLOTS = 300;
const CHARACTERS = 60;
const name = (i: number) => `Character ${i % CHARACTERS}`;

function bigBoard(b: number): Board {
  const range = <T>(f: (i: number) => T) => Array.from({ length: SLOTS }, (_, i) => f(i));
  return {
    id: `board-${b}`,
    name: `Book ${b + 1}`,
    slotIds: range(() => -1),
    sceneChars: range((i) => [name(i), name(i * 3)]),
    slotPovChars: range((i) => name(i)),
    slotCharMotivations: range((i) => (i % 5 === 0 ? { [name(i)]: [{ id: `m${i}`, type: "what", text: "to leave" }] } : null)),
    slotLocations: range((i) => `Place ${i % 20}`),
    slotStacks: range((i) => (i % 25 === 0 ? [-1, -1] : null)),
    stackChars: range((i) => (i % 25 === 0 ? [[name(i + 1)], [name(i + 2)]] : null)),
    stackPovChars: range((i) => (i % 25 === 0 ? [name(i + 1), null] : null)),
    stackLocations: range(() => null),
    stickyNotes: range((i) => ({ id: `pn-${b}-${i}`, chars: [name(i)], slotIndex: i })).slice(0, 40),
  };
}

const entries = (i: number) =>
  Array.from({ length: 8 }, (_, k) => ({
    id: `${i}-${k}`,
    type: "what",
    text: "want",
    sceneRefs: [k],
    sceneRefStacks: [null],
    sceneRefUids: [null],
  }));
const cast = Array.from({ length: CHARACTERS }, (_, i) => name(i));
const scope: NameScope = {
  boards: Array.from({ length: BOARDS }, (_, b) => bigBoard(b)),
  records: {
    charProfiles: Object.fromEntries(cast.map((n, i) => [n, entries(i)])),
    charColors: Object.fromEntries(cast.map((n) => [n, "#123456"])),
    extraChars: [],
    charOrder: { mode: "manual", zones: { main: cast.slice(0, 10), secondary: [], extras: [] } },
    storyQuestions: Array.from({ length: 50 }, (_, i) => ({ id: `sq-${i}`, charNames: [name(i)] })),
  },
};
describe("renaming a character over 5 boards of 300 slots", () => {
  bench("renameName", () => {
    // The scope is never changed, so every run is the same whole rename.
    const outcome = renameName("character", scope, "Character 7", "Mara Voss", cast);
    if (outcome.kind !== "renamed") throw new Error(outcome.kind);
  });
});
