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
const EXAMPLE: Board = { id: "demo-1", name: "Sample Story", slotIds: [-1], titles: ["Opening"], notes: ["<p>Rain.</p>"] };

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

const picks = () => world.calls.filter((c) => c.op === "pickSavePath").length;

describe("a Story Example as the open project", () => {
  it("opens without a file, saved, and Save asks where to write it, never over the file opened before", async () => {
    expect(await session.openStoryExample({ boards: [EXAMPLE] }, "Sample Story")).toBe(true);
    expect(session.getState()).toMatchObject({ storyExample: true, currentPath: null, unsaved: false, displayName: "Sample Story" });
    world.answerSave(null);
    await session.save();
    expect(picks()).toBe(1);
    expect(world.files.get(PATH)?.text).toBe(TEXT);
    expect(session.getState().storyExample).toBe(true);
  });

  it("becomes the writer's own project once saved to a file", async () => {
    await session.openStoryExample({ boards: [EXAMPLE] }, "Sample Story");
    world.answerSave("/home/u/Mine.qlmr");
    await session.save();
    expect(session.getState()).toMatchObject({ storyExample: false, currentPath: "/home/u/Mine.qlmr" });
  });

  it.each([
    ["discard", true],
    ["cancel", false],
  ] as const)("asks first over unsaved work: %s", async (choice, opened) => {
    session.noteInteraction();
    session.updateActiveBoard((b) => ({ ...b, titles: ["Edited"] }));
    const opening = session.openStoryExample({ boards: [EXAMPLE] }, "Sample Story");
    await vi.advanceTimersByTimeAsync(0);
    session.answerUnsaved(choice);
    expect(await opening).toBe(opened);
    expect(session.getState()).toMatchObject({ storyExample: opened, currentPath: opened ? null : PATH });
  });

  it("closes without a question even after edits, and leaves any other project open", async () => {
    session.closeStoryExample();
    expect(session.getState()).toMatchObject({ ready: true, currentPath: PATH });
    await session.openStoryExample({ boards: [EXAMPLE] }, "Sample Story");
    session.noteInteraction();
    session.updateActiveBoard((b) => ({ ...b, titles: ["Edited"] }));
    session.closeStoryExample();
    expect(session.getState()).toMatchObject({ ready: false, storyExample: false, dialog: null });
  });
});
