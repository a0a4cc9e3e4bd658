import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import type { Board } from "../../../planner/model";
import { createProjectSession, type ProjectSessionApi } from "./createProjectSession";
import { LAUNCH_FILE_OPENED_KEY, REOPEN_AFTER_UPDATE_KEY, newestHandedOver } from "./desktopDocuments";
import { createFakeWorld, type FakeWorld } from "./fakeSessionDeps";
import { HANDED_OVER_UNREADABLE_MESSAGE, missingDocumentMessage } from "./sessionTexts";

const PATH = "/home/u/Novel.qlmr";
const OTHER = "/home/u/Été à Paris.qlmr";
const OTHER_URL = "file:///home/u/%C3%89t%C3%A9%20%C3%A0%20Paris.qlmr";

function projectText(containerId: string): string {
  const board = { id: `${containerId}-b`, name: "Novel", slotIds: [-1], slotUids: ["c0"], notes: ["<p>It began.</p>"], titles: ["One"] };
  return JSON.stringify({ version: 2, containerId, planners: [board], activeId: board.id });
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

async function settle(): Promise<void> {
  await vi.advanceTimersByTimeAsync(700);
}

async function openWithUnsavedWork(): Promise<void> {
  world.putFile(PATH, projectText("ns-novel"), 1_000);
  session.start();
  await session.openPath(PATH);
  await settle();
  session.noteInteraction();
  session.updateActiveBoard((b: Board) => ({ ...b, titles: ["Changed", ...(b.titles ?? []).slice(1)] }));
}

function dialogMode(): string | null {
  const d = session.getState().dialog;
  return d?.kind === "unsaved" ? d.mode : null;
}

describe("the close request of the main window", () => {
  type Answer = "save" | "discard" | "cancel";
  it.each<[string, { unsaved: boolean; failWrites?: boolean; answers: Answer[]; destroyed: boolean; asked: number }]>([
    ["nothing unsaved closes at once", { unsaved: false, answers: [], destroyed: true, asked: 0 }],
    ["Close without Saving lets the window go", { unsaved: true, answers: ["discard"], destroyed: true, asked: 1 }],
    ["Cancel keeps the window", { unsaved: true, answers: ["cancel"], destroyed: false, asked: 1 }],
    ["Save & Close saves, then lets the window go", { unsaved: true, answers: ["save"], destroyed: true, asked: 1 }],
    [
      "a failing save asks again, and Cancel then keeps it",
      { unsaved: true, failWrites: true, answers: ["save", "cancel"], destroyed: false, asked: 2 },
    ],
  ])("%s", async (_name, c) => {
    if (c.unsaved) await openWithUnsavedWork();
    else session.start();
    world.failWrites(c.failWrites ?? false);
    world.hostEvent("host-close-requested");
    let asked = 0;
    for (const answer of c.answers) {
      await vi.advanceTimersByTimeAsync(0);
      expect(dialogMode()).toBe("window");
      asked++;
      session.answerUnsaved(answer);
    }
    await settle();
    expect(asked).toBe(c.asked);
    expect(dialogMode()).toBeNull();
    expect(world.windowCalls.includes("destroy")).toBe(c.destroyed);
    if (c.answers.includes("save") && c.destroyed) expect(JSON.parse(world.files.get(PATH)!.text).planners[0].titles[0]).toBe("Changed");
    if (!c.destroyed && c.unsaved) expect(session.getState().unsaved).toBe(true);
    // A window that stays tells the shell that no answer is awaited.
    if (!c.destroyed) expect(world.windowCalls.at(-1)).toBe("listen");
  });

  it("asks again when Save & Close's save dialog is cancelled", async () => {
    session.start();
    await session.newProject();
    session.noteInteraction();
    session.markUnsaved();
    world.answerSave(null);
    world.hostEvent("host-close-requested");
    await vi.advanceTimersByTimeAsync(0);
    session.answerUnsaved("save");
    await settle();
    expect(dialogMode()).toBe("window");
    expect(world.windowCalls).not.toContain("destroy");
  });

  it("listens while started and stops when stopped", () => {
    session.start();
    session.stop();
    expect(world.windowCalls).toEqual(["listen", "stop listening"]);
  });
});

describe("documents handed over while running", () => {
  it.each([
    ["cancel", PATH],
    ["discard", OTHER],
  ] as const)("ask about unsaved work first: %s leaves %s open", async (choice, open) => {
    await openWithUnsavedWork();
    world.putFile(OTHER, projectText("ns-other"), 2_000);
    world.handOver(OTHER_URL);
    await vi.advanceTimersByTimeAsync(0);
    expect(dialogMode()).toBe("open");
    session.answerUnsaved(choice);
    await settle();
    expect(session.getState().currentPath).toBe(open);
  });

  it("leave the project alone when it is the one already open", async () => {
    await openWithUnsavedWork();
    world.handOver("file:///home/u/Novel.qlmr");
    await settle();
    expect(dialogMode()).toBeNull();
    expect(session.getState()).toMatchObject({ currentPath: PATH, unsaved: true });
    expect(session.getState().boards[0].titles?.[0]).toBe("Changed");
  });

  it("that came before the page listened open when it starts", async () => {
    world.putFile(OTHER, projectText("ns-other"), 2_000);
    world.handOver(OTHER_URL);
    session.start();
    await settle();
    expect(session.getState().currentPath).toBe(OTHER);
  });

  it.each([
    [null, null],
    [[], null],
    [["file:///a.qlmr", "file:///b%20c.qlmr"], "/b c.qlmr"],
    [["https://example.invalid/a.qlmr"], null],
  ])("the newest of %j is %j", (answer, path) => {
    expect(newestHandedOver(answer)).toBe(path);
  });
});

describe("the launch document", () => {
  it("opens once per page session: a reload does not open it again", async () => {
    world.putFile(OTHER, projectText("ns-other"), 2_000);
    world.setLaunch([OTHER_URL]);
    session.start();
    await settle();
    expect(session.getState().currentPath).toBe(OTHER);
    expect(world.sessionStorage.getItem(LAUNCH_FILE_OPENED_KEY)).toBe(OTHER_URL);

    // The reloaded page: a new session over the same session storage.
    session.stop();
    session = createProjectSession(world.deps);
    session.start();
    await settle();
    expect(session.getState().ready).toBe(false);
  });

  it.each([
    ["missing", false, missingDocumentMessage(OTHER)],
    ["there but unreadable, without backups", true, HANDED_OVER_UNREADABLE_MESSAGE],
  ])("%s gets its own message", async (_name, exists, message) => {
    world.setLaunch([OTHER_URL]);
    if (exists) {
      world.putFile(OTHER, "x", 2_000);
      const read = world.deps.bridge.readFileAtPath;
      world.deps.bridge.readFileAtPath = async (p) => (p === OTHER ? null : read(p));
    }
    session.start();
    await settle();
    expect(session.getState().message).toBe(message);
    expect(session.getState().ready).toBe(false);
  });

  it("names the missing file in its message", () => {
    expect(missingDocumentMessage("/home/u/My Novel.qlmr")).toBe(
      "“My Novel.qlmr” could not be found. It may have been moved, renamed or deleted.",
    );
  });
});

describe("the project to reopen after an update", () => {
  it("opens once and the key is gone", async () => {
    world.putFile(PATH, projectText("ns-novel"), 1_000);
    world.storage.setItem(REOPEN_AFTER_UPDATE_KEY, PATH);
    session.start();
    await settle();
    expect(session.getState().currentPath).toBe(PATH);
    expect(world.storage.getItem(REOPEN_AFTER_UPDATE_KEY)).toBeNull();
  });
});
