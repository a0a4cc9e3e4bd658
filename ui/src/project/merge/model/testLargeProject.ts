// A large project for the merge's benchmarks: 5 boards of 300 slots holding
// 250,000 words of prose, with characters, questions and notes across them.

type Rec = Record<string, unknown>;

const BOARDS = 5;
const SLOTS = 300;
export const LARGE_WORDS = 250_000;
const PER_SLOT = Math.ceil(LARGE_WORDS / (BOARDS * SLOTS));
const WORDS = ["quay", "tide", "rope", "she", "counted", "the", "bells", "and", "waited", "under", "grey", "gulls", "for", "him"];

function prose(seed: number): string {
  const words = Array.from({ length: PER_SLOT }, (_, i) => WORDS[(seed * 3 + i * 5) % WORDS.length]);
  const mid = words.length >> 1;
  return `<span data-beat-id="beat-${seed}" style="display:none"></span><p>${words.slice(0, mid).join(" ")}.</p><p>${words.slice(mid).join(" ")}.</p>`;
}

function largeBoard(b: number): Rec {
  const each = <T>(f: (i: number) => T) => Array.from({ length: SLOTS }, (_, i) => f(i));
  return {
    id: `board-${b}`,
    name: `Volume ${b + 1}`,
    slotIds: each((i) => (i % 7 === 0 ? -1 : i + 1)),
    slotUids: each((i) => `c-${b}-${i}`),
    notes: each((i) => prose(b * SLOTS + i)),
    titles: each((i) => `Scene ${b}.${i + 1}`),
    statuses: each((i) => (i % 3 === 0 ? "draft2" : null)),
    sceneChars: each((i) => [`Person ${i % 50}`]),
    slotChapterTags: each((i) => `Chapter ${Math.floor(i / 12) + 1}`),
    slotStacks: each((i) => (i % 20 === 0 ? [-1] : null)),
    stackUids: each((i) => (i % 20 === 0 ? [`c-${b}-${i}-s`] : null)),
    stackNotes: each((i) => (i % 20 === 0 ? ["<p>An aside.</p>"] : null)),
    chapterTitles: each((i) => (i % 100 === 0 ? `Part ${i / 100 + 1}` : null)),
    actMarkers: [100, 200],
    stickyNotes: Array.from({ length: 20 }, (_, k) => ({
      id: `pn-${b}-${k}`,
      text: `Check the tide table ${k}`,
      slotIndex: k * 10,
      boardId: `board-${b}`,
    })),
  };
}

/** The large project record, as Save would build it. */
export function largeProject(): Rec {
  return {
    version: 2,
    containerId: "ns-large",
    savedAt: "2026-12-01T10:00:00.000Z",
    planners: Array.from({ length: BOARDS }, (_, b) => largeBoard(b)),
    activeId: "board-0",
    charProfiles: Object.fromEntries(Array.from({ length: 50 }, (_, c) => [`Person ${c}`, [{ id: `m-${c}`, text: "Wants to leave" }]])),
    charNotes: Object.fromEntries(Array.from({ length: 50 }, (_, c) => [`Person ${c}`, "Keeps a ledger."])),
    storyQuestions: Array.from({ length: 40 }, (_, i) => ({
      id: `sq-${i}`,
      text: `Question ${i}?`,
      raisedAt: i,
      cardUid: `c-0-${i}`,
      boardId: "board-0",
    })),
    plantPayoffs: Array.from({ length: 40 }, (_, i) => ({
      id: `pp-${i}`,
      name: `Plant ${i}`,
      plantedAt: i,
      cardUid: `c-1-${i}`,
      boardId: "board-1",
    })),
    beatVersions: Object.fromEntries(
      Array.from({ length: 100 }, (_, i) => [`beat-${i}`, [{ ts: i, label: "Draft 1", stage: "draft1", html: prose(i) }]]),
    ),
  };
}

/** The same project with `n` scenes rewritten, spread over every board. */
export function withEditedScenes(record: Rec, n: number): Rec {
  const copy = JSON.parse(JSON.stringify(record)) as Rec;
  const boards = copy.planners as Record<string, unknown[]>[];
  for (let k = 0; k < n; k++) {
    const board = boards[k % boards.length];
    const slot = 3 + Math.floor(k / boards.length) * 11;
    board.notes[slot] = `${board.notes[slot] as string}<p>Rewritten by the collaborator.</p>`;
  }
  return copy;
}
