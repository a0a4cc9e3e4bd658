import { describe, expect, it } from "vitest";
import { type Board } from "../../planner/model";
import { MemoryStorage } from "../../kit/storage";
import { keepLegacyLists, legacyListsOf } from "../../project/record";
import { beatIdSpan } from "../model/finalizeNoteHtml";
import { createBeatVersionStore, type BeatVersionStoreDeps } from "./beatVersionStore";
import type { BeatVersion } from "./model/beatVersion";

const NS = "ns-1";

function fixture(files: Record<string, unknown> = {}, ns = NS) {
  const storage = new MemoryStorage();
  const written: Record<string, unknown> = {};
  const deps: BeatVersionStoreDeps = {
    storage,
    readJson: async (name) => (name in written ? written[name] : (files[name] ?? null)),
    writeJson: async (name, value) => {
      written[name] = JSON.parse(JSON.stringify(value));
    },
    namespace: () => ns,
    desktop: true,
  };
  return { storage, written, store: createBeatVersionStore(deps) };
}

const v = (ts: number, html = `<p>v${ts}</p>`, extra: Partial<BeatVersion> = {}): BeatVersion => ({ ts, label: `v${ts}`, html, ...extra });
const note = (beatId: string, text = "words") => `${beatIdSpan(beatId)}<p>${text}</p>`;

function board(notes: (string | null)[], extra: Partial<Board> = {}): Board {
  return { id: "board-1", name: "B", slotIds: notes.map(() => -1), notes, titles: notes.map((_, i) => `Scene ${i + 1}`), ...extra };
}

describe("loading and saving a beat's list", () => {
  it.each<[string, Record<string, unknown>, string | null, number[]]>([
    ["the side file wins when it holds a list", { [`qm-beat-snaps-v1-${NS}-beat-1.json`]: [v(1)] }, JSON.stringify([v(2)]), [1]],
    ["an empty side file falls back to browser storage", { [`qm-beat-snaps-v1-${NS}-beat-1.json`]: [] }, JSON.stringify([v(2)]), [2]],
    ["an unreadable stored list is empty", {}, "{not json", []],
  ])("%s", async (_, files, stored, want) => {
    const { storage, store } = fixture(files);
    if (stored !== null) storage.setItem(`qr:snapv2:${NS}:beat-1`, stored);
    expect((await store.load("beat-1")).map((x) => x.ts)).toEqual(want);
  });

  it("saves into the namespace's side file and answers it at once from memory", async () => {
    const { written, store } = fixture();
    await store.save([v(3)], "beat-1");
    expect(written).toEqual({ [`qm-beat-snaps-v1-${NS}-beat-1.json`]: [v(3)] });
    expect(store.readNow("beat-1")).toEqual([v(3)]);
  });

  it.each([
    ["no beat id", null],
    ["a beat id that is no bare id", "../beat"],
  ])("writes no side file for %s", async (_, id) => {
    const { written, store } = fixture();
    await store.save([v(3)], id);
    expect(written).toEqual({});
    expect(await store.load(id)).toEqual([]);
  });
});

describe("the project file's beatVersions", () => {
  it("holds the non-empty lists of beats on the boards, this session's copy over the indexed one", async () => {
    const files = {
      [`qm-beat-snaps-v1-${NS}-b1.json`]: [v(1)],
      [`qm-beat-snaps-v1-${NS}-b2.json`]: [v(2)],
      [`qm-beat-snaps-v1-${NS}-gone.json`]: [v(9)],
    };
    const { store } = fixture(files);
    const boards = [board([note("b1"), note("b2"), note("b3"), null])];
    await store.track(boards);
    await store.save([v(5)], "b2");
    await store.save([v(6)], "gone");
    expect(store.projectValue(boards)).toEqual({ b1: [v(1)], b2: [v(5)] });
  });
});

describe("opening a file", () => {
  it("takes an opened file's older lists without writing, moving or removing any stored list", async () => {
    const { storage, store } = fixture();
    storage.setItem("qr:snap:4:x", JSON.stringify([v(40)]));
    storage.setItem("qr:snapof:ns-2:2:x", JSON.stringify([v(20)]));
    await store.adoptOpenedFile(
      { beatSnapshots: { "qr:snap:2:x": [v(21)], "qr:snap:../../x": [v(1)], "qr:snapv2:ns-9:b": [v(3)] } },
      { collaboratorSource: null },
    );
    const keys = Array.from({ length: storage.length }, (_, i) => storage.key(i)).sort();
    expect(keys).toEqual(["qr:snap:4:x", "qr:snapof:ns-2:2:x"]);
  });

  it("lets a card take over only the older list its own file carried, and the project stops carrying it", async () => {
    const { storage, store } = fixture();
    const carried = { "qr:snap:2:x": [v(21)], "qr:snap:3:1": [v(31)] };
    keepLegacyLists(storage, NS, carried);
    keepLegacyLists(storage, "ns-2", { "qr:snap:2:x": [v(20)], "qr:snap:5:x": [v(50)] });
    await store.adoptOpenedFile({ beatSnapshots: carried }, { collaboratorSource: null });

    expect(store.openCard("b-two", 2, null)).toEqual({ list: [v(21)], adopted: true });
    expect(store.openCard("b-three", 3, 1)).toEqual({ list: [v(31)], adopted: true });
    expect(store.openCard("b-five", 5, null)).toEqual({ list: [], adopted: false });
    expect(store.openCard("b-again", 2, null).adopted).toBe(false);
    expect(legacyListsOf(storage, NS)).toEqual({});
    expect(legacyListsOf(storage, "ns-2")).toEqual({ "qr:snap:2:x": [v(20)], "qr:snap:5:x": [v(50)] });
  });

  it("stores the file's list where this computer has none and merges where it has one, listing differing drafts", async () => {
    const files = { [`qm-beat-snaps-v1-${NS}-b2.json`]: [{ ts: 5, label: "Draft 1", html: "<p>mine</p>", stage: "draft1" }] };
    const { written, store } = fixture(files);
    const record = {
      planners: [board([note("b1"), note("b2")], { titles: ["Arrival", ""], statuses: [null, "draft3"] })],
      beatVersions: {
        b1: [v(1)],
        b2: [{ ts: 6, label: "Draft 1", html: "<p>theirs</p>", stage: "draft1" }],
        "bad/id": [v(7)],
        b3: [],
      },
    };
    const opened = await store.adoptOpenedFile(record, { collaboratorSource: null });
    expect(written[`qm-beat-snaps-v1-${NS}-b1.json`]).toEqual([v(1)]);
    expect(opened.conflicts.map((c) => [c.beatId, c.title, c.liveStage])).toEqual([["b2", "", "draft3"]]);
    expect((written[`qm-beat-snaps-v1-${NS}-b2.json`] as BeatVersion[]).map((x) => [x.label, x.stage ?? null])).toEqual([
      ["Draft 1, from the opened file", null],
      ["Draft 1", "draft1"],
    ]);
    expect(Object.keys(written).some((k) => k.includes("bad"))).toBe(false);

    await store.rechoose(opened.conflicts, opened.source, "file");
    const swapped = store.readNow("b2");
    expect(swapped.find((x) => x.stage === "draft1")?.html).toBe("<p>theirs</p>");
    expect(swapped.find((x) => x.stage === undefined)?.label).toBe("Draft 1, kept from this Mac");
  });
});

describe("landing a reviewed text", () => {
  it("keeps the new list and answers the note and stage", async () => {
    const { store } = fixture();
    await store.save([v(1)], "b1");
    const answer = await store.landRevision("b1", {
      mode: "draft",
      targetStage: "draft1",
      currentHtml: "<p>c</p>",
      mergedHtml: "<p>m</p>",
      at: 9,
      label: "Review",
    });
    expect(answer).toEqual({ noteHtml: "<p>m</p>", stage: "draft2", landed: "draft" });
    expect(store.readNow("b1").map((x) => x.ts)).toEqual([9, 1]);
  });
});

describe("a namespace change", () => {
  it("takes this session's lists along where the new namespace has none", async () => {
    let ns = "ns-a";
    const store = createBeatVersionStore({
      storage: new MemoryStorage(),
      readJson: async () => null,
      writeJson: async () => {},
      namespace: () => ns,
      desktop: true,
    });
    await store.save([v(1)], "b1");
    ns = "ns-b";
    await store.save([v(2)], "b2");
    store.followNamespace("ns-a", "ns-b");
    expect(store.projectValue([board([note("b1"), note("b2")])])).toEqual({ b1: [v(1)], b2: [v(2)] });
  });
});
