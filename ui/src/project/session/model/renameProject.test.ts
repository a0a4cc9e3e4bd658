import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createProjectSession, type ProjectSessionApi } from "./createProjectSession";
import { createFakeWorld, type FakeWorld } from "./fakeSessionDeps";
import { renameRefusal } from "./renameProject";
import {
  RENAME_BAD_NAME_MESSAGE,
  RENAME_EXISTS_MESSAGE,
  RENAME_FAILED_MESSAGE,
  RENAME_MISSING_MESSAGE,
  RENAME_OPEN_ELSEWHERE_MESSAGE,
} from "./sessionTexts";

const OPEN = "/home/u/Novel.qlmr";
const OTHER = "/home/u/Sequel.qlmr";

function projectText(containerId: string): string {
  return JSON.stringify({ version: 2, containerId, planners: [{ id: `${containerId}-b`, name: "Book", slotIds: [-1] }] });
}

let world: FakeWorld;
let session: ProjectSessionApi;
const scheduleMoves: unknown[][] = [];

beforeEach(async () => {
  vi.useFakeTimers();
  scheduleMoves.length = 0;
  world = createFakeWorld();
  world.deps.hooks = { renameProjectPath: (...args: unknown[]) => void scheduleMoves.push(args) };
  session = createProjectSession(world.deps);
  session.start();
  world.putFile(OTHER, projectText("ns-sequel"), 1_000);
  await session.openPath(OTHER);
  world.putFile(OPEN, projectText("ns-novel"), 1_000);
  await session.openPath(OPEN);
  await vi.advanceTimersByTimeAsync(700);
});

afterEach(() => {
  session.stop();
  vi.useRealTimers();
});

describe("the message of a refused rename", () => {
  it.each([
    ["exists", RENAME_EXISTS_MESSAGE],
    ["open elsewhere", RENAME_OPEN_ELSEWHERE_MESSAGE],
    ["missing", RENAME_MISSING_MESSAGE],
    ["bad name", RENAME_BAD_NAME_MESSAGE],
    ["No space left on device (os error 28)", RENAME_FAILED_MESSAGE],
    ["", RENAME_FAILED_MESSAGE],
    // A reason word that only looks like a key of the table's prototype is still unknown.
    ["constructor", RENAME_FAILED_MESSAGE],
  ])("%j reads as the message for it", (reason, message) => {
    expect(renameRefusal(reason)).toBe(message);
  });
});

describe("renaming a project file", () => {
  it.each([
    ["a name with a slash", "Drafts/Novel", RENAME_BAD_NAME_MESSAGE],
    ["a name with a colon", "Act: One", RENAME_BAD_NAME_MESSAGE],
    ["a hidden name", ".novel", RENAME_BAD_NAME_MESSAGE],
    ["the name of a file beside it", "Sequel", RENAME_EXISTS_MESSAGE],
  ])("%s is refused with its message and nothing moves", async (_case, name, message) => {
    expect(await session.renameProject(OPEN, name)).toBe(message);
    expect(session.getState().currentPath).toBe(OPEN);
    expect(session.recent.entries().map((e) => e.path)).toEqual([OPEN, OTHER]);
    expect(world.calls.some((c) => c.op === "movePath")).toBe(false);
    expect(scheduleMoves).toEqual([]);
  });

  it("a file another copy holds is refused as open elsewhere", async () => {
    world.locks.heldByOther.add(OTHER);
    expect(await session.renameProject(OTHER, "Second Book")).toBe(RENAME_OPEN_ELSEWHERE_MESSAGE);
    expect(world.files.has(OTHER)).toBe(true);
  });

  it("a file that is gone says so", async () => {
    world.files.delete(OTHER);
    expect(await session.renameProject(OTHER, "Second Book")).toBe(RENAME_MISSING_MESSAGE);
  });

  it("the open project takes the new path and name, and its lock moves with it without an opened backup", async () => {
    const backupsBefore = world.calls.filter((c) => c.op === "backup").length;
    expect(await session.renameProject(OPEN, "  The Long Winter  ")).toBeNull();
    await vi.advanceTimersByTimeAsync(0);
    const renamed = "/home/u/The Long Winter.qlmr";
    expect(world.files.has(renamed)).toBe(true);
    expect(session.getState()).toMatchObject({ currentPath: renamed, displayName: "The Long Winter.qlmr" });
    expect(world.locks.held.has(renamed)).toBe(true);
    expect(world.locks.held.has(OPEN)).toBe(false);
    expect(world.calls.filter((c) => c.op === "backup").length).toBe(backupsBefore);
    // The recent entry keeps its place and its summary.
    const [first, second] = session.recent.entries();
    expect(first).toMatchObject({ path: renamed, name: "The Long Winter.qlmr" });
    expect(first.meta?.tracks).toBe(1);
    expect(second.path).toBe(OTHER);
    expect(world.registry.get("ns-novel")).toBe(renamed);
    expect(scheduleMoves).toEqual([[OPEN, renamed, "The Long Winter"]]);
  });

  it("another recent file is renamed without touching the open project", async () => {
    expect(await session.renameProject(OTHER, "Second Book.QLMR")).toBeNull();
    expect(session.getState().currentPath).toBe(OPEN);
    expect(session.recent.entries().map((e) => e.path)).toEqual([OPEN, "/home/u/Second Book.QLMR"]);
    expect(world.registry.get("ns-sequel")).toBe("/home/u/Second Book.QLMR");
  });

  it("a schedule that fails to follow does not undo a rename that happened", async () => {
    world.deps.hooks = {
      renameProjectPath: () => {
        throw new Error("schedule unreadable");
      },
    };
    const fresh = createProjectSession(world.deps);
    world.putFile(OTHER, projectText("ns-sequel"), 1_000);
    expect(await fresh.renameProject(OTHER, "Second Book")).toBeNull();
    expect(world.files.has("/home/u/Second Book.qlmr")).toBe(true);
  });
});
