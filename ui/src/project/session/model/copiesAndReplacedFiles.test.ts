import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createProjectSession, type ProjectSessionApi } from "./createProjectSession";
import { createFakeWorld, type FakeWorld } from "./fakeSessionDeps";

const NOVEL = "/home/u/Novel.qlmr";
const OTHER = "/home/u/Other.qlmr";

function projectText(containerId: string, extra: Record<string, unknown> = {}): string {
  return JSON.stringify({
    version: 2,
    containerId,
    planners: [
      { id: `b-${containerId}`, name: "Story", slotIds: [-1], slotUids: [`u-${containerId}`], notes: ["<p>x</p>"], titles: ["One"] },
    ],
    activeId: `b-${containerId}`,
    ...extra,
  });
}

let world: FakeWorld;
let session: ProjectSessionApi;

beforeEach(() => {
  vi.useFakeTimers();
  world = createFakeWorld();
  session = createProjectSession(world.deps);
});

afterEach(() => {
  session.stop();
  vi.useRealTimers();
});

async function open(path: string, text: string): Promise<void> {
  world.putFile(path, text, 1_000);
  await session.openPath(path);
  await vi.advanceTimersByTimeAsync(700);
}

function saved(path: string): Record<string, unknown> {
  return JSON.parse(world.files.get(path)!.text) as Record<string, unknown>;
}

describe("a copy opened as a separate project", () => {
  it("shows its given name, owns no path, stays unsaved, and Save asks for a place without touching the original", async () => {
    await open(NOVEL, projectText("ns-novel"));
    const original = world.files.get(NOVEL)!.text;
    const outcome = await session.loadFromText(projectText("ns-novel"), "Novel (restored).qlmr", null, { separate: true });
    expect(outcome.ok).toBe(true);
    await vi.advanceTimersByTimeAsync(5_000);
    const s = session.getState();
    expect([s.displayName, s.currentPath, s.unsaved]).toEqual(["Novel (restored).qlmr", null, true]);
    expect(s.namespace).not.toBe("ns-novel");

    world.answerSave(null);
    await session.save();
    expect(world.ops()).toContain("pickSavePath");
    expect(world.files.get(NOVEL)!.text).toBe(original);
    expect(session.getState().unsaved).toBe(true);
  });
});

describe("Save As onto a file", () => {
  it.each([
    ["an existing project file is kept as a backup before it is replaced", true],
    ["a new path has nothing to keep", false],
  ])("%s", async (_name, exists) => {
    await open(NOVEL, projectText("ns-novel"));
    const before = projectText("ns-other");
    if (exists) world.putFile(OTHER, before);
    world.answerSave(OTHER);
    expect(await session.saveAs()).toBe(true);
    const order = world.calls.filter((c) => c.path === OTHER).map((c) => c.op);
    expect(order).toEqual(["backup", "write", "written"]);
    expect(world.backups.filter((b) => b.content === before)).toHaveLength(exists ? 1 : 0);
    expect(saved(OTHER).containerId).toBe(session.getState().namespace);
  });
});

describe("the older draft lists a file carries", () => {
  const novelLists = { "qr:snap:2:x": [{ ts: 1, label: "old", html: "<p>novel</p>" }] };
  const otherLists = {
    "qr:snap:2:x": [{ ts: 2, label: "old", html: "<p>other</p>" }],
    "qr:snap:4:1": [{ ts: 3, label: "o", html: "<p>o</p>" }],
  };

  it("go back into their own project's file alone, and opening another file keeps them", async () => {
    await open(NOVEL, projectText("ns-novel", { beatSnapshots: novelLists }));
    await open(OTHER, projectText("ns-other", { beatSnapshots: otherLists }));
    await session.save();
    expect(saved(OTHER).beatSnapshots).toEqual(otherLists);

    await open(NOVEL, world.files.get(NOVEL)!.text);
    session.markUnsaved();
    await session.save();
    expect(saved(NOVEL).beatSnapshots).toEqual(novelLists);
  });

  it("follow the project into the namespace Save As gives it", async () => {
    await open(NOVEL, projectText("ns-novel", { beatSnapshots: novelLists }));
    world.answerSave("/home/u/Copy.qlmr");
    expect(await session.saveAs()).toBe(true);
    expect(saved("/home/u/Copy.qlmr").beatSnapshots).toEqual(novelLists);
  });
});
