// @vitest-environment jsdom
// The open and the save of a large project: 5 boards of 300 slots, 250,000
// words of prose, 60 characters and arcs across the boards, through the
// session with the real note sanitiser and a shell held in memory.

import { bench, describe } from "vitest";
import { sanitizeNoteHtml, extractBeatId } from "../../../writer/model";
import { createProjectSession, type ProjectSessionApi } from "./createProjectSession";
import { createFakeWorld } from "./fakeSessionDeps";

const BOARDS = 5;
const SLOTS = 300;
const WORDS = 250_000;
const CHARACTERS = 60;
const WORDS_PER_SLOT = Math.ceil(WORDS / (BOARDS * SLOTS));
const LEXICON = ["the", "rain", "fell", "on", "harbour", "lanterns", "while", "she", "waited", "quietly", "for", "news"];
const PATH = "/home/u/Large.qlmr";

function prose(seed: number): string {
  const words: string[] = [];
  for (let i = 0; i < WORDS_PER_SLOT; i++) words.push(LEXICON[(seed + i * 7) % LEXICON.length]);
  const half = Math.floor(words.length / 2);
  return `<span data-beat-id="beat-${seed}" style="display:none"></span><p>${words.slice(0, half).join(" ")}.</p><p><em>${words.slice(half).join(" ")}</em>.</p>`;
}

function bigBoard(b: number) {
  const uid = (i: number) => `card-${b}-${i}`;
  const range = <T>(f: (i: number) => T) => Array.from({ length: SLOTS }, (_, i) => f(i));
  return {
    id: `board-${b}`,
    name: `Book ${b + 1}`,
    slotIds: range((i) => (i % 10 === 0 ? -1 : i + 1)),
    slotUids: range(uid),
    notes: range((i) => prose(b * SLOTS + i)),
    titles: range((i) => `Scene ${i + 1}`),
    sceneChars: range((i) => [`Character ${i % CHARACTERS}`, `Character ${(i * 3) % CHARACTERS}`]),
    slotChapterTags: range((i) => `Chapter ${Math.floor(i / 10) + 1}`),
    slotStacks: range((i) => (i % 25 === 0 ? [-1, -1] : null)),
    stackUids: range((i) => (i % 25 === 0 ? [`${uid(i)}-s0`, `${uid(i)}-s1`] : null)),
    chapterTitles: range((i) => (i === 0 ? "Track 1" : null)),
    wordHistory: { "2024-04-01": 1000, "2024-04-02": 1200 },
  };
}

const record = {
  version: 2,
  containerId: "ns-large",
  savedAt: "2024-04-02T10:00:00.000Z",
  planners: Array.from({ length: BOARDS }, (_, b) => bigBoard(b)),
  activeId: "board-0",
  storyQuestions: Array.from({ length: 30 }, (_, i) => ({
    id: `sq-${i}`,
    raisedAt: i,
    cardUid: `card-0-${i}`,
    boardId: "board-0",
    stages: [i + 5, i + 9],
    stageStacks: [null, null],
    stageCardUids: [`card-0-${i + 5}`, `card-0-${i + 9}`],
    stageBoardIds: ["board-0", "board-0"],
    answeredAt: i,
    endCardUid: `card-1-${i}`,
    endBoardId: "board-1",
    arcNotes: { [`card-0-${i}`]: { note: "set up" } },
  })),
  charProfiles: Object.fromEntries(
    Array.from({ length: CHARACTERS }, (_, c) => [
      `Character ${c}`,
      Array.from({ length: 4 }, (_, k) => ({
        id: `m-${c}-${k}`,
        type: "what",
        text: "Wants the letter back",
        sceneRefs: [c + k, c],
        sceneRefStacks: [null, null],
        sceneRefUids: [`card-0-${c + k}`, `card-2-${c}`],
        sceneRefBoardIds: ["board-0", "board-2"],
      })),
    ]),
  ),
  charNotes: Object.fromEntries(Array.from({ length: CHARACTERS }, (_, c) => [`Character ${c}`, "Notes on this character."])),
};
const text = JSON.stringify(record, null, 2);
// The same project written by another program: every note carries markup the sanitiser must look at.
const foreignText = JSON.stringify({
  ...record,
  planners: record.planners.map((b) => ({ ...b, notes: b.notes.map((n) => n.replace(/<p>/g, '<p style="color:#333">')) })),
});

function freshSession(): { session: ProjectSessionApi; world: ReturnType<typeof createFakeWorld> } {
  const world = createFakeWorld();
  world.deps.sanitize = sanitizeNoteHtml;
  world.deps.beatIdOf = extractBeatId;
  world.putFile(PATH, text, 1);
  return { session: createProjectSession(world.deps), world };
}

describe(`a project of ${BOARDS} boards × ${SLOTS} slots, ${WORDS.toLocaleString("en")} words (${(text.length / 1_048_576).toFixed(1)} MB)`, () => {
  bench("open: parse, check ids, upgrade, sanitise, resolve, hand back", async () => {
    const { session } = freshSession();
    await session.loadFromText(text, "Large.qlmr", PATH);
  });

  bench(
    "open a file whose every note goes through the sanitiser (jsdom's parser)",
    async () => {
      const { session } = freshSession();
      await session.loadFromText(foreignText, "Large.qlmr", PATH);
    },
    { iterations: 3 },
  );

  const ready = freshSession();
  let loaded = false;
  bench(
    "full save with an in-memory shell: build, stringify, write",
    async () => {
      await ready.session.save();
    },
    {
      setup: async () => {
        if (loaded) return;
        loaded = true;
        await ready.session.loadFromText(text, "Large.qlmr", PATH);
      },
    },
  );
});
