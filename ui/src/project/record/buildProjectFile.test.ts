import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { BoardListStore, newBoard, type Board } from "../../planner/model";
import { MemoryStorage } from "../../kit/storage";
import { buildProjectFile, fileFeatures, unknownFileFeatures, type ProjectRecordSource } from "./buildProjectFile";
import { serialiseProjectFile } from "./projectFileText";
import { PROJECT_FILE_KEYS, ProjectKeyRegistry, SAVE_FLOW_KEYS, type ProjectKeyContributor } from "./projectKeys";
import { keepLegacyLists } from "./legacySnapshotLists";

function board(id: string, uids: string[], extra: Partial<Board> = {}): Board {
  return { ...newBoard(id, uids.length, () => id), slotIds: uids.map(() => -1), slotUids: uids, ...extra };
}

function source(over: Partial<ProjectRecordSource> = {}, contributors: ProjectKeyContributor[] = []): ProjectRecordSource {
  return {
    boards: { planners: [board("A", ["a0", "a1"]), board("B", ["b0"])], activeId: "A" },
    containerId: "ns-1",
    chapterActMap: {},
    writingFont: null,
    savedBy: "1.11.7",
    storage: new MemoryStorage(),
    contributors,
    now: () => Date.UTC(2024, 4, 6, 7, 8, 9, 10),
    ...over,
  };
}

const arcs = (values: Record<string, unknown>): ProjectKeyContributor => ({
  owner: "arcs",
  keys: ["storyQuestions", "plantPayoffs", "knowledgeItems", "arcGroups"],
  read: () => values,
});

describe("the record's keys", () => {
  it("writes every key in writer order, with the optional ones when set", () => {
    const record = buildProjectFile(
      source({ sharedCopy: { at: "2024-01-01T00:00:00.000Z", removed: [] } }, [
        { owner: "stems", keys: ["stemStudio"], read: () => ({ stemStudio: { v: 1 } }) },
      ]),
    );
    const saveFlow: readonly string[] = SAVE_FLOW_KEYS;
    expect(Object.keys(record)).toEqual(PROJECT_FILE_KEYS.filter((k) => !saveFlow.includes(k)));
  });

  it("leaves out a namespace that is empty and keys that are not set", () => {
    const record = buildProjectFile(source({ containerId: "" }));
    expect(["containerId", "stemStudio", "sharedCopy", "collaborator", "baseSnapshot"].filter((k) => k in record)).toEqual([]);
  });

  it("stamps the build time in UTC with milliseconds", () => {
    expect(buildProjectFile(source()).savedAt).toBe("2024-05-06T07:08:09.010Z");
  });

  it("fills every key its owner does not give with the owner's default", () => {
    const r = buildProjectFile(source());
    expect([
      r.cmmState,
      r.charRelTree,
      r.charOrder,
      r.lineSheet,
      r.writingRecord,
      r.trackWritingRecord,
      r.stemPresets,
      r.defaultViewId,
    ]).toEqual([
      { groups: [], links: [] },
      { relationships: [], charTitles: {}, nodePositions: {}, clusters: [] },
      { mode: "manual", zones: { main: [], secondary: [], extras: [] } },
      { words: [], allowed: [], noAsk: [] },
      null,
      false,
      [null, null, null, null, null, null],
      null,
    ]);
  });

  it("refuses a key claimed by two owners", () => {
    const registry = new ProjectKeyRegistry();
    registry.register({ owner: "one", keys: ["charNotes"], read: () => ({}) });
    expect(() => registry.register({ owner: "two", keys: ["charNotes"], read: () => ({}) })).toThrow(/already owned by one/);
  });

  it.each([
    [{}, [], []],
    [{ u1: { s: 1 } }, [], ["sdtManual"]],
    [{}, [{ id: "g" }], ["arcGroups"]],
    [{ u1: { s: 1 } }, [{ id: "g" }], ["sdtManual", "arcGroups"]],
  ])("features of sdtManual %j and arcGroups %j: %j", (sdtManual, arcGroups, features) => {
    expect(fileFeatures({ sdtManual, arcGroups })).toEqual(features);
  });

  it.each([
    [["sdtManual", "hologram"], ["hologram"]],
    [["sdtManual", "arcGroups", ""], []],
    ["sdtManual", []],
  ])("unknown features of %j: %j", (value, unknown) => {
    expect(unknownFileFeatures(value)).toEqual(unknown);
  });
});

describe("the text of the file", () => {
  it("is JSON with a two-space indent, no trailing newline and non-ASCII as itself", () => {
    const text = serialiseProjectFile(
      buildProjectFile(source({ boards: { planners: [board("A", ["a0"], { name: "Čapek — “Rain”" })], activeId: "A" } })),
    );
    expect(text.startsWith('{\n  "version": 2,\n  "containerId": "ns-1",')).toBe(true);
    expect(text.endsWith("}")).toBe(true);
    expect(text).toContain('"name": "Čapek — “Rain”"');
  });

  it("two saves of an unchanged project differ only in savedAt", () => {
    let t = 1000;
    const s = source({ now: () => (t += 60000) }, [
      arcs({
        storyQuestions: [
          { id: "q", raisedAt: 1, cardUid: "a1", stages: [], answeredAt: null, away: null, arcNotes: { a1: { note: "x" } } },
        ],
      }),
    ]);
    const first = JSON.parse(serialiseProjectFile(buildProjectFile(s)));
    const second = JSON.parse(serialiseProjectFile(buildProjectFile(s)));
    expect(first.savedAt).not.toBe(second.savedAt);
    expect({ ...first, savedAt: null }).toEqual({ ...second, savedAt: null });
  });
});

describe("boards in the record", () => {
  it("saves a project with no boards with one board named Board, active", () => {
    const r = buildProjectFile(source({ boards: { planners: [], activeId: null }, newId: () => "only" }));
    expect([r.planners.map((b) => b.name), r.activeId]).toEqual([["Board"], "only"]);
  });

  it("takes the first board when no board is active", () => {
    expect(buildProjectFile(source({ boards: { planners: [board("A", []), board("B", [])], activeId: "gone" } })).activeId).toBe("A");
  });

  it("writes the active board's photos and act tags as project keys too", () => {
    const active = board("A", ["a0"], {
      slotPhotos: [{ dataUrl: "p" }],
      stackPhotos: [null],
      slotActTags: ["Act 2"],
      stackActTags: [null],
    });
    const r = buildProjectFile(source({ boards: { planners: [active], activeId: "A" } }));
    expect([r.slotPhotos, r.stackPhotos, r.slotActTags, r.stackActTags]).toEqual([[{ dataUrl: "p" }], [null], ["Act 2"], [null]]);
  });

  it("replaces the active board's acts with those derived from the chapter-act map", () => {
    const active = board("A", ["a0", "a1", "a2"], {
      slotChapterTags: ["One", null, "Two"],
      actZones: ["Act 1", "Act 2"],
      actMarkers: [1, 2],
    });
    const r = buildProjectFile(source({ boards: { planners: [active], activeId: "A" }, chapterActMap: { One: "Act 1", Two: "Act 2" } }));
    expect([r.planners[0].actMarkers, r.planners[0].actLabels]).toEqual([[2], ["Act 1", "Act 2"]]);
  });

  describe("with the board list store", () => {
    beforeEach(() => vi.useFakeTimers());
    afterEach(() => vi.useRealTimers());

    it("a board change made less than 300 ms before the save is in the saved file", () => {
      const store = new BoardListStore({ storage: new MemoryStorage(), desktop: false, emit: () => {} });
      const a = board("A", ["a0"]);
      store.open([a], "A", "ns-1");
      store.commitLive({ live: { ...a, titles: ["Written just now"] } });
      vi.advanceTimersByTime(100);
      const r = buildProjectFile(source({ boards: store.freshest() }));
      expect(r.planners[0].titles).toEqual(["Written just now"]);
    });
  });
});

describe("records re-expressed against the active board", () => {
  it("stores arcs with board ids, keeps notes under pos keys, slot numbers and known uids only", () => {
    const r = buildProjectFile(
      source({}, [
        arcs({
          storyQuestions: [
            {
              id: "q",
              raisedAt: 1,
              cardUid: "a1",
              stages: [],
              answeredAt: null,
              away: { start: null, mids: [], end: { board: "B", uid: "b0", slot: 0, stack: null } },
              arcNotes: { a1: 1, "pos:A:4": 2, "4": 3, vanished: 4 },
            },
            { id: "empty", raisedAt: null, stages: [], answeredAt: null, away: null, arcNotes: { vanished: 1 } },
          ],
        }),
      ]),
    );
    const [q, empty] = r.storyQuestions as Record<string, unknown>[];
    expect([q.boardId, q.endBoardId, q.answeredAt, q.endCardUid, "away" in q]).toEqual(["A", "B", 0, "b0", false]);
    expect(q.arcNotes).toEqual({ a1: 1, "pos:A:4": 2, "4": 3 });
    expect("arcNotes" in empty).toBe(false);
  });

  it("drops away anchors on boards that are gone and steps whose card is gone", () => {
    const r = buildProjectFile(
      source({}, [
        arcs({
          plantPayoffs: [
            {
              id: "p",
              plantedAt: 0,
              cardUid: "a0",
              appearances: [1, 1],
              appearanceStacks: [null, null],
              stageCardUids: ["a1", "deleted"],
              payoffAt: null,
              away: {
                start: null,
                mids: [{ board: "Gone", uid: "g", slot: 2, stack: null }],
                end: { board: "Gone", uid: "g2", slot: 1, stack: null },
              },
            },
          ],
        }),
      ]),
    );
    const p = (r.plantPayoffs as Record<string, unknown>[])[0];
    expect([p.appearances, p.stageCardUids, p.stageBoardIds, p.payoffAt, p.endBoardId]).toEqual([[1], ["a1"], ["A"], null, null]);
  });

  it("keeps in arc groups only the arcs that still exist", () => {
    const r = buildProjectFile(
      source({}, [
        arcs({
          knowledgeItems: [{ id: "k1", raisedAt: null, stages: [], resolvedAt: null, away: null }],
          arcGroups: [{ id: "g", name: "G", arcIds: ["k1", "gone"] }],
        }),
      ]),
    );
    expect(r.arcGroups).toEqual([{ id: "g", name: "G", arcIds: ["k1"] }]);
    expect(r.features).toEqual(["arcGroups"]);
  });

  it("stores scene references with board ids and drops those on boards that are gone from all four lists", () => {
    const entry = {
      id: "e",
      sceneRefs: [1],
      sceneRefStacks: [null],
      sceneRefUids: ["a1"],
      awayRefs: [
        { board: "B", uid: "b0", slot: 0, stack: null },
        { board: "Gone", uid: "x", slot: 3, stack: null },
      ],
    };
    const r = buildProjectFile(
      source({}, [
        {
          owner: "characters",
          keys: ["charProfiles", "charFacts"],
          read: () => ({ charProfiles: { Ann: [entry] }, charFacts: { Ann: [{ ...entry, id: "f" }] } }),
        },
        {
          owner: "locations",
          keys: ["locationProfiles"],
          read: () => ({ locationProfiles: { Dock: { entries: [{ ...entry, id: "l" }] } } }),
        },
      ]),
    );
    const expected = { sceneRefs: [1, 0], sceneRefStacks: [null, null], sceneRefUids: ["a1", "b0"], sceneRefBoardIds: ["A", "B"] };
    expect((r.charProfiles as Record<string, unknown[]>).Ann[0]).toEqual({ id: "e", ...expected });
    expect((r.charFacts as Record<string, unknown[]>).Ann[0]).toEqual({ id: "f", ...expected });
    expect((r.locationProfiles as Record<string, { entries: unknown[] }>).Dock.entries[0]).toEqual({ id: "l", ...expected });
  });

  it("carries only its own namespace's older draft lists, skipping one that does not parse", () => {
    const storage = new MemoryStorage();
    keepLegacyLists(storage, "ns-1", { "qr:snap:2:x": [{ t: 1 }], "qr:snap:3:1": [{ t: 3 }] });
    keepLegacyLists(storage, "ns-2", { "qr:snap:2:x": [{ t: 2 }] });
    storage.setItem("qr:snapof:ns-1:3:1", "{broken");
    storage.setItem("qr:snap:4:x", '[{"t":4}]');
    storage.setItem("qr:snapv2:ns-1:beat-3", "[]");
    expect(buildProjectFile(source({ storage })).beatSnapshots).toEqual({ "qr:snap:2:x": [{ t: 1 }] });
    expect(buildProjectFile(source({ storage, containerId: "" })).beatSnapshots).toEqual({});
  });
});
