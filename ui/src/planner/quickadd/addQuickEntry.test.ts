import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createProjectSession, type ProjectSessionApi } from "../../project/session";
import { createFakeWorld, type FakeWorld } from "../../project/session/model/fakeSessionDeps";
import { MemoryStorage } from "../../kit/storage";
import { CHARACTER_PALETTE, characterColor } from "../../kit/palettes";
import { CharacterService, CharacterStore } from "../../characters";
import { LocationStore } from "../../locations";
import { addQuickEntry, type QuickAddDeps } from "./addQuickEntry";
import { quickAddId, type QuickAddKind } from "./model";

const PATH = "/home/u/Harbour.qlmr";
const NS = "ns-harbour";
const NOW = 1_700_000_000_000;
const MARA = CHARACTER_PALETTE[0];

const fixture = JSON.stringify({
  version: 2,
  containerId: NS,
  planners: [
    {
      id: "b1",
      name: "Harbour",
      slotIds: [-1, null],
      slotUids: ["b1-c0", null],
      titles: ["Mara waits", null],
      notes: [null, null],
      sceneChars: [["Mara"], null],
      chapterTitles: ["Track 1", null],
    },
  ],
  activeId: "b1",
  charColors: { Mara: MARA },
  storyQuestions: [{ id: "sq-1", text: "Will the boat come?" }],
});

/** A name whose palette colour by hash is `colour` (or, with `not`, is not). */
function nameHashedTo(colour: string, not = false): string {
  for (let i = 0; ; i++) if ((characterColor(`Ren ${i}`) === colour) !== not) return `Ren ${i}`;
}

let world: FakeWorld;
let session: ProjectSessionApi;
let storage: MemoryStorage;
let characters: CharacterService;

function deps(over: Partial<QuickAddDeps> = {}): QuickAddDeps {
  return { project: session, characters, storage, now: () => NOW, random: () => 0.5, ...over };
}

async function open(store: MemoryStorage = new MemoryStorage()): Promise<void> {
  storage = store;
  characters = new CharacterService(
    session,
    new CharacterStore({
      storage,
      desktop: false,
      writeSideFile: () => {},
      setTimer: (f, ms) => setTimeout(f, ms),
      clearTimer: (h) => clearTimeout(h as number),
    }),
  );
  session.registerOwner(characters.owner());
  session.registerOwner(
    new LocationStore({ storage, desktop: false, writeSideFile: () => {}, setTimer: setTimeout, clearTimer: () => {} }).owner(),
  );
  world.putFile(PATH, fixture, 1_000);
  await session.openPath(PATH);
  await vi.advanceTimersByTimeAsync(700);
  session.noteInteraction();
}

const saved = () => JSON.parse(world.files.get(PATH)!.text) as Record<string, unknown>;
const stored = (key: string) => JSON.parse(storage.getItem(key) ?? "null") as unknown;

beforeEach(() => {
  vi.useFakeTimers();
  world = createFakeWorld();
  session = createProjectSession(world.deps);
});

afterEach(() => {
  session.stop();
  vi.useRealTimers();
});

describe("quick-add ids", () => {
  it.each([
    [NOW, 0.5, `qa-${NOW}-i`],
    [NOW, 0.75, `qa-${NOW}-r`],
    [42, 0.125, "qa-42-4i"],
  ])("at %i with the fraction %d read %s", (now, random, id) => {
    expect(quickAddId(now, random)).toBe(id);
  });
});

describe("a quick add", () => {
  beforeEach(() => open());

  const id = `qa-${NOW}-i`;
  it.each<[QuickAddKind, string, string, unknown, string]>([
    ["location", "extraLocations", `qm-extra-locs-v1-${NS}`, "The Quay", "locations"],
    [
      "pp",
      "plantPayoffs",
      `pp_v1_${NS}`,
      {
        id,
        name: "The Quay",
        type: "object",
        status: "open",
        plantedAt: null,
        appearances: [],
        payoffAt: null,
        notes: "",
        charNames: null,
        stackIdx: null,
      },
      "pp",
    ],
    [
      "kn",
      "knowledgeItems",
      `kn_v1_${NS}`,
      { id, name: "The Quay", type: "reveal", status: "open", raisedAt: null, stages: [], resolvedAt: null, notes: "", stackIdx: null },
      "kn",
    ],
  ])("of a %s appends its entry to %s, copies the list to its storage key and names its panel", (kind, key, storageKey, entry, panel) => {
    expect(addQuickEntry(deps(), kind, "  The Quay ")).toBe(panel);
    expect(session.projectValue(key as "extraLocations")).toEqual([entry]);
    expect(stored(storageKey)).toEqual([entry]);
    expect(session.getState().unsaved).toBe(true);
  });

  it("of a location already listed keeps it once, trimmed", () => {
    addQuickEntry(deps(), "location", "The Quay");
    expect(addQuickEntry(deps(), "location", " The Quay  ")).toBe("locations");
    expect(session.projectValue("extraLocations")).toEqual(["The Quay"]);
    expect(stored(`qm-extra-locs-v1-${NS}`)).toEqual(["The Quay"]);
  });

  it("of a story question makes an open central question of the trimmed text after those the project has", async () => {
    expect(addQuickEntry(deps(), "sq", "  Who sank the boat?  ")).toBe("sq");
    const question = {
      id,
      text: "Who sank the boat?",
      type: "central",
      status: "open",
      raisedAt: null,
      stages: [],
      answeredAt: null,
      notes: "",
      charNames: null,
      stackIdx: null,
    };
    const list = stored(`qm-story-questions-v1-${NS}`) as { id: string }[];
    expect(list.map((q) => q.id)).toEqual(["sq-1", id]);
    expect(list[1]).toEqual(question);
    await session.save();
    expect((saved().storyQuestions as unknown[]).at(-1)).toMatchObject(question);
  });

  it.each([
    ["", "empty"],
    ["   \t ", "only spaces"],
  ])("of a text that is %j (%s) adds nothing", (text) => {
    for (const kind of ["character", "location", "pp", "sq", "kn"] as const) expect(addQuickEntry(deps(), kind, text)).toBeNull();
    expect(characters.records().extraChars).toEqual([]);
    expect(session.projectValue("extraLocations")).toEqual([]);
    expect(session.getState().unsaved).toBe(false);
  });

  it("of the same character twice lists the name twice, copied to storage and saved", async () => {
    addQuickEntry(deps(), "character", "Ivo");
    expect(addQuickEntry(deps(), "character", " Ivo ")).toBe("characters");
    expect(characters.records().extraChars).toEqual(["Ivo", "Ivo"]);
    expect(stored(`qm-extra-chars-v1-${NS}`)).toEqual(["Ivo", "Ivo"]);
    await session.save();
    expect(saved().extraChars).toEqual(["Ivo", "Ivo"]);
  });
});

describe("a quick-added character's colour", () => {
  beforeEach(() => open());

  it.each<[string, () => string, (name: string) => string | undefined]>([
    [
      "whose hashed colour is a known character's takes the first free palette colour",
      () => nameHashedTo(MARA),
      () => CHARACTER_PALETTE[1],
    ],
    ["whose hashed colour is free keeps it, with nothing stored", () => nameHashedTo(MARA, true), () => undefined],
    ["already on a card keeps its colour", () => "Mara", () => MARA],
  ])("of a name %s", async (_what, nameOf, expected) => {
    const name = nameOf();
    addQuickEntry(deps(), "character", name);
    expect(characters.records().charColors[name]).toBe(expected(name));
    await session.save();
    expect((saved().charColors as Record<string, string>)[name]).toBe(expected(name));
  });
});

describe("a quick add whose storage copy cannot be written", () => {
  it("keeps the entry in the project's list and the save writes it to the file", async () => {
    await open(new MemoryStorage(0));
    expect(addQuickEntry(deps(), "kn", "The letter was forged")).toBe("kn");
    await session.save();
    expect(saved().knowledgeItems).toEqual([expect.objectContaining({ id: `qa-${NOW}-i`, name: "The letter was forged" })]);
  });
});

describe("a quick add with no project open", () => {
  it("adds nothing", () => {
    characters = new CharacterService(
      session,
      new CharacterStore({ storage: null, desktop: false, writeSideFile: () => {}, setTimer: () => 0, clearTimer: () => {} }),
    );
    storage = new MemoryStorage();
    expect(addQuickEntry(deps(), "location", "The Quay")).toBeNull();
  });
});
