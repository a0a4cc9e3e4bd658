import { describe, expect, it } from "vitest";
import { MemoryStorage } from "../../../../kit/storage";
import { newBoard, readBoardIntoPage, type Board } from "../../../../planner/model";
import { boardFromSnapshot, mergeCustomTemplates, normaliseCustomTemplate, templateFromBoard, type CustomTemplate } from "./customTemplate";
import { CUSTOM_TEMPLATES_KEY, CustomTemplateStore, type SideFiles } from "./customTemplateStore";

function board(titles: (string | null)[], beatDescs: (string | null)[] = []): Board {
  const b = readBoardIntoPage(newBoard("Board", titles.length, () => "b1"));
  return { ...b, titles, beatDescs: titles.map((_, i) => beatDescs[i] ?? null), actMarkers: [2, 7], actLabels: ["A", "B", "C"] };
}

const form = { name: "  My shape ", description: " short ", includeCards: false };

describe("templateFromBoard", () => {
  it.each([
    ["only the fifth slot titled", [null, null, null, null, "Fifth", null, null], [], 5, ["", "", "", "", "Fifth"]],
    ["no titles or descriptions", [null, null, null], [], 1, [""]],
    ["a beat description past the last title", ["One", null, null], [null, null, "Guide"], 3, ["One", "", ""]],
  ])("%s", (_, titles, descs, slots, beats) => {
    const t = templateFromBoard(board(titles, descs), form, 1_700_000_000_000, () => 0.5);
    expect(t.slots).toBe(slots);
    expect(t.beats).toEqual(beats);
    expect(t.beatDescriptions).toHaveLength(slots);
    expect(t.actMarkers.every((m) => m < slots)).toBe(true);
    expect(t.name).toBe("My shape");
    expect(t.description).toBe("short");
    expect(t.id).toMatch(/^ct-1700000000000-[0-9a-z]{4}$/);
    expect(t.plannerData).toBeUndefined();
  });

  it("keeps the whole board as text when cards are included", () => {
    const b = board(["One"]);
    const t = templateFromBoard(b, { ...form, includeCards: true });
    expect(t.includesCards).toBe(true);
    expect(JSON.parse(t.plannerData!).id).toBe(b.id);
  });
});

const rec = (id: string, extra: Partial<CustomTemplate> = {}): CustomTemplate => ({
  id,
  name: id,
  description: "",
  createdAt: 1,
  slots: 1,
  beats: [""],
  beatDescriptions: [""],
  actMarkers: [],
  actLabels: null,
  includesCards: false,
  ...extra,
});

describe("mergeCustomTemplates", () => {
  const snap = JSON.stringify(readBoardIntoPage(newBoard("Snap", 2, () => "s1")));
  it.each([
    ["the file's new ids are added after the writer's", [rec("a")], [rec("b"), rec("a")], ["a", "b"], null],
    ["the writer's copy wins over the file's", [rec("a", { name: "Mine" })], [rec("a", { name: "Theirs" })], ["a"], "Mine"],
    ["an empty file list changes nothing", [rec("a")], [], ["a"], null],
  ])("%s", (_, mine, carried, ids, name) => {
    const out = mergeCustomTemplates(mine, carried);
    expect(out.map((t) => t.id)).toEqual(ids);
    if (name) expect(out[0].name).toBe(name);
  });

  it("fills a snapshot's missing board text from the file, and keeps its own when it has one", () => {
    const mine = [rec("a", { includesCards: true }), rec("b", { includesCards: true, plannerData: "own" })];
    const out = mergeCustomTemplates(mine, [
      rec("a", { includesCards: true, plannerData: snap }),
      rec("b", { includesCards: true, plannerData: snap }),
    ]);
    expect(out[0].plannerData).toBe(snap);
    expect(out[1].plannerData).toBe("own");
  });
});

describe("normaliseCustomTemplate", () => {
  it.each([
    ["an id that could leave the folder", { ...rec("x"), id: "../../etc/passwd" }],
    ["no id", { ...rec("x"), id: undefined }],
    ["a blank name", { ...rec("x"), name: "   " }],
    ["no object", "ct-1"],
  ])("refuses %s", (_, raw) => {
    expect(normaliseCustomTemplate(raw)).toBeNull();
  });

  it("passes a snapshot's board text through the board normaliser, and drops text that is no board", () => {
    const ok = normaliseCustomTemplate({
      ...rec("a"),
      includesCards: true,
      plannerData: JSON.stringify({ id: "p1", name: "P", slotIds: [-1] }),
    });
    expect(JSON.parse(ok!.plannerData!).slotIds).toEqual([-1]);
    const bad = normaliseCustomTemplate({ ...rec("a"), includesCards: true, plannerData: "{not json" });
    expect(bad!.plannerData).toBeUndefined();
  });
});

function memoryFiles() {
  const files = new Map<string, unknown>();
  const side: SideFiles = {
    read: async (name) => files.get(name) ?? null,
    write: async (name, value) => void files.set(name, value),
    remove: async (name) => void files.delete(name),
  };
  return { files, side };
}

describe("CustomTemplateStore on the desktop", () => {
  it("keeps a snapshot's board in its side file, reads it back after a restart and deletes it with the template", async () => {
    const storage = new MemoryStorage();
    const { files, side } = memoryFiles();
    const first = new CustomTemplateStore(storage, side);
    const t = await first.save(board(["One", "Two"]), { name: "Snap", description: "", includeCards: true });
    const name = `qm-custom-template-${t!.id}.json`;
    expect(typeof files.get(name)).toBe("string");
    expect(JSON.parse(storage.getItem(CUSTOM_TEMPLATES_KEY)!)[0].plannerData).toBeUndefined();

    const again = new CustomTemplateStore(storage, side);
    expect(again.get()[0].plannerData).toBeUndefined();
    await again.loadSideFiles();
    expect((await again.snapshotBoard(again.get()[0]))?.titles?.slice(0, 2)).toEqual(["One", "Two"]);
    expect(again.forProject()[0].plannerData).toBeDefined();

    await again.remove(t!.id);
    expect(files.has(name)).toBe(false);
    expect(JSON.parse(storage.getItem(CUSTOM_TEMPLATES_KEY)!)).toEqual([]);
  });

  it("joins a project's templates into the list without replacing the writer's", async () => {
    const storage = new MemoryStorage();
    storage.setItem(CUSTOM_TEMPLATES_KEY, JSON.stringify([rec("mine-1", { name: "Mine" })]));
    const store = new CustomTemplateStore(storage, memoryFiles().side);
    await store.receive([rec("mine-1", { name: "Renamed elsewhere" }), rec("theirs-1", { name: "Theirs" })]);
    expect(store.get().map((t) => t.name)).toEqual(["Mine", "Theirs"]);
    expect(JSON.parse(storage.getItem(CUSTOM_TEMPLATES_KEY)!)).toHaveLength(2);
  });

  it("starts empty from unreadable stored text", () => {
    const storage = new MemoryStorage();
    storage.setItem(CUSTOM_TEMPLATES_KEY, "{oops");
    expect(new CustomTemplateStore(storage, null).get()).toEqual([]);
  });
});

describe("boardFromSnapshot", () => {
  it("gives the new board its id and name and every card a uid of its own", () => {
    const snap = { ...readBoardIntoPage(newBoard("Old", 2, () => "old")), slotUids: ["u1", null], stackUids: [["s1"], null] };
    let n = 0;
    const made = boardFromSnapshot(snap, "Shape", "planner-1-abcd", () => `new-${++n}`);
    expect([made.id, made.name]).toEqual(["planner-1-abcd", "Shape"]);
    expect(made.slotUids).toEqual(["new-1", null]);
    expect(made.stackUids).toEqual([["new-2"], null]);
  });
});
