import { describe, expect, it } from "vitest";
import type { Board } from "../../model/board";
import { PER_SLOT_FIELDS } from "../../model/perSlotFields";
import type { SlotScope } from "../../model/slotMap";
import { SPECIAL_SUMMARIES, type PlacedCard, type TechniqueSummary } from "../../model/readBoardIntoPage";
import { BLANK_SCENE_CARD, NOTE_LIST, PHOTO_CARD, TIME_CRAFT } from "../../model/cardKinds";
import { resolveDrop, type DropContext } from "./resolveDrop";
import type { DragSource, DropOutcome, DropTarget } from "./dragTypes";

// A board built from a short description: each slot is a card uid or null
// (empty); every field of a card carries its uid so a test can see whether
// each value is still on its card after a move.
interface Spec {
  slots: (string | null)[];
  stacks?: Record<number, string[]>;
  tracks?: Record<number, string>;
  chapters?: Record<number, string>;
  stackChapters?: Record<number, (string | null)[]>;
  excluded?: Record<number, boolean[]>;
  beatDescs?: Record<number, string>;
}

function build(spec: Spec): Board {
  const n = spec.slots.length;
  const per = <T>(f: (uid: string, i: number) => T, empty: T | null = null) => spec.slots.map((u, i) => (u === null ? empty : f(u, i)));
  const stack = <T>(f: (uid: string, i: number, j: number) => T) =>
    spec.slots.map((_, i) => (spec.stacks?.[i] ? spec.stacks[i].map((u, j) => f(u, i, j)) : null));
  const board: Board = {
    id: "b1",
    name: "Board",
    slotIds: per(() => -1),
    slotUids: per((u) => u),
    titles: per((u) => `T-${u}`),
    notes: per((u) => `N-${u}`),
    statuses: per(() => "draft1"),
    sceneChars: per((u) => [`C-${u}`]),
    slotLocations: per((u) => `L-${u}`),
    slotSynopses: per((u) => `S-${u}`),
    slotModes: new Array(n).fill("writing"),
    beatDescs: spec.slots.map((_, i) => spec.beatDescs?.[i] ?? null),
    slotChapterTags: spec.slots.map((_, i) => spec.chapters?.[i] ?? null),
    chapterTitles: spec.slots.map((_, i) => spec.tracks?.[i] ?? null),
    slotStacks: stack(() => -1),
    stackUids: stack((u) => u),
    stackTitles: stack((u) => `T-${u}`),
    stackNotes: stack((u) => `N-${u}`),
    stackStatuses: stack(() => "draft1"),
    stackChars: stack((u) => [`C-${u}`]),
    stackLocations: stack((u) => `L-${u}`),
    stackSynopses: stack((u) => `S-${u}`),
    stackChapterTags: spec.slots.map((_, i) => spec.stackChapters?.[i] ?? (spec.stacks?.[i] ? spec.stacks[i].map(() => null) : null)),
    stackChapterExclude: spec.slots.map((_, i) => spec.excluded?.[i] ?? (spec.stacks?.[i] ? spec.stacks[i].map(() => null) : null)),
  };
  for (const f of PER_SLOT_FIELDS) if (!Array.isArray(board[f.name])) board[f.name] = new Array(n).fill(f.empty);
  return board;
}

const SUMMARY: TechniqueSummary = {
  id: 42,
  name: "Ticking Clock",
  techniqueNumber: "7",
  categoryName: "Tension",
  lensColor: "#f00",
  pacingDelta: "Deceleration",
  cognitiveLoad: null,
  powerSuspense: 3,
  definition: "",
};
const BLANK: TechniqueSummary = { ...SUMMARY, id: -1, name: "Blank Scene Card", pacingDelta: null, powerSuspense: null };
const card = (uid: string): PlacedCard => ({ ...BLANK, uid });

let minted = 0;
const ctx = (extra: Partial<DropContext> = {}): DropContext => ({ newUid: () => `new-${++minted}`, ...extra });

// The standard board: two tracks and an Orphan Scenes track of two slots.
//   0 a (Track 1)  1 b [b1, b2]  2 —  3 c (Track 2)  4 —  5 d  6 o1 (Orphan Scenes)  7 o2
const STANDARD: Spec = {
  slots: ["a", "b", null, "c", null, "d", "o1", "o2"],
  stacks: { 1: ["b1", "b2"] },
  tracks: { 0: "Track 1", 3: "Track 2", 6: "Orphan Scenes" },
};

function scopeOf(board: Board, extra: Partial<SlotScope> = {}): SlotScope {
  return { board, arcs: { storyQuestions: [], plantPayoffs: [], knowledgeItems: [] }, stickyNotes: [], collapsedTracks: [], ...extra };
}

function changedScope(o: DropOutcome): SlotScope {
  if (o.kind !== "changed") throw new Error(`expected a change, got ${o.kind}`);
  return o.scope;
}

// eslint-disable-next-line @typescript-eslint/no-explicit-any -- a column holds any per-slot shape, read loosely
const col = (b: Board, field: string): any[] => (Array.isArray(b[field]) ? (b[field] as unknown[]) : []);
const uids = (b: Board) => (b.slotUids ?? []).map((u) => u ?? "·").join(" ");
const stackOf = (b: Board, slot: number) => (b.stackUids?.[slot] ?? []).join(",");
const titlesOf = (b: Board) => (b.chapterTitles ?? []).map((t) => t ?? "·").join("|");

interface Case {
  name: string;
  source: DragSource;
  target: DropTarget;
  spec?: Spec;
  check: (after: Board, o: DropOutcome) => void;
}

const CASES: Case[] = [
  {
    name: "slot onto a filled slot stacks it and its cards at the end",
    source: { source: "slot", slotIndex: 0, tech: card("a") },
    target: { kind: "slot", slot: 1 },
    check: (b, o) => {
      expect(stackOf(b, 1)).toBe("b1,b2,a");
      expect(b.slotIds[0]).toBeNull();
      expect(b.slotModes?.[0]).toBe("writing");
      expect(titlesOf(b)).toBe("Track 1|·|·|Track 2|·|·|Orphan Scenes|·");
      expect(o.kind === "changed" && o.select).toEqual({ slot: 1, stack: 2, uid: "a" });
    },
  },
  {
    name: "slot with a stack onto a filled slot brings the stack along",
    source: { source: "slot", slotIndex: 1, tech: card("b") },
    target: { kind: "slot", slot: 5 },
    check: (b) => {
      expect(stackOf(b, 5)).toBe("b,b1,b2");
      expect(b.slotUids?.[1]).toBeNull();
      expect(b.stackUids?.[1]).toBeNull();
    },
  },
  {
    name: "untitled slot onto an empty slot exchanges the two",
    source: { source: "slot", slotIndex: 5, tech: card("d") },
    target: { kind: "slot", slot: 2 },
    check: (b) => {
      expect(uids(b)).toBe("a b d c · · o1 o2");
      expect(titlesOf(b)).toBe("Track 1|·|·|Track 2|·|·|Orphan Scenes|·");
    },
  },
  {
    name: "titled slot onto an empty slot moves it and leaves its title on the next slot",
    source: { source: "slot", slotIndex: 3, tech: card("c") },
    target: { kind: "slot", slot: 2 },
    check: (b) => {
      expect(uids(b)).toBe("a b c · · d o1 o2");
      expect(titlesOf(b)).toBe("Track 1|·|·|·|Track 2|·|Orphan Scenes|·");
    },
  },
  {
    name: "empty slot onto a card moves the empty slot there",
    source: { source: "empty-slot", slotIndex: 4, tech: null },
    target: { kind: "slot", slot: 1 },
    check: (b) => expect(uids(b)).toBe("a · b · c d o1 o2"),
  },
  {
    name: "stacked card onto an empty slot becomes its card",
    source: { source: "stack", slotIndex: 1, stackIndex: 0, tech: card("b1") },
    target: { kind: "slot", slot: 2 },
    check: (b) => {
      expect(b.slotUids?.[2]).toBe("b1");
      expect(stackOf(b, 1)).toBe("b2");
    },
  },
  {
    name: "stacked card onto another card goes to the drop position in its stack",
    source: { source: "stack", slotIndex: 1, stackIndex: 1, tech: card("b2") },
    target: { kind: "slot", slot: 5, stackPos: 0 },
    check: (b) => {
      expect(stackOf(b, 1)).toBe("b1");
      expect(stackOf(b, 5)).toBe("b2");
    },
  },
  {
    name: "stacked card moved later in its own stack",
    spec: { ...STANDARD, stacks: { 1: ["b1", "b2", "b3"] } },
    source: { source: "stack", slotIndex: 1, stackIndex: 0, tech: card("b1") },
    target: { kind: "slot", slot: 1, stackPos: 3 },
    check: (b) => expect(stackOf(b, 1)).toBe("b2,b3,b1"),
  },
  {
    name: "stacked card moved earlier in its own stack",
    spec: { ...STANDARD, stacks: { 1: ["b1", "b2", "b3"] } },
    source: { source: "stack", slotIndex: 1, stackIndex: 2, tech: card("b3") },
    target: { kind: "slot", slot: 1, stackPos: 0 },
    check: (b) => expect(stackOf(b, 1)).toBe("b3,b1,b2"),
  },
  {
    name: "library card onto an empty slot becomes its card with a new uid and its speed and tension",
    source: { source: "fav", tech: SUMMARY },
    target: { kind: "slot", slot: 4 },
    check: (b, o) => {
      expect(b.slotIds[4]).toBe(42);
      expect(b.slotUids?.[4]).toMatch(/^new-/);
      expect(b.slotSwt?.[4]).toEqual({ s: "Deceleration", t: 3 });
      expect(o.kind === "changed" && o.cache?.id).toBe(42);
    },
  },
  {
    name: "search result onto a filled slot goes into its stack at the position",
    source: { source: "search", tech: SUMMARY },
    target: { kind: "slot", slot: 1, stackPos: 1 },
    check: (b) => {
      expect(b.stackUids?.[1]?.[0]).toBe("b1");
      expect(b.stackUids?.[1]?.[1]).toMatch(/^new-/);
      expect(b.stackUids?.[1]?.[2]).toBe("b2");
      expect(b.slotStacks?.[1]).toEqual([-1, 42, -1]);
      expect(col(b, "stackTitles")[1]).toEqual(["T-b1", null, "T-b2"]);
    },
  },
  {
    name: "note onto an empty slot becomes a blank card with the note's uid",
    source: { source: "note", tech: BLANK, noteId: "pn-1", noteUid: "note-uid" },
    target: { kind: "slot", slot: 2 },
    check: (b) => expect(b.slotUids?.[2]).toBe("note-uid"),
  },
  {
    name: "library card into a gap before a track's first slot joins that track",
    source: { source: "fav", tech: SUMMARY },
    target: { kind: "gap", gap: 3 },
    check: (b) => {
      expect(b.slotIds[3]).toBe(42);
      expect(titlesOf(b)).toBe("Track 1|·|·|Track 2|·|·|·|Orphan Scenes|·");
    },
  },
  {
    name: "stacked card into a gap becomes a new slot of its own",
    source: { source: "stack", slotIndex: 1, stackIndex: 1, tech: card("b2") },
    target: { kind: "gap", gap: 5 },
    check: (b) => {
      expect(uids(b)).toBe("a b · c · b2 d o1 o2");
      expect(stackOf(b, 1)).toBe("b1");
    },
  },
  {
    name: "slot into a gap further on moves it there",
    source: { source: "slot", slotIndex: 0, tech: card("a") },
    target: { kind: "gap", gap: 6 },
    check: (b) => {
      expect(uids(b)).toBe("b · c · d a o1 o2");
      expect(titlesOf(b)).toBe("Track 1|·|Track 2|·|·|·|Orphan Scenes|·");
    },
  },
  {
    name: "untitled slot into a gap whose slot is empty exchanges them",
    source: { source: "slot", slotIndex: 5, tech: card("d") },
    target: { kind: "gap", gap: 2 },
    check: (b) => expect(uids(b)).toBe("a b d c · · o1 o2"),
  },
];

describe("resolveDrop: sources on targets", () => {
  it.each(CASES)("$name", ({ spec, source, target, check }) => {
    const before = build(spec ?? STANDARD);
    const o = resolveDrop(scopeOf(before), source, target, ctx());
    check(changedScope(o).board, o);
  });

  it.each(CASES)("keeps every per-slot array aligned and each value on its card: $name", ({ spec, source, target }) => {
    const before = build(spec ?? STANDARD);
    const after = changedScope(resolveDrop(scopeOf(before), source, target, ctx())).board;
    const n = after.slotIds.length;
    for (const f of PER_SLOT_FIELDS) expect((after[f.name] as unknown[]).length, f.name).toBe(n);
    expect(after.chapterTitles).toHaveLength(n);
    for (let i = 0; i < n; i++) {
      const kinds = after.slotStacks?.[i];
      const su = after.stackUids?.[i];
      expect(kinds === null ? su : su?.length, `stack ${i}`).toBe(kinds === null ? null : kinds?.length);
      if (kinds === null)
        for (const f of PER_SLOT_FIELDS)
          if (f.scope === "stack") expect(after[f.name] && (after[f.name] as unknown[])[i], `${f.name}[${i}]`).toBeNull();
    }
    // Every card that came with the board still carries its own values.
    const check = (uid: string | null | undefined, title: unknown, note: unknown, chars: unknown, loc: unknown, syn: unknown) => {
      if (typeof uid !== "string" || uid.startsWith("new-") || uid === "note-uid") return;
      expect([title, note, chars, loc, syn]).toEqual([`T-${uid}`, `N-${uid}`, [`C-${uid}`], `L-${uid}`, `S-${uid}`]);
    };
    for (let i = 0; i < n; i++) {
      check(
        after.slotUids?.[i],
        after.titles?.[i],
        after.notes?.[i],
        after.sceneChars?.[i],
        after.slotLocations?.[i],
        col(after, "slotSynopses")[i],
      );
      (after.stackUids?.[i] ?? []).forEach((u, j) =>
        check(
          u,
          col(after, "stackTitles")[i]?.[j],
          col(after, "stackNotes")[i]?.[j],
          col(after, "stackChars")[i]?.[j],
          col(after, "stackLocations")[i]?.[j],
          col(after, "stackSynopses")[i]?.[j],
        ),
      );
    }
  });
});

describe("resolveDrop: drops that change nothing", () => {
  it.each<[string, DragSource, DropTarget]>([
    ["a card onto itself", { source: "slot", slotIndex: 1, tech: card("b") }, { kind: "slot", slot: 1 }],
    ["an empty slot onto itself", { source: "empty-slot", slotIndex: 2, tech: null }, { kind: "slot", slot: 2 }],
    ["a slot into the gap just before it", { source: "slot", slotIndex: 3, tech: card("c") }, { kind: "gap", gap: 3 }],
    ["a slot into the gap just after it", { source: "slot", slotIndex: 3, tech: card("c") }, { kind: "gap", gap: 4 }],
    [
      "a stacked card back at its own place",
      { source: "stack", slotIndex: 1, stackIndex: 0, tech: card("b1") },
      { kind: "slot", slot: 1, stackPos: 1 },
    ],
    [
      "a stacked card on its own slot without a position",
      { source: "stack", slotIndex: 1, stackIndex: 1, tech: card("b2") },
      { kind: "slot", slot: 1 },
    ],
    ["a card whose slot changed since the drag began", { source: "slot", slotIndex: 0, tech: card("zz") }, { kind: "slot", slot: 2 }],
    ["a drop past the last slot", { source: "fav", tech: SUMMARY }, { kind: "slot", slot: 99 }],
    ["no source", null as unknown as DragSource, { kind: "slot", slot: 2 }],
  ])("%s", (_name, source, target) => {
    expect(resolveDrop(scopeOf(build(STANDARD)), source, target, ctx())).toEqual({ kind: "nothing" });
  });
});

describe("resolveDrop: the Orphan Scenes track", () => {
  it.each([
    { name: "two slots: the dragged slot is removed", slots: ["a", "o1", "o2"], titles: "Track 1|Orphan Scenes", uidsAfter: "a o2" },
    { name: "one slot: the anchor is emptied", slots: ["a", "o1"], titles: "Track 1|Orphan Scenes", uidsAfter: "a ·" },
  ])("stacking its card onto another card, $name", ({ slots, titles, uidsAfter }) => {
    const before = build({ slots, tracks: { 0: "Track 1", 1: "Orphan Scenes" } });
    const after = changedScope(
      resolveDrop(scopeOf(before), { source: "slot", slotIndex: 1, tech: card("o1") }, { kind: "slot", slot: 0 }, ctx()),
    ).board;
    expect(uids(after)).toBe(uidsAfter);
    expect(titlesOf(after)).toBe(titles);
    expect(stackOf(after, 0)).toBe("o1");
  });

  it("dragging its anchor onto an empty slot exchanges them and collapses the track", () => {
    const before = build({ slots: ["a", null, "o1"], tracks: { 0: "Track 1", 2: "Orphan Scenes" } });
    const out = changedScope(
      resolveDrop(scopeOf(before), { source: "slot", slotIndex: 2, tech: card("o1") }, { kind: "slot", slot: 1 }, ctx()),
    );
    expect(uids(out.board)).toBe("a o1 ·");
    expect(titlesOf(out.board)).toBe("Track 1|·|Orphan Scenes");
    expect(out.collapsedTracks).toEqual([2]);
  });
});

describe("resolveDrop: references follow their cards", () => {
  function richScope(): SlotScope {
    const board = build({ ...STANDARD, chapters: { 0: "A", 5: "A" } });
    board.chapterSlotOrder = { A: [5, 0] };
    board.chapterBeatOrder = { B: [{ slotIdx: 1, stackIdx: 1 }] };
    board.storyMarkers = [{ id: "m", position: 5 }];
    board.structureMarkers = [5];
    board.trackHeights = { "3": "mini", "-1": "compact" };
    return scopeOf(board, {
      arcs: {
        storyQuestions: [
          { id: "sq", raisedAt: 5, stackIdx: null, cardUid: "d", stages: [1], stageStacks: [1], stageCardUids: ["b2"], answeredAt: null },
        ],
        plantPayoffs: [],
        knowledgeItems: [],
      },
      stickyNotes: [{ id: "pn", slotIndex: 1, stackPos: 1, cardUid: "b2", boardId: "b1" }],
      collapsedTracks: [3],
      templateStartSlot: 5,
    });
  }

  it("moving a slot by drag carries chapter orders, markers, arcs and quick notes, and keeps track heights on their titles", () => {
    const out = changedScope(resolveDrop(richScope(), { source: "slot", slotIndex: 5, tech: card("d") }, { kind: "gap", gap: 1 }, ctx()));
    expect(uids(out.board)).toBe("a d b · c · o1 o2");
    expect(out.board.chapterSlotOrder).toEqual({ A: [1, 0] });
    expect(out.board.chapterBeatOrder).toEqual({ B: [{ slotIdx: 2, stackIdx: 1 }] });
    expect(out.board.storyMarkers).toEqual([{ id: "m", position: 1 }]);
    expect(out.board.structureMarkers).toEqual([1]);
    // Track 2's title now stands at slot 4: its height and collapsed state went with it.
    expect(titlesOf(out.board)).toBe("Track 1|·|·|·|Track 2|·|Orphan Scenes|·");
    expect(out.board.trackHeights).toEqual({ "4": "mini", "-1": "compact" });
    expect(out.collapsedTracks).toEqual([4]);
    expect(out.templateStartSlot).toBe(1);
    expect(out.arcs?.storyQuestions[0]).toMatchObject({ raisedAt: 1, stages: [2], stageStacks: [1] });
    expect(out.stickyNotes?.[0]).toMatchObject({ slotIndex: 2, stackPos: 1 });
  });

  it("a card moved from slot 2 to an empty slot 7 takes its arc steps with it", () => {
    const board = build({ slots: ["a", "b", "c", null, null, null, null, null] });
    const scope = scopeOf(board, {
      arcs: {
        storyQuestions: [{ id: "sq", raisedAt: 0, stages: [2], stageStacks: [null], stageCardUids: ["c"] }],
        plantPayoffs: [],
        knowledgeItems: [],
      },
    });
    const out = changedScope(resolveDrop(scope, { source: "slot", slotIndex: 2, tech: card("c") }, { kind: "slot", slot: 7 }, ctx()));
    expect(out.board.slotIds[2]).toBeNull();
    expect(out.arcs?.storyQuestions[0].stages).toEqual([7]);
  });

  it("stacking a card carries the arcs and notes of it and its stacked cards to their new stack places", () => {
    const out = changedScope(
      resolveDrop(
        richScope(),
        { source: "slot", slotIndex: 1, tech: card("b") },
        { kind: "slot", slot: 5 },
        ctx({ confirmed: { chapters: true } }),
      ),
    );
    expect(stackOf(out.board, 5)).toBe("b,b1,b2");
    expect(out.arcs?.storyQuestions[0]).toMatchObject({ raisedAt: 5, stages: [5], stageStacks: [2] });
    expect(out.stickyNotes?.[0]).toMatchObject({ slotIndex: 5, stackPos: 2 });
    expect(out.board.chapterBeatOrder).toEqual({ B: [{ slotIdx: 5, stackIdx: 2 }] });
  });
});

describe("resolveDrop: chapter tags when stacking", () => {
  it.each([
    { name: "under a chapter the arrivals take no tag of their own", tTag: "A", own: ["B", null], expected: [null, null, null] },
    {
      name: "under no chapter the former slot card keeps its chapter and stacked cards their own or its",
      tTag: null,
      own: ["B", null],
      expected: ["S", "B", "S"],
    },
  ])("$name", ({ tTag, own, expected }) => {
    const board = build({
      slots: ["t", "s"],
      stacks: { 1: ["s1", "s2"] },
      chapters: { ...(tTag ? { 0: tTag } : {}), 1: "S" } as Record<number, string>,
      stackChapters: { 1: own },
    });
    const out = changedScope(
      resolveDrop(
        scopeOf(board),
        { source: "slot", slotIndex: 1, tech: card("s") },
        { kind: "slot", slot: 0 },
        ctx({ confirmed: { chapters: true } }),
      ),
    );
    expect(out.board.stackChapterTags?.[0]).toEqual(expected);
  });

  it("an excluded stacked card keeps its exclusion and no tag", () => {
    const board = build({
      slots: ["t", "s"],
      stacks: { 1: ["s1"] },
      chapters: { 1: "S" },
      stackChapters: { 1: ["B"] },
      excluded: { 1: [true] },
    });
    const out = changedScope(
      resolveDrop(scopeOf(board), { source: "slot", slotIndex: 1, tech: card("s") }, { kind: "slot", slot: 0 }, ctx()),
    );
    expect(out.board.stackChapterTags?.[0]).toEqual(["S", null]);
    expect(out.board.stackChapterExclude?.[0]).toEqual([null, true]);
  });

  it("asks before cards of other chapters are stacked under a chapter, naming them", () => {
    const board = build({ slots: ["t", "s"], stacks: { 1: ["s1"] }, chapters: { 0: "A", 1: "S" }, stackChapters: { 1: ["B"] } });
    const o = resolveDrop(scopeOf(board), { source: "slot", slotIndex: 1, tech: card("s") }, { kind: "slot", slot: 0 }, ctx());
    expect(o).toMatchObject({
      kind: "confirm-chapters",
      question: {
        title: "Stack onto “T-t”?",
        confirmLabel: "Stack",
        text: "“T-s” and its 1 stacked card move from Chapters S and B into Chapter A, T-t.",
        emptiedText: "S and B will have no cards left.",
      },
    });
  });
});

describe("resolveDrop: library cards and notes", () => {
  it("a library card on an empty slot whose guidance is Hook and whose note is empty takes Hook as its note", () => {
    const board = build({ slots: ["a", null], beatDescs: { 1: "Hook" } });
    const after = changedScope(resolveDrop(scopeOf(board), { source: "fav", tech: SUMMARY }, { kind: "slot", slot: 1 }, ctx())).board;
    expect([after.notes?.[1], after.beatDescs?.[1]]).toEqual(["Hook", null]);
  });

  it("a note pinned to another card asks first, then lands pinned to its new card with its text, characters and location", () => {
    const note = {
      id: "pn-1",
      text: " Storm coming ",
      chars: ["Ann"],
      locations: ["Harbour", "Inn"],
      slotIndex: 0,
      stackPos: null,
      cardUid: "a",
      boardId: "b1",
      stem: "line",
      plannerIds: [],
    };
    const scope = scopeOf(build(STANDARD), { stickyNotes: [note] });
    const source: DragSource = { source: "note", tech: BLANK, noteId: "pn-1", noteUid: "nu" };
    expect(resolveDrop(scope, source, { kind: "slot", slot: 1 }, ctx())).toEqual({ kind: "confirm-note-move", noteId: "pn-1" });
    const out = changedScope(resolveDrop(scope, source, { kind: "slot", slot: 1 }, ctx({ confirmed: { noteMove: true } })));
    expect(out.stickyNotes?.[0]).toMatchObject({ slotIndex: 1, stackPos: 2, cardUid: "nu", boardId: "b1", plannerIds: ["b1"] });
    expect([
      col(out.board, "stackSynopses")[1]?.[2],
      col(out.board, "stackChars")[1]?.[2],
      col(out.board, "stackLocations")[1]?.[2],
    ]).toEqual(["Storm coming", ["Ann"], "Harbour"]);
  });

  it.each<[string, DropTarget, unknown]>([
    ["a filled slot offers its stack, at the end by default", { kind: "slot", slot: 1 }, { target: "stack", slot: 1, position: 2 }],
    ["a stack position is clamped to the stack", { kind: "slot", slot: 1, stackPos: 9 }, { target: "stack", slot: 1, position: 2 }],
    ["an empty slot offers its cell", { kind: "slot", slot: 2 }, { target: "cell", slot: 2 }],
    ["a gap offers the gap", { kind: "gap", gap: 4 }, { target: "gap", gap: 4 }],
  ])("a card in transit dropped on %s", (_name, target, place) => {
    const transit = { boardId: "other", slot: 3, stack: null, entryId: "e1" };
    const o = resolveDrop(scopeOf(build(STANDARD)), { source: "transit", tech: SUMMARY, transit }, target, ctx());
    expect(o).toMatchObject({ kind: "transit", place, transit });
  });
});

describe("resolveDrop: the starter bar's cards", () => {
  const STARTERS = [BLANK_SCENE_CARD, PHOTO_CARD, NOTE_LIST, TIME_CRAFT].map((k) => SPECIAL_SUMMARIES.get(k)!);
  it.each(
    STARTERS.flatMap((tech) => [
      { tech, where: "an empty slot", target: { kind: "slot", slot: 4 } as DropTarget, at: (b: Board) => [b.slotIds[4], b.slotUids?.[4]] },
      { tech, where: "a gap", target: { kind: "gap", gap: 3 } as DropTarget, at: (b: Board) => [b.slotIds[3], b.slotUids?.[3]] },
      {
        tech,
        where: "a filled slot's stack",
        target: { kind: "slot", slot: 1, stackPos: 2 } as DropTarget,
        at: (b: Board) => [b.slotStacks?.[1]?.[2], b.stackUids?.[1]?.[2]],
      },
    ]),
  )("$tech.name dropped on $where becomes a new card of its kind", ({ tech, target, at }) => {
    const after = changedScope(resolveDrop(scopeOf(build(STANDARD)), { source: "fav", tech }, target, ctx())).board;
    const [kind, uid] = at(after);
    expect(kind).toBe(tech.id);
    expect(uid).toMatch(/^new-/);
  });
});
