import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Board } from "../../../planner/model";
import { createProjectSession, type ProjectSessionApi } from "./createProjectSession";
import { createFakeWorld, type FakeWorld } from "./fakeSessionDeps";

// A small threshold stands in for 90 MB, so the test writes no such file.
vi.mock("./sessionTexts", async (original) => ({ ...(await original<typeof import("./sessionTexts")>()), LARGE_PROJECT_TEXT: 20_000 }));

const PATH = "/home/u/Big.qlmr";
let world: FakeWorld;
let session: ProjectSessionApi;

beforeEach(async () => {
  vi.useFakeTimers();
  world = createFakeWorld();
  session = createProjectSession(world.deps);
  const planners = [{ id: "b1", name: "Big", slotIds: [-1], notes: ["<p>x</p>"], titles: ["One"], chapterTitles: ["Track 1"] }];
  world.putFile(PATH, JSON.stringify({ version: 2, containerId: "ns-big", planners, activeId: "b1" }), 1_000);
  await session.openPath(PATH);
  await vi.advanceTimersByTimeAsync(700);
});

afterEach(() => {
  session.stop();
  vi.useRealTimers();
});

function setTitle(title: string): void {
  session.noteInteraction();
  session.updateActiveBoard((b: Board) => ({ ...b, titles: [title, ...(b.titles ?? []).slice(1)] }));
}

describe("a save near the size a project can be opened at", () => {
  it("warns once per file, and again only after it was smaller in between", async () => {
    setTitle("small");
    await session.save();
    expect(session.getState().message).toBeNull();
    setTitle("x".repeat(30_000));
    await session.save();
    expect(session.getState().message).toMatch(/^This project is now 0\.0 MB, close to the 100 MB a project file can be and still open\./);
    session.dismissMessage();
    setTitle("y".repeat(30_000));
    await session.save();
    expect(session.getState().message).toBeNull();
    setTitle("small again");
    await session.save();
    setTitle("z".repeat(30_000));
    await session.save();
    expect(session.getState().message).not.toBeNull();
  });
});
