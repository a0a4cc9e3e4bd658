import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createProjectSession, type ProjectSessionApi } from "./createProjectSession";
import { createFakeWorld, type FakeWorld } from "./fakeSessionDeps";
import type { Board } from "../../../planner/model";

const PATH = "/home/u/Novel.qlmr";
const TEXT = JSON.stringify({
  version: 2,
  containerId: "ns-novel",
  planners: [{ id: "b1", name: "Novel", slotIds: [-1], notes: ["<p>It began.</p>"], titles: ["One"], chapterTitles: ["Track 1"] }],
  activeId: "b1",
});
const IMPORTED: Board = { id: "imp-1", name: "Night Ferry", slotIds: [-1, -1], titles: ["Kitchen", "Pier"], notes: [null, null] };

let world: FakeWorld;
let session: ProjectSessionApi;

beforeEach(async () => {
  vi.useFakeTimers();
  world = createFakeWorld();
  session = createProjectSession(world.deps);
  world.putFile(PATH, TEXT, 1_000);
  await session.openPath(PATH);
  await vi.advanceTimersByTimeAsync(700);
});

afterEach(() => {
  session.stop();
  vi.useRealTimers();
});

const writes = () => world.calls.filter((c) => c.op === "write").length;

describe("a new project from imported boards", () => {
  it("draws the imported board, unsaved and without a file, and leaves the open file as it was", async () => {
    expect(await session.newProjectFromBoards([IMPORTED], ["Bob"], ["Kitchen"])).toBe(true);
    const s = session.getState();
    expect(s.boards.map((b) => b.name)).toEqual(["Night Ferry"]);
    expect(s.activeBoardId).toBe("imp-1");
    expect(s.activeBoard?.actZones).toEqual(["Act 1", "Act 2", "Act 3"]);
    expect(s).toMatchObject({ unsaved: true, currentPath: null, namespace: "imp-1" });
    expect(world.files.get(PATH)?.text).toBe(TEXT);
    expect(writes()).toBe(0);
  });

  it("hands the character and place names to the owners of the cast and location lists", async () => {
    const received: Record<string, unknown>[] = [];
    session.registerOwner({
      owner: "lists",
      keys: ["extraChars", "extraLocations"],
      receive: (v) => void received.push(v),
      read: () => ({}),
      reset() {},
    });
    await session.newProjectFromBoards([IMPORTED], ["Bob", "Mary"], ["Kitchen"]);
    await vi.advanceTimersByTimeAsync(0);
    expect(received.at(-1)).toEqual({ extraChars: ["Bob", "Mary"], extraLocations: ["Kitchen"] });
  });

  it.each([
    ["discard", true],
    ["cancel", false],
  ] as const)("asks first over unsaved work: %s", async (choice, replaced) => {
    session.noteInteraction();
    session.updateActiveBoard((b) => ({ ...b, titles: ["Edited"] }));
    const starting = session.newProjectFromBoards([IMPORTED], [], []);
    await vi.advanceTimersByTimeAsync(0);
    session.answerUnsaved(choice);
    expect(await starting).toBe(replaced);
    expect(session.getState().currentPath).toBe(replaced ? null : PATH);
    expect(world.files.get(PATH)?.text).toBe(TEXT);
  });
});
