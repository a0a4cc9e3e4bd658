import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createProjectSession, type ProjectSessionApi } from "../project/session";
import { createFakeWorld, type FakeWorld } from "../project/session/model/fakeSessionDeps";
import { MemoryStorage } from "../kit/storage";
import { CHARACTER_PALETTE, characterHashIndex } from "../kit/palettes";
import { CharacterService } from "./characterService";
import { CharacterStore } from "./characterStore";

const PATH = "/home/u/Cast.qlmr";

function board(id: string, chars: string[][]) {
  return {
    id,
    name: id,
    slotIds: chars.map(() => -1),
    slotUids: chars.map((_, i) => `${id}-c${i}`),
    notes: chars.map(() => "<p>Text.</p>"),
    titles: chars.map((_, i) => `Scene ${i + 1}`),
    sceneChars: chars,
    slotPovChars: chars.map((c) => c[0] ?? null),
    chapterTitles: ["Track 1", ...chars.slice(1).map(() => null)],
  };
}

const fixture = JSON.stringify({
  version: 2,
  containerId: "ns-cast",
  planners: [board("b1", [["Mara", "Ren"], ["Ren"]]), board("b2", [["Mara"]])],
  activeId: "b1",
  charColors: { Mara: "#ef4444", Ren: "#123456" },
  charNotes: { Mara: "pilot" },
  storyQuestions: [{ id: "sq-1", text: "Will Mara go?", charNames: ["Mara"] }],
  locationMap: { worlds: [], places: { Dock: { x: 1 } }, routes: [{ a: "Dock", b: "Keep" }] },
  cmmState: {
    groups: "not a list",
    links: [{ id: "l1", charA: "Mara", typeA: "fear", entryIdA: "e1", charB: "Ren", typeB: "need", entryIdB: "e2", linkType: "feud" }],
  },
  charRelTree: { relationships: [{ id: "r1", charA: "Mara", charB: "Ren", label: "Rivals" }, 7] },
});

let world: FakeWorld;
let session: ProjectSessionApi;
let storage: MemoryStorage;
let service: CharacterService;

beforeEach(async () => {
  vi.useFakeTimers();
  world = createFakeWorld();
  session = createProjectSession(world.deps);
  storage = new MemoryStorage();
  service = new CharacterService(
    session,
    new CharacterStore({
      storage,
      desktop: false,
      writeSideFile: () => {},
      setTimer: (f, ms) => setTimeout(f, ms),
      clearTimer: (h) => clearTimeout(h as number),
    }),
  );
  session.registerOwner(service.owner());
  service.follow();
  world.putFile(PATH, fixture, 1_000);
  await session.openPath(PATH);
  await vi.advanceTimersByTimeAsync(700);
});

afterEach(() => {
  session.stop();
  vi.useRealTimers();
});

const saved = () => JSON.parse(world.files.get(PATH)!.text) as Record<string, unknown>;

describe("the characters of an open project", () => {
  it("open with old default colours moved onto the palette, and copy their records to browser storage", () => {
    expect(service.records().charColors).toEqual({ Mara: CHARACTER_PALETTE[characterHashIndex("Mara")], Ren: "#123456" });
    expect(JSON.parse(storage.getItem("qm-char-notes-v1-ns-cast")!)).toEqual({ Mara: "pilot" });
    expect(service.allChars()).toEqual(["Mara", "Ren"]);
  });

  it("read the matrix's and the map's records of an older file in their present shape", () => {
    const { cmmState, charRelTree } = service.records();
    expect(cmmState.groups).toEqual([]);
    expect(cmmState.links).toEqual([
      expect.objectContaining({
        id: "l1",
        linkType: null,
        entries: [
          { char: "Mara", type: "fear", entryId: "e1" },
          { char: "Ren", type: "need", entryId: "e2" },
        ],
      }),
    ]);
    expect(charRelTree.relationships).toEqual([expect.objectContaining({ id: "r1", chars: ["Mara", "Ren"], label: "Rivals" })]);
  });

  it("rename a character on every board and in the records other subsystems keep, and the save writes it", async () => {
    session.noteInteraction();
    expect(service.renameCharacter("Mara", "Nell")).toBeNull();
    expect(service.allChars()).toEqual(["Nell", "Ren"]);
    await session.save();
    const file = saved();
    const [b1, b2] = file.planners as { sceneChars: string[][]; slotPovChars: string[] }[];
    expect(b1.sceneChars.slice(0, 2)).toEqual([["Nell", "Ren"], ["Ren"]]);
    expect(b1.slotPovChars[0]).toBe("Nell");
    expect(b2.sceneChars[0]).toEqual(["Nell"]);
    expect(file.charNotes).toEqual({ Nell: "pilot" });
    expect((file.storyQuestions as { charNames: string[] }[])[0].charNames).toEqual(["Nell"]);
  });

  it("keep the cast's identity through an edit that names no one new, and change it when one does", () => {
    const before = service.allChars();
    session.updateActiveBoard((b) => ({ ...b, titles: ["Retitled", ...(b.titles ?? []).slice(1)] }));
    expect(service.allChars()).toBe(before);
    session.updateActiveBoard((b) => ({ ...b, sceneChars: [["Mara", "Ren", "Ivo"], ...(b.sceneChars ?? []).slice(1)] }));
    expect(service.allChars()).toEqual(["Ivo", "Mara", "Ren"]);
  });

  it("refuse a rename onto another character's name in another case and name the clash", () => {
    expect(service.renameCharacter("Mara", " ren ")).toBe("Ren");
    expect(service.records().charNotes).toEqual({ Mara: "pilot" });
  });

  it("rename a location in the map the owners table holds, dropping a route whose ends became one", () => {
    session.noteInteraction();
    expect(service.renameLocation("Dock", "Keep")).toBe(null);
    expect(session.projectValue("locationMap")).toEqual({ worlds: [], places: { Keep: { x: 1 } }, routes: [] });
  });

  it("give a character added with a clashing colour the first free one", () => {
    const taken = service.records().charColors.Mara;
    let name = "";
    for (let i = 0; name === ""; i++) if (CHARACTER_PALETTE[characterHashIndex(`N${i}`)] === taken) name = `N${i}`;
    service.addCharacter(name);
    const used = new Set([taken, "#123456"]);
    expect(service.records().charColors[name]).toBe(CHARACTER_PALETTE.find((c) => !used.has(c)));
    expect(service.records().extraChars).toEqual([name]);
  });

  it("remove a Photo Card's picture from its card and from the main picture it gave, which stays cleared", () => {
    const photo = { dataUrl: "data:image/webp;base64,UE9SVFJBSVQ=", cropX: 0, cropY: 0, scale: 1, subtitle: "Character" };
    session.updateActiveBoard((b) => ({
      ...b,
      slotIds: [-10, ...b.slotIds.slice(1)],
      titles: ["Mara", ...(b.titles ?? []).slice(1)],
      slotPhotos: [photo],
    }));
    expect(service.records().charPhotos.Mara).toBe(photo.dataUrl);
    service.removeCardPhoto(service.characterGallery().Mara[0]);
    expect(service.records().charPhotos.Mara).toBeUndefined();
    expect((service.boards()[0].slotPhotos as unknown[])[0]).toBeNull();
  });
});
