// The collaboration keys a file brings: kept through saves only in their own
// shape, and a merge remembered for the next project that opens.

import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createProjectSession, type ProjectSessionApi } from "./createProjectSession";
import { createFakeWorld, type FakeWorld } from "./fakeSessionDeps";

const PATH = "/home/u/Harbour.qlmr";

function text(extra: Record<string, unknown>): string {
  return JSON.stringify({
    version: 2,
    containerId: "ns-home",
    planners: [{ id: "b1", name: "Harbour", slotIds: [-1], slotUids: ["u1"], notes: ["<p>x</p>"], titles: ["One"] }],
    activeId: "b1",
    ...extra,
  });
}

let world: FakeWorld;
let session: ProjectSessionApi;
const openMerge = vi.fn();

beforeEach(() => {
  vi.useFakeTimers();
  world = createFakeWorld();
  session = createProjectSession({ ...world.deps, hooks: { openMerge } });
  openMerge.mockReset();
});

afterEach(() => {
  session.stop();
  vi.useRealTimers();
});

async function openAndSave(extra: Record<string, unknown>): Promise<Record<string, unknown>> {
  world.putFile(PATH, text(extra), 1_000);
  await session.openPath(PATH);
  await vi.advanceTimersByTimeAsync(700);
  session.markUnsaved();
  await session.save();
  return JSON.parse(world.files.get(PATH)!.text) as Record<string, unknown>;
}

describe("the collaborator block of an opened file", () => {
  const block = { name: "Ana", createdAt: "2025-03-01T00:00:00.000Z" };
  it.each([
    ["a number for the block", { collaborator: 5, baseSnapshot: { scenes: {} } }, false, null],
    ["a text for the snapshot", { collaborator: block, baseSnapshot: "b" }, false, "Ana"],
    ["a list for the block", { collaborator: [block], baseSnapshot: { scenes: {} } }, false, null],
    ["both in shape", { collaborator: { ...block, extra: 1 }, baseSnapshot: { scenes: {} } }, true, "Ana"],
  ])("with %s is written back only in its own shape", async (_, extra, kept, shown) => {
    const saved = await openAndSave(extra);
    expect(session.getState().collaboratorName).toBe(shown);
    if (!kept) {
      expect(saved).not.toHaveProperty("collaborator");
      expect(saved).not.toHaveProperty("baseSnapshot");
      return;
    }
    expect(Object.keys(saved).slice(-2)).toEqual(["collaborator", "baseSnapshot"]);
    expect(saved.collaborator).toEqual(block);
    expect(saved.baseSnapshot).toEqual({ scenes: {} });
  });
});

describe("a remembered merge", () => {
  it("opens over the next project made ready, 900 ms after", async () => {
    expect(session.mergeAvailable()).toBe(true);
    session.rememberMerge("their text", "Bo");
    world.putFile(PATH, text({}), 1_000);
    await session.openPath(PATH);
    await vi.advanceTimersByTimeAsync(850);
    expect(openMerge).not.toHaveBeenCalled();
    await vi.advanceTimersByTimeAsync(100);
    expect(openMerge).toHaveBeenCalledWith("their text", "Bo");
  });

  it("is dropped when the project takes longer than a minute to open", async () => {
    session.rememberMerge("their text", "Bo");
    await vi.advanceTimersByTimeAsync(61_000);
    world.putFile(PATH, text({}), 1_000);
    await session.openPath(PATH);
    await vi.advanceTimersByTimeAsync(2_000);
    expect(openMerge).not.toHaveBeenCalled();
  });
});
