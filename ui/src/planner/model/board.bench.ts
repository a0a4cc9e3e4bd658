// A large project in memory: 5 boards of 300 slots, 250,000 words of prose,
// 60 characters with scene references, and arcs across the boards.

import { bench, describe } from "vitest";
import { buildProjectFile, serialiseProjectFile, type ProjectKeyContributor } from "../../project/record";
import { newBoard, type Board } from "./board";
import { insertSlot } from "./boardOperations";
import { insertPermutation, type SlotScope } from "./slotMap";
import { permuteSlots } from "./permuteSlots";
import { MemoryStorage } from "../../kit/storage";

const BOARDS = 5;
const SLOTS = 300;
const WORDS = 250_000;
const CHARACTERS = 60;
const WORDS_PER_SLOT = Math.ceil(WORDS / (BOARDS * SLOTS));
const LEXICON = ["the", "rain", "fell", "on", "harbour", "lanterns", "while", "she", "waited", "quietly", "for", "news"];

function prose(seed: number): string {
  const words: string[] = [];
  for (let i = 0; i < WORDS_PER_SLOT; i++) words.push(LEXICON[(seed + i * 7) % LEXICON.length]);
  return `<span data-beat-id="beat-${seed}" style="display:none"></span><p>${words.join(" ")}.</p>`;
}

function bigBoard(b: number): Board {
  const board = newBoard(`Book ${b + 1}`, SLOTS, () => `board-${b}`);
  const uid = (i: number) => `card-${b}-${i}`;
  const names = (i: number) => [`Character ${i % CHARACTERS}`, `Character ${(i * 3) % CHARACTERS}`];
  return {
    ...board,
    slotIds: Array.from({ length: SLOTS }, (_, i) => (i % 10 === 0 ? -1 : i + 1)),
    slotUids: Array.from({ length: SLOTS }, (_, i) => uid(i)),
    notes: Array.from({ length: SLOTS }, (_, i) => prose(b * SLOTS + i)),
    titles: Array.from({ length: SLOTS }, (_, i) => `Scene ${i + 1}`),
    sceneChars: Array.from({ length: SLOTS }, (_, i) => names(i)),
    slotChapterTags: Array.from({ length: SLOTS }, (_, i) => `Chapter ${Math.floor(i / 10) + 1}`),
    slotStacks: Array.from({ length: SLOTS }, (_, i) => (i % 25 === 0 ? [-1, -1] : null)),
    stackUids: Array.from({ length: SLOTS }, (_, i) => (i % 25 === 0 ? [`${uid(i)}-s0`, `${uid(i)}-s1`] : null)),
    chapterOrder: Array.from({ length: SLOTS / 10 }, (_, i) => `Chapter ${i + 1}`),
    chapterSlotOrder: { "Chapter 1": [3, 1, 2] },
    storyMarkers: [{ position: 40 }, { position: 200 }],
  };
}

const boards = Array.from({ length: BOARDS }, (_, b) => bigBoard(b));
const storyQuestions = Array.from({ length: 30 }, (_, i) => ({
  id: `sq-${i}`,
  raisedAt: i,
  cardUid: `card-0-${i}`,
  stackIdx: null,
  stages: [i + 5, i + 9],
  stageStacks: [null, null],
  stageCardUids: [`card-0-${i + 5}`, `card-0-${i + 9}`],
  answeredAt: null,
  away: { start: null, mids: [], end: { board: "board-1", uid: `card-1-${i}`, slot: i, stack: null } },
  arcNotes: { [`card-0-${i}`]: { note: "set up" }, [`${i + 5}`]: { note: "turn" } },
}));
const charProfiles = Object.fromEntries(
  Array.from({ length: CHARACTERS }, (_, c) => [
    `Character ${c}`,
    Array.from({ length: 4 }, (_, k) => ({
      id: `m-${c}-${k}`,
      type: "what",
      text: "Wants the letter back",
      sceneRefs: [c + k, c + k + 30],
      sceneRefStacks: [null, null],
      sceneRefUids: [`card-0-${c + k}`, `card-0-${c + k + 30}`],
      awayRefs: [{ board: "board-2", uid: `card-2-${c}`, slot: c, stack: null }],
    })),
  ]),
);

const contributors: ProjectKeyContributor[] = [
  { owner: "arcs", keys: ["storyQuestions"], read: () => ({ storyQuestions }) },
  { owner: "characters", keys: ["charProfiles", "extraChars"], read: () => ({ charProfiles, extraChars: Object.keys(charProfiles) }) },
];
const storage = new MemoryStorage();

describe("project record", () => {
  bench("buildProjectFile + stringify (5 boards × 300 slots, 250,000 words)", () => {
    serialiseProjectFile(
      buildProjectFile({
        boards: { planners: boards, activeId: "board-0" },
        containerId: "ns",
        chapterActMap: {},
        writingFont: null,
        savedBy: "1.11.7",
        storage,
        contributors,
      }),
    );
  });
});

describe("slot operations on a board of 300 slots", () => {
  const scope: SlotScope = {
    board: boards[0],
    arcs: { storyQuestions, plantPayoffs: [], knowledgeItems: [] },
    stickyNotes: Array.from({ length: 50 }, (_, i) => ({ id: `n${i}`, slotIndex: i * 5, boardId: "board-0" })),
    collapsedTracks: [0],
    templateStartSlot: 10,
    profiles: { charProfiles, charFacts: {}, charBackstory: {}, locationProfiles: {} },
  };

  bench("insert an empty slot with every reference moved (permuteSlots)", () => {
    permuteSlots(scope, insertPermutation(SLOTS, SLOTS / 2));
  });

  bench("insert a slot into a stored board (insertSlot)", () => {
    insertSlot(boards[0], SLOTS / 2, null);
  });
});
