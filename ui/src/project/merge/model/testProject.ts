// A small project builder for the merge's tests: boards of scenes given by
// title and prose, and the project keys a case needs, as plain records.
// Boards pass the board normaliser, as every board of an open project has.

import { normaliseBoard } from "../../../planner/model";

type Rec = Record<string, unknown>;

export interface TestScene {
  uid?: string | null;
  title?: string;
  prose?: string;
  kind?: number;
  stack?: { uid: string; title?: string; prose?: string }[];
}

export interface TestBoard {
  id?: string;
  name?: string;
  scenes?: TestScene[];
  notes?: Rec[];
  extra?: Rec;
}

/** A board record of parallel per-slot arrays holding the given scenes. */
export function testBoard(b: TestBoard = {}, n = 0): Rec {
  return normaliseBoard(rawBoard(b, n)) as unknown as Rec;
}

function rawBoard(b: TestBoard, n: number): Rec {
  const scenes = b.scenes ?? [];
  const id = b.id ?? `board-${n + 1}`;
  const stacks = scenes.map((s) => s.stack ?? null);
  return {
    id,
    name: b.name ?? `Book ${n + 1}`,
    slotIds: scenes.map((s) => s.kind ?? -1),
    slotUids: scenes.map((s, i) => (s.uid === undefined ? `${id}-u${i + 1}` : s.uid)),
    notes: scenes.map((s) =>
      s.prose === undefined ? null : `<span data-beat-id="beat-${s.uid ?? i0(s, scenes)}" style="display:none"></span><p>${s.prose}</p>`,
    ),
    titles: scenes.map((s) => s.title ?? null),
    slotStacks: stacks.map((s) => (s ? s.map(() => -1) : null)),
    stackUids: stacks.map((s) => (s ? s.map((c) => c.uid) : null)),
    stackTitles: stacks.map((s) => (s ? s.map((c) => c.title ?? null) : null)),
    stackNotes: stacks.map((s) => (s ? s.map((c) => (c.prose === undefined ? null : `<p>${c.prose}</p>`)) : null)),
    chapterTitles: scenes.map((_, i) => (i === 0 ? "Track 1" : null)),
    actMarkers: [1, 2],
    stickyNotes: b.notes ?? [],
    ...b.extra,
  };
}

function i0(s: TestScene, all: TestScene[]): string {
  return String(all.indexOf(s));
}

/** A project record: the boards and any other keys, with the empty defaults a saved file carries. */
export function testProject(boards: TestBoard[], keys: Rec = {}): Rec {
  const planners = boards.map((b, i) => testBoard(b, i));
  return {
    version: 2,
    containerId: "ns-home",
    savedAt: "2026-12-01T10:00:00.000Z",
    planners,
    activeId: planners[0]?.id,
    charProfiles: {},
    charNotes: {},
    locationProfiles: {},
    charColors: {},
    storyQuestions: [],
    plantPayoffs: [],
    cmmState: { groups: [], links: [] },
    charRelTree: { relationships: [], charTitles: {}, nodePositions: {}, clusters: [] },
    charPhotos: {},
    charRefPhotos: {},
    objects: [],
    beatSnapshots: {},
    beatVersions: {},
    chapterActMap: {},
    storyDateZones: [],
    storyDays: {},
    sdtManual: {},
    arcGroups: [],
    locationMap: {},
    knowledgeItems: [],
    charBios: {},
    charFacts: {},
    charBackstory: {},
    extraChars: [],
    extraLocations: [],
    ...keys,
  };
}

/** Three scenes on one board: the project most cases start from. */
export function threeScenes(keys: Rec = {}): Rec {
  return testProject(
    [
      {
        id: "b1",
        name: "Harbour",
        scenes: [
          { uid: "u1", title: "Arrival", prose: "The ferry came in late." },
          { uid: "u2", title: "The letter", prose: "She read it twice." },
          { uid: "u3", title: "Storm", prose: "The lanterns went out." },
        ],
      },
    ],
    keys,
  );
}

/** A deep copy, to edit one side of a case without touching the other. */
export function copyOf<T>(v: T): T {
  return JSON.parse(JSON.stringify(v)) as T;
}
