import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { createProjectSession, type ProjectSessionApi } from "./createProjectSession";
import { createFakeWorld, fakeMark, type FakeWorld } from "./fakeSessionDeps";
import {
  INVALID_FILE_MESSAGE,
  OPEN_FAILED_MESSAGE,
  RECENT_MISSING_MESSAGE,
  RECENT_UNREADABLE_MESSAGE,
  SAVE_FAILED_MESSAGE,
  COPY_OVER_OWN_FILE_MESSAGE,
  STATUS_AUTOSAVE_FAILED,
  STATUS_FAILED,
} from "./sessionTexts";
import type { Board } from "../../../planner/model";
import { REDRAW_WITHIN_MS } from "./saveFlow";

const PATH = "/home/u/Novel.qlmr";

function board(id: string, name: string, notes: (string | null)[]): Record<string, unknown> {
  return {
    id,
    name,
    slotIds: notes.map((n) => (n === null ? null : -1)),
    slotUids: notes.map((n, i) => (n === null ? null : `${id}-c${i}`)),
    notes,
    titles: notes.map((n, i) => (n === null ? null : `Scene ${i + 1}`)),
    chapterTitles: ["Track 1", ...notes.slice(1).map(() => null)],
  };
}

function projectText(extra: Record<string, unknown> = {}): string {
  return JSON.stringify(
    {
      version: 2,
      containerId: "ns-novel",
      savedAt: "2024-03-01T10:00:00.000Z",
      planners: [board("b1", "Novel", ["<p>It began.</p>", "<p>It went on.</p>"]), board("b2", "Backstory", ["<p>Before.</p>"])],
      activeId: "b1",
      ...extra,
    },
    null,
    2,
  );
}

let world: FakeWorld;
let session: ProjectSessionApi;

beforeEach(() => {
  vi.useFakeTimers();
  vi.setSystemTime(new Date("2024-05-01T09:00:00Z"));
  world = createFakeWorld();
  session = createProjectSession(world.deps);
});

afterEach(() => {
  session.stop();
  vi.useRealTimers();
});

async function openFixture(text = projectText(), path = PATH): Promise<void> {
  world.putFile(path, text, 1_000);
  await session.openPath(path);
  await vi.advanceTimersByTimeAsync(700);
}

function edit(title: string): void {
  session.noteInteraction();
  session.updateActiveBoard((b: Board) => ({ ...b, titles: [title, ...(b.titles ?? []).slice(1)] }));
}

function savedRecord(path = PATH): Record<string, unknown> {
  return JSON.parse(world.files.get(path)!.text) as Record<string, unknown>;
}

function writes(): number {
  return world.calls.filter((c) => c.op === "write").length;
}

describe("loading a project file", () => {
  it.each([
    ["not JSON", "{not json", INVALID_FILE_MESSAGE],
    ["version 0", '{"version":0,"planners":[]}', INVALID_FILE_MESSAGE],
    ["an array", "[1, 2]", INVALID_FILE_MESSAGE],
    ["a board without cards", '{"version":2,"planners":[{"id":"b"}]}', INVALID_FILE_MESSAGE],
  ])("refuses %s and changes nothing", async (_name, text, message) => {
    await openFixture();
    const before = session.getState();
    const outcome = await session.loadFromText(text, "Bad.qlmr", "/home/u/Bad.qlmr");
    expect(outcome.ok).toBe(false);
    expect(session.getState().message).toBe(message);
    expect(session.getState().currentPath).toBe(PATH);
    expect(session.getState().boards).toBe(before.boards);
  });

  it.each([
    ["a text without a path (an undone Clear All)", {}, PATH],
    ["a separate project", { separate: true }, null],
  ])("keeps the right file after loading %s, and a change marked at once survives the settling", async (_name, options, path) => {
    await openFixture();
    await session.loadFromText(projectText(), null, null, options);
    session.markUnsaved();
    await vi.advanceTimersByTimeAsync(700);
    expect(session.getState().currentPath).toBe(path);
    expect(session.getState().unsaved).toBe(true);
  });

  it("opens {version: 2} alone as one board named Board", async () => {
    await openFixture('{"version": 2}');
    const s = session.getState();
    expect(s.ready).toBe(true);
    expect(s.boards.map((b) => b.name)).toEqual(["Board"]);
    expect(s.activeBoardId).toBe(s.boards[0].id);
  });

  it("cuts card notes to the allowed HTML and gives hostile ids fresh ones", async () => {
    const hostile = projectText({
      containerId: "../../etc",
      planners: [{ ...board("../b1", "Novel", ['<p onclick="x()">Hi</p><script>alert(1)</script>']), slotUids: ["a/b"] }],
      activeId: "../b1",
    });
    await openFixture(hostile);
    const s = session.getState();
    const b = s.boards[0];
    expect(b.id).not.toContain("/");
    expect(b.slotUids?.[0]).not.toContain("/");
    expect(s.namespace).not.toContain(".");
    expect(b.notes?.[0]).toBe("<p>Hi</p>");
  });

  it("keeps the project saved 600 ms after opening, but never swallows an edit made meanwhile", async () => {
    world.putFile(PATH, projectText(), 1_000);
    await session.openPath(PATH);
    await vi.advanceTimersByTimeAsync(100);
    edit("Typed at once");
    await vi.advanceTimersByTimeAsync(1_000);
    expect(session.getState().unsaved).toBe(true);
  });

  it("does not count the page settling after a load as an edit", async () => {
    world.putFile(PATH, projectText(), 1_000);
    await session.openPath(PATH);
    session.updateActiveBoard((b) => ({ ...b, wordHistory: { "2024-05-01": 7 } }));
    await vi.advanceTimersByTimeAsync(700);
    expect(session.getState().unsaved).toBe(false);
  });

  it.each([
    ["without a namespace", projectText({ containerId: undefined }), true, true],
    ["whose namespace another path owns", projectText(), true, false],
  ])("opens a file %s unsaved, so its namespace reaches the file", async (_name, text, unsaved, updatedBanner) => {
    if (!updatedBanner) await openFixture(projectText(), "/home/u/Original.qlmr");
    await openFixture(text);
    expect(session.getState().unsaved).toBe(unsaved);
    expect(session.getState().projectUpdated).toBe(updatedBanner);
    await session.save();
    expect(typeof savedRecord().containerId).toBe("string");
    expect(savedRecord().containerId).toBe(session.getState().namespace);
  });

  it.each([
    [["sdtManual", "fromTheFuture"], true],
    [["sdtManual", "arcGroups", ""], false],
  ])("raises the newer-file event for features %j: %s", async (features, raised) => {
    await openFixture(projectText({ features, savedBy: "9.0.0" }));
    const events = world.emitted.filter((e) => e.event === "qm-newer-file");
    expect(events).toEqual([{ event: "qm-newer-file", detail: raised ? { savedBy: "9.0.0" } : null }]);
  });

  it.each([
    ["another project opens", () => openFixture(projectText(), "/home/u/Other.qlmr")],
    ["a new project starts", () => session.newProject()],
    ["the project closes", () => session.close()],
  ])("clears the newer-file notice when %s", async (_name, next) => {
    await openFixture(projectText({ features: ["fromTheFuture"], savedBy: "9.0.0" }));
    world.emitted.length = 0;
    await next();
    expect(world.emitted.filter((e) => e.event === "qm-newer-file")).toEqual([{ event: "qm-newer-file", detail: null }]);
  });

  it("shows the at-open arrival when the file changed since this computer last saved it, protecting the last save", async () => {
    world.marks.set(PATH, fakeMark("what this computer wrote"));
    world.backups.push(
      { path: "/b/opened.qlmr", ts: 1, tag: "opened", label: null, bytes: 10, content: "x" },
      { path: "/b/last.qlmr", ts: 2, tag: "last", label: null, bytes: 20, content: "y" },
    );
    await openFixture(projectText({ collaborator: { name: "Ada" } }));
    const dialog = session.getState().dialog;
    expect(dialog?.kind).toBe("arrival");
    if (dialog?.kind !== "arrival") return;
    expect(dialog.arrival).toMatchObject({ mode: "at-open", filename: "Novel.qlmr", collaborator: "Ada" });
    expect(dialog.arrival.kept?.path).toBe("/b/last.qlmr.kept");
    // The opened text is now what this computer knows, so a save is not withheld.
    expect(world.marks.get(PATH)).toBe(fakeMark(world.files.get(PATH)!.text));
  });

  it.each([
    ["the text this computer was writing", true, null],
    ["a text this computer never wrote", false, "arrival"],
  ])("after a save cut off before its mark was recorded, opening a file holding %s", async (_what, same, dialog) => {
    world.marks.set(PATH, fakeMark("what this computer wrote before"));
    world.backups.push({ path: "/b/last.qlmr", ts: 2, tag: "last", label: null, bytes: 20, content: "y" });
    world.writingMarks.set(PATH, fakeMark(same ? projectText() : "what it was writing"));
    await openFixture();
    expect(session.getState().dialog?.kind ?? null).toBe(dialog);
    expect(world.calls.some((c) => c.op === "protect")).toBe(!same);
  });

  it("writes back every key no owner holds yet, arcs across boards included", async () => {
    const held = {
      charNotes: { Ann: "Left-handed." },
      charColors: { Ann: "#123456" },
      storyDays: { "b1-c0": { day: 3 } },
      customTemplates: [{ id: "ct-1", name: "Mine" }],
      extraChars: ["Ben"],
      storyQuestions: [
        {
          id: "sq-1",
          question: "Who?",
          raisedAt: 0,
          cardUid: "b1-c0",
          boardId: "b1",
          stages: [],
          answeredAt: 0,
          endCardUid: "b2-c0",
          endBoardId: "b2",
          answeredStackIdx: null,
          arcNotes: { "b1-c0": "raised" },
        },
      ],
    };
    await openFixture(projectText(held));
    session.switchBoard("b2");
    await vi.advanceTimersByTimeAsync(10);
    await session.save();
    const saved = savedRecord();
    for (const key of ["charNotes", "charColors", "storyDays", "customTemplates", "extraChars"] as const) {
      expect(saved[key]).toEqual(held[key]);
    }
    const arc = (saved.storyQuestions as Record<string, unknown>[])[0];
    expect(arc).toMatchObject({ raisedAt: 0, cardUid: "b1-c0", boardId: "b1", answeredAt: 0, endCardUid: "b2-c0", endBoardId: "b2" });
    expect(arc.arcNotes).toEqual({ "b1-c0": "raised" });
  });
});

describe("owners of project keys", () => {
  it("hands an owner its keys before the project is ready and saves what it holds then", async () => {
    const got: unknown[] = [];
    let notes: unknown = {};
    session.registerOwner({
      owner: "characters",
      keys: ["charNotes"],
      receive: async (values, context) => {
        await Promise.resolve();
        got.push([values.charNotes, context.namespace, context.record.activeId]);
        notes = values.charNotes;
      },
      read: () => ({ charNotes: { ...(notes as object), Ben: "new" } }),
      reset: () => {
        notes = {};
      },
    });
    session.registerOwner({
      owner: "broken",
      keys: ["charBios"],
      receive: () => {
        throw new Error("cannot");
      },
      read: () => ({}),
      reset: () => {},
    });
    await openFixture(projectText({ charNotes: { Ann: "n" } }));
    expect(got).toEqual([[{ Ann: "n" }, "ns-novel", "b1"]]);
    expect(session.getState().ready).toBe(true);
    await session.save();
    expect(savedRecord().charNotes).toEqual({ Ann: "n", Ben: "new" });
    expect(savedRecord().charBios).toEqual({});
  });
});

describe("saving", () => {
  it("checks the disk, builds, backs up the file as it was, writes, then copies the file written as the last copy", async () => {
    await openFixture();
    const before = world.files.get(PATH)!.text;
    world.calls.length = 0;
    edit("Changed");
    await session.save();
    expect(world.ops().filter((op) => ["backup", "write", "written"].includes(op))).toEqual(["backup", "write", "written", "backup"]);
    const [rolling, last] = world.calls.filter((c) => c.op === "backup");
    expect(rolling.detail).toMatchObject({ keep: 10, minGapMs: 20 * 60_000, dailyDays: 30, mirrorDir: null });
    expect((rolling.detail as { content?: string }).content).toBeUndefined();
    expect(world.backups[1].content).toBe(before);
    expect(last.detail).toMatchObject({ tag: "last", keep: 1 });
    expect((last.detail as { content?: string }).content).toBeUndefined();
    expect(world.backups[0].content).toBe(world.files.get(PATH)!.text);
    const s = session.getState();
    expect(s.unsaved).toBe(false);
    expect(s.saveStatus).toMatchObject({ kind: "saved", how: "manual" });
    expect(world.files.get(PATH)!.text.startsWith('{\n  "version": 2,\n  "containerId": "ns-novel",\n  "savedAt": ')).toBe(true);
  });

  it("saves the project's own writing font once it is set, and drops it once given back to the settings", async () => {
    await openFixture();
    const font = {
      bodyFont: "Inter, system-ui, sans-serif",
      bodySize: 18,
      h1Font: "Georgia, serif",
      h1Size: 24,
      h2Font: "Georgia, serif",
      h2Size: 20,
      lineHeight: 1.8,
    };
    session.setWritingFont(font);
    expect(session.getState().unsaved).toBe(true);
    await session.save();
    expect(savedRecord().writingFont).toEqual(font);
    expect(session.getWritingFont()).toEqual(font);
    session.setWritingFont(null);
    await session.save();
    expect(savedRecord().writingFont ?? null).toBeNull();
  });

  it("replaces the file only once the backup of what it held is done", async () => {
    await openFixture();
    const before = world.files.get(PATH)!.text;
    edit("Changed");
    const release = world.holdBackups();
    const saving = session.save();
    await vi.advanceTimersByTimeAsync(1_000);
    expect(writes()).toBe(0);
    expect(world.files.get(PATH)!.text).toBe(before);
    release();
    await saving;
    expect(world.backups[1].content).toBe(before);
    expect((savedRecord().planners as Board[])[0].titles?.[0]).toBe("Changed");
  });

  it("keeps the project unsaved when an edit arrives while saving", async () => {
    await openFixture();
    edit("First");
    const release = world.holdWrites();
    const saving = session.save();
    await vi.advanceTimersByTimeAsync(0);
    edit("Second");
    release();
    await saving;
    expect(session.getState().unsaved).toBe(true);
    expect(session.getState().saveStatus.kind).toBe("saved");
  });

  it("never clears the flag when the write fails, and autosave tries again later", async () => {
    await openFixture();
    session.start();
    world.failWrites(true);
    edit("Lost?");
    await session.save();
    expect(session.getState().unsaved).toBe(true);
    expect(session.getState().saveStatus.kind).toBe("failed");
    expect(session.getState().statusLine).toEqual({ text: "Save failed", warn: true });
    world.failWrites(false);
    await vi.advanceTimersByTimeAsync(3_500);
    expect(session.getState().unsaved).toBe(false);
    expect(savedRecord().planners).toBeDefined();
    expect((savedRecord().planners as Board[])[0].titles?.[0]).toBe("Lost?");
  });

  it.each([
    ["nothing more", async () => {}, STATUS_AUTOSAVE_FAILED, true],
    ["a later autosave that fails", () => vi.advanceTimersByTimeAsync(1_000), STATUS_AUTOSAVE_FAILED, true],
    [
      "a later autosave withheld because the file changed elsewhere",
      async () => {
        world.failWrites(false);
        world.putFile(PATH, projectText().replace("Before.", "Theirs."), 5_000);
        await vi.advanceTimersByTimeAsync(1_000);
        expect(session.getState().dialog?.kind).toBe("arrival");
      },
      STATUS_AUTOSAVE_FAILED,
      true,
    ],
    [
      "a later autosave still writing",
      async () => {
        world.failWrites(false);
        world.holdWrites();
        await vi.advanceTimersByTimeAsync(1_000);
      },
      STATUS_AUTOSAVE_FAILED,
      true,
    ],
    ["a manual save that fails", () => session.save(), STATUS_FAILED, true],
    [
      "a manual save that succeeds",
      async () => {
        world.failWrites(false);
        await session.save();
      },
      expect.stringMatching(/^Saved \d\d:\d\d$/),
      false,
    ],
    [
      "an autosave that succeeds",
      async () => {
        world.failWrites(false);
        await vi.advanceTimersByTimeAsync(1_000);
      },
      expect.stringMatching(/^Autosaved \d\d:\d\d$/),
      false,
    ],
  ])("a failed autosave, then %s: what the status line says", async (_then, then, text, warn) => {
    await openFixture();
    session.start();
    world.failWrites(true);
    edit("Not on disk");
    await vi.advanceTimersByTimeAsync(3_500);
    expect(writes()).toBe(1);
    expect(session.getState().statusLine).toEqual({ text: STATUS_AUTOSAVE_FAILED, warn: true });
    await then();
    expect(session.getState().statusLine).toEqual({ text, warn });
  });

  it("runs overlapping saves one after the other, the later one writing the later state", async () => {
    await openFixture();
    edit("One");
    const release = world.holdWrites();
    const first = session.save();
    await vi.advanceTimersByTimeAsync(0);
    edit("Two");
    const second = session.save();
    await vi.advanceTimersByTimeAsync(0);
    expect(writes()).toBe(1);
    release();
    await Promise.all([first, second]);
    const order = world.calls.filter((c) => c.op === "write" || c.op === "written").map((c) => c.op);
    expect(order).toEqual(["write", "written", "write", "written"]);
    expect((savedRecord().planners as Board[])[0].titles?.[0]).toBe("Two");
    expect(session.getState().unsaved).toBe(false);
  });

  it("gives a project without a file the save dialog, then binds it to the chosen file", async () => {
    await session.newProject();
    world.answerSave("/home/u/Winter.qlmr");
    await session.save();
    const s = session.getState();
    expect(s.currentPath).toBe("/home/u/Winter.qlmr");
    expect(s.displayName).toBe("Winter.qlmr");
    expect(s.boards[0].name).toBe("Winter");
    expect((savedRecord("/home/u/Winter.qlmr").planners as Board[])[0].name).toBe("Winter");
  });
});

describe("autosave", () => {
  it("writes 3 s after the last edit, and again 3 s after an edit made while saving", async () => {
    await openFixture();
    session.start();
    edit("A");
    await vi.advanceTimersByTimeAsync(2_000);
    expect(writes()).toBe(0);
    await vi.advanceTimersByTimeAsync(1_500);
    expect(writes()).toBe(1);
    expect(session.getState().saveStatus.how).toBe("auto");
    edit("B");
    await vi.advanceTimersByTimeAsync(3_500);
    expect(writes()).toBe(2);
  });

  it("waits while the writer types in an editor (keys that reach the board only later), then writes 3 s after the last key", async () => {
    await openFixture();
    session.start();
    edit("A");
    for (let i = 0; i < 10; i++) {
      await vi.advanceTimersByTimeAsync(1_000);
      session.noteInteraction();
    }
    expect(writes()).toBe(0);
    await vi.advanceTimersByTimeAsync(3_500);
    expect(writes()).toBe(1);
  });

  it.each([
    [true, 10, 1],
    [false, 10, 0],
  ])(
    "with autosave %s every %i minutes, edits a second apart are saved %i time(s) when the interval runs out",
    async (enabled, intervalMin, expected) => {
      world.setAutosave({ enabled, intervalMin });
      await openFixture();
      session.start();
      const start = Date.now();
      while (Date.now() - start < intervalMin * 60_000 - 2_000) {
        edit(String(Date.now()));
        await vi.advanceTimersByTimeAsync(1_000);
      }
      expect(writes()).toBe(0);
      edit("last");
      await vi.advanceTimersByTimeAsync(2_500);
      expect(writes()).toBe(expected);
    },
  );
});

describe("Save As", () => {
  it("copies the namespace to the new file and leaves the old one alone", async () => {
    await openFixture();
    edit("Moved");
    world.answerSave("/home/u/Copy.qlmr");
    expect(await session.saveAs()).toBe(true);
    const s = session.getState();
    expect(s.namespace).toMatch(/^ns-new-/);
    expect(savedRecord("/home/u/Copy.qlmr").containerId).toBe(s.namespace);
    expect(s.currentPath).toBe("/home/u/Copy.qlmr");
    expect(s.unsaved).toBe(false);
    expect(world.calls.filter((c) => c.op === "backup" && (c.detail as { tag?: string }).tag === "opened").map((c) => c.path)).toEqual([
      PATH,
    ]);
    expect((world.appData.get("qm-recent-files-v1.json") as { path: string }[])[0].path).toBe("/home/u/Copy.qlmr");
  });

  it("moves the project without counting another one put on the page, as opening, a new project and closing do", async () => {
    await openFixture();
    const serial = () => session.getState().projectSerial;
    const opened = serial();
    edit("Moved");
    world.answerSave("/home/u/Copy.qlmr");
    expect(await session.saveAs()).toBe(true);
    expect(serial()).toBe(opened);
    // An undone Clear All comes back as a text without a path, in its own namespace: still the same project.
    await session.loadFromText(projectText({ containerId: session.getState().namespace }), "Copy.qlmr", null);
    expect(serial()).toBe(opened);
    await session.newProject();
    expect(serial()).toBe(opened! + 1);
    await session.close();
    expect(serial()).toBe(opened! + 2);
    await openFixture();
    expect(serial()).toBe(opened! + 3);
  });

  it("returns to the old namespace and says so when the write fails", async () => {
    await session.newProject();
    const ns = session.getState().namespace;
    world.failWrites(true);
    world.answerSave("/home/u/Winter.qlmr");
    expect(await session.saveAs()).toBe(false);
    const s = session.getState();
    expect(s.namespace).toBe(ns);
    expect(s.currentPath).toBeNull();
    expect(s.boards[0].name).toBe("Board");
    expect(s.message).toBe(SAVE_FAILED_MESSAGE);
  });

  /** Opens a project with photos, in a session whose Save As leaves them out. */
  async function openWithPhotosLeftOut(): Promise<void> {
    world.deps.hooks = {
      whatThisFileIncludes: async () => ["photos"],
      stripSaveData: (record) => ({ ...record, charPhotos: {} }),
    };
    session = createProjectSession(world.deps);
    await openFixture(projectText({ charPhotos: { Ann: "data:image/webp;base64,AAAA" } }));
  }

  it("writes a smaller copy when material is left out, and stays on its own file", async () => {
    await openWithPhotosLeftOut();
    edit("Still mine");
    world.answerSave("/home/u/Shared.qlmr");
    expect(await session.saveAs()).toBe(false);
    expect(savedRecord("/home/u/Shared.qlmr").charPhotos).toEqual({});
    expect(session.getState().currentPath).toBe(PATH);
    expect(session.getState().unsaved).toBe(true);
  });

  it("writes no smaller copy over the project's own file, and says why", async () => {
    await openWithPhotosLeftOut();
    const before = world.files.get(PATH)!.text;
    world.answerSave(PATH);
    expect(await session.saveAs()).toBe(false);
    expect(writes()).toBe(0);
    expect(world.files.get(PATH)!.text).toBe(before);
    expect(session.getState().message).toBe(COPY_OVER_OWN_FILE_MESSAGE);
  });
});

describe("change on disk", () => {
  it("does not withhold a save of a file that was only touched, and takes its new stamp", async () => {
    await openFixture();
    world.putFile(PATH, world.files.get(PATH)!.text, 99_999);
    edit("After touch");
    await session.save();
    expect(writes()).toBe(1);
    expect(session.getState().dialog).toBeNull();
  });

  it("withholds the save of a file changed elsewhere, keeps the arrival once per version and pauses autosave", async () => {
    await openFixture();
    session.start();
    const arrived = projectText({ savedAt: "2024-04-30T08:00:00.000Z" }).replace("It went on.", "Someone else wrote this.");
    world.putFile(PATH, arrived, 5_000);
    edit("Mine");
    await session.save();
    expect(writes()).toBe(0);
    expect(world.files.get(PATH)!.text).toBe(arrived);
    const dialog = session.getState().dialog;
    expect(dialog?.kind === "arrival" && dialog.arrival).toMatchObject({
      mode: "while-open",
      filename: "Novel.qlmr",
      arrived: { savedAt: "2024-04-30T08:00:00.000Z", bytes: arrived.length },
    });
    session.dismissDialog();
    expect(session.getState().autosavePaused).toBe(true);
    await vi.advanceTimersByTimeAsync(10_000);
    expect(writes()).toBe(0);
    await session.save();
    const outside = () => world.calls.filter((c) => c.op === "backup" && (c.detail as { tag?: string }).tag === "outside").length;
    expect(outside()).toBe(1);
    world.putFile(PATH, arrived.replace("Before.", "Before, again."), 6_000);
    await session.save();
    expect(outside()).toBe(2);
    session.dismissDialog();
    await session.resumeSaving();
    await vi.advanceTimersByTimeAsync(3_500);
    expect(writes()).toBe(1);
    expect(session.getState().dialog).toBeNull();
  });

  it("asks the disk first, starts the backup, starts the text on its way while the file is copied, and writes it after both", async () => {
    await openFixture();
    edit("Posted early");
    world.calls.length = 0;
    await session.save();
    const ops = world.calls.map((c) => c.op);
    expect(ops.indexOf("diskCheck")).toBeGreaterThanOrEqual(0);
    expect(ops.indexOf("diskCheck")).toBeLessThan(ops.indexOf("backup"));
    expect(ops.indexOf("backup")).toBeLessThan(ops.indexOf("postSoon"));
    expect(ops.indexOf("postSoon")).toBeLessThan(ops.indexOf("write"));
    expect(world.calls.find((c) => c.op === "postSoon")?.detail).toBe(world.files.get(PATH)!.text);

    world.putFile(PATH, projectText().replace("Before.", "Theirs."), 5_000);
    edit("Not over theirs");
    await session.save();
    expect(world.files.get(PATH)!.text).toContain("Theirs.");
  });

  it.each([
    ["a quick disk: once the file is written", false, ["written"]],
    ["a slow disk: after a moment, and again once written", true, ["waiting", "written"]],
  ])("tells the page of the editor's text handed back at Save on %s", async (_, slow, heard) => {
    await openFixture();
    edit("Before the flush");
    session.addFlushHook(() => session.updateActiveBoard((b) => ({ ...b, notes: ["<p>Handed back.</p>", ...(b.notes ?? []).slice(1)] })));
    const release = slow ? world.holdWrites() : null;
    const notices: string[] = [];
    const stop = session.subscribe(() => {
      // The snapshot the page reads is the current one.
      expect(session.getState().activeBoard?.notes?.[0]).toBe("<p>Handed back.</p>");
      notices.push(world.calls.some((c) => c.op === "written") ? "written" : "waiting");
    });
    const saved = session.save();
    await vi.advanceTimersByTimeAsync(REDRAW_WITHIN_MS);
    release?.();
    await saved;
    stop();
    expect([...new Set(notices)]).toEqual(heard);
    expect(session.getState().saveStatus.kind).toBe("saved");
  });

  it("tells the page at once of what the writer does while a save is writing", async () => {
    await openFixture();
    edit("Before the save");
    const release = world.holdWrites();
    const saved = session.save();
    await vi.advanceTimersByTimeAsync(0);
    expect(world.ops()).toContain("write");
    let heard = 0;
    const stop = session.subscribe(() => heard++);
    edit("During the save");
    expect(heard).toBeGreaterThan(0);
    release();
    await saved;
    stop();
    expect(session.getState().unsaved).toBe(true);
  });

  it("does not withhold a save of a file holding a text this computer was writing", async () => {
    await openFixture();
    const ours = projectText().replace("Before.", "Written here.");
    world.putFile(PATH, ours, 5_000);
    world.writingMarks.set(PATH, fakeMark(ours));
    edit("Next");
    await session.save();
    expect(writes()).toBe(1);
    expect(session.getState().dialog).toBeNull();
  });

  it("saves over the arrival after Keep mine and save", async () => {
    await openFixture();
    world.putFile(PATH, projectText().replace("Before.", "Theirs."), 5_000);
    edit("Mine wins");
    await session.save();
    await session.keepMineAndSave();
    expect((savedRecord().planners as Board[])[0].titles?.[0]).toBe("Mine wins");
  });
});

describe("the project lock", () => {
  it("takes the lock when a path becomes current, refreshes it every 30 s and gives it back on close", async () => {
    session.start();
    await openFixture();
    expect(world.locks.held.has(PATH)).toBe(true);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(world.calls.filter((c) => c.op === "lockRefresh")).toHaveLength(2);
    await session.close();
    await vi.advanceTimersByTimeAsync(0);
    expect(world.locks.held.has(PATH)).toBe(false);
    await vi.advanceTimersByTimeAsync(60_000);
    expect(world.calls.filter((c) => c.op === "lockRefresh")).toHaveLength(2);
  });

  it("asks what to do when another copy holds the lock, and works on a separate copy", async () => {
    world.locks.heldByOther.add(PATH);
    session.start();
    await openFixture();
    expect(session.getState().dialog).toEqual({ kind: "lock", path: PATH });
    session.dismissDialog();
    expect(session.getState().dialog?.kind).toBe("lock");
    world.answerSave("/home/u/Mine.qlmr");
    await session.workOnSeparateCopy();
    await vi.advanceTimersByTimeAsync(0);
    expect(session.getState().currentPath).toBe("/home/u/Mine.qlmr");
    expect(world.locks.held.has("/home/u/Mine.qlmr")).toBe(true);
    expect(world.files.get(PATH)!.text).toBe(projectText());
  });
});

describe("dialogs that meet at one open", () => {
  it("asks about the lock before showing that the file changed", async () => {
    world.locks.heldByOther.add(PATH);
    world.marks.set(PATH, fakeMark("what this computer wrote"));
    session.start();
    await openFixture();
    expect(session.getState().dialog?.kind).toBe("lock");
    await session.closeLockedProject();
    expect(session.getState().ready).toBe(false);
    expect(session.getState().dialog).toBeNull();
  });
});

describe("open, recent files and close", () => {
  it.each([
    ["a file that is gone", false, false, RECENT_MISSING_MESSAGE, false],
    ["an unreadable file without backups", true, false, RECENT_UNREADABLE_MESSAGE, true],
    ["an unreadable file with backups", true, true, OPEN_FAILED_MESSAGE, true],
  ])("opening %s from the recent files says so", async (_name, exists, withBackups, message, kept) => {
    const path = "/home/u/Gone.qlmr";
    await session.recent.rememberRecent(path, "Gone.qlmr");
    if (exists) world.putFile(`${path}/inside`, "");
    if (withBackups) world.backups.push({ path: "/b/1.qlmr", ts: 1, tag: null, label: null, bytes: 3, content: "{}" });
    await session.openRecent({ path, name: "Gone.qlmr" });
    expect(session.getState().message).toBe(message);
    expect(session.recent.entries().some((e) => e.path === path)).toBe(kept);
  });

  it.each([
    ["discard", true, 0],
    ["cancel", false, 0],
    ["save", true, 1],
  ] as const)("asks before opening over unsaved work: %s", async (choice, opens, written) => {
    await openFixture();
    edit("Unsaved");
    world.putFile("/home/u/Other.qlmr", projectText({ containerId: "ns-other" }), 2_000);
    world.answerOpen("/home/u/Other.qlmr");
    const opening = session.open();
    await vi.advanceTimersByTimeAsync(0);
    expect(session.getState().dialog).toEqual({ kind: "unsaved", mode: "open" });
    session.answerUnsaved(choice);
    await opening;
    expect(session.getState().currentPath).toBe(opens ? "/home/u/Other.qlmr" : PATH);
    expect(writes()).toBe(written);
  });

  it("asks again rather than discarding when Save & Open could not save", async () => {
    await openFixture();
    edit("Unsaved");
    world.failWrites(true);
    world.answerOpen("/home/u/Other.qlmr");
    const opening = session.open();
    await vi.advanceTimersByTimeAsync(0);
    session.answerUnsaved("save");
    await vi.advanceTimersByTimeAsync(0);
    expect(session.getState().dialog).toEqual({ kind: "unsaved", mode: "open" });
    session.answerUnsaved("cancel");
    await opening;
    expect(session.getState().currentPath).toBe(PATH);
    expect(session.getState().unsaved).toBe(true);
  });

  it("puts an opened file first in the recent files with its summary and feeds the menu", async () => {
    await openFixture();
    const list = world.appData.get("qm-recent-files-v1.json") as { path: string; meta: { tracks: number; words: number } }[];
    expect(list[0]).toMatchObject({ path: PATH, name: "Novel.qlmr", meta: { tracks: 2, words: 6 } });
    expect(world.menus.recent.at(-1)).toEqual([{ path: PATH, label: "Novel", available: true }]);
  });

  it("forgets the project on close and shows no board", async () => {
    await openFixture();
    await session.close();
    const s = session.getState();
    expect(s).toMatchObject({ ready: false, currentPath: null, displayName: null, namespace: "", unsaved: false, boards: [] });
    expect(world.storage.getItem("qm-project-closed")).toBe("1");
    expect(world.storage.getItem("qm-planners-v1")).toBeNull();
  });

  it("opens the first launch document once the page starts", async () => {
    world.putFile("/home/u/My Novel.qlmr", projectText(), 1_000);
    world.setLaunch(["file:///home/u/My%20Novel.qlmr", "file:///home/u/Other.qlmr"]);
    session.start();
    await vi.advanceTimersByTimeAsync(700);
    expect(session.getState().currentPath).toBe("/home/u/My Novel.qlmr");
  });
});

describe("the autosave menus", () => {
  it.each([
    ["0", "autosave", "autosave-off", { enabled: false, intervalMin: 10 }],
    ["30", "autosave", "autosave-30", { enabled: true, intervalMin: 30 }],
    ["60", "backup", "backup-60", { backupSpacingMin: 60 }],
  ] as const)("%s from the %s menu checks %s", (detail, menu, checked, settings) => {
    if (menu === "autosave") session.setAutosave(detail);
    else session.setBackupSpacing(detail);
    expect(world.deps.settings.autosave()).toMatchObject(settings);
    expect(world.menus[menu].at(-1)).toBe(checked);
  });

  it.each<[unknown]>([["15"], ["45"], [45], [""], ["sixty"], [null]])(
    "ignores the backup spacing %j, which the menu does not offer",
    (detail) => {
      session.setBackupSpacing(detail);
      expect(world.deps.settings.autosave().backupSpacingMin).toBe(20);
      expect(world.menus.backup).toEqual([]);
    },
  );
});

describe("the save before an export", () => {
  it.each([
    [null, "no-target"],
    [PATH, "saved"],
  ] as const)("with the file %s answers %s", async (path, answer) => {
    if (path) await openFixture();
    else await session.newProject();
    const result = await session.saveBeforeExport([{ slotIdx: 0, stackIdx: null, html: "<p>Final.</p>" }], { at: 1 });
    expect(result).toBe(answer);
    if (path) {
      expect((savedRecord().planners as Board[])[0].notes?.[0]).toBe("<p>Final.</p>");
      expect(savedRecord().exportSnapshots).toEqual([{ at: 1 }]);
    }
  });
});

describe("editing one board by id", () => {
  it("rewrites another board in the list, leaves the active one live, and saves both", async () => {
    await openFixture();
    edit("Live title");
    session.updateBoard("b2", (b) => ({ ...b, name: "Backstory, revised" }));
    const state = session.getState();
    expect(state.activeBoardId).toBe("b1");
    expect(state.boards.find((b) => b.id === "b2")?.name).toBe("Backstory, revised");
    expect(state.activeBoard?.titles?.[0]).toBe("Live title");
    expect(state.unsaved).toBe(true);
    await session.save();
    const planners = savedRecord().planners as Record<string, unknown>[];
    expect(planners.map((p) => p.name)).toEqual(["Novel", "Backstory, revised"]);
    expect((planners[0].titles as unknown[])[0]).toBe("Live title");
  });

  it("takes the active board's id as a live edit, and ignores an unknown id or an edit that changes nothing", async () => {
    await openFixture();
    session.noteInteraction();
    session.updateBoard("b1", (b) => ({ ...b, titles: ["Through the id", ...(b.titles ?? []).slice(1)] }));
    expect(session.getState().activeBoard?.titles?.[0]).toBe("Through the id");
    const before = session.getState();
    session.updateBoard("nope", (b) => ({ ...b, name: "Ghost" }));
    session.updateBoard("b2", (b) => b);
    expect(session.getState().boards).toBe(before.boards);
  });
});

describe("a new project from given boards, and a board added", () => {
  const content = () => ({
    boards: [board("s1", "Book One", [null, "<p>x</p>"]) as unknown as Board, board("s2", "Book Two", [null]) as unknown as Board],
    chapterActMap: { "Chapter 1": "Act 1" },
    values: { trackWritingRecord: true },
  });

  it.each([
    ["cancel", "b1"],
    ["discard", "s1"],
  ] as const)("asks about unsaved work first: %s", async (choice, active) => {
    await openFixture();
    edit("Unsaved");
    const making = session.newProject(content());
    await vi.advanceTimersByTimeAsync(0);
    expect(session.getState().dialog).toEqual({ kind: "unsaved", mode: "open" });
    session.answerUnsaved(choice);
    await making;
    expect(session.getState().activeBoardId).toBe(active);
  });

  it("opens the boards, the first active, and saves them with the chapters' acts and the values given", async () => {
    await session.newProject(content());
    const s = session.getState();
    expect(s.boards.map((b) => b.name)).toEqual(["Book One", "Book Two"]);
    expect(s.namespace).toBe("s1");
    expect(s.currentPath).toBeNull();
    world.answerSave("/home/u/Series.qlmr");
    await session.save();
    const saved = savedRecord("/home/u/Series.qlmr");
    expect((saved.planners as Board[]).length).toBe(2);
    expect(saved.chapterActMap).toEqual({ "Chapter 1": "Act 1" });
    expect(saved.trackWritingRecord).toBe(true);
  });

  it("adds a board after the others, switches to it and marks the project unsaved", async () => {
    await openFixture();
    const id = await session.addBoard?.({ name: "Book Three", style: "script" });
    const s = session.getState();
    expect(s.boards.map((b) => b.name)).toEqual(["Novel", "Backstory", "Book Three"]);
    expect(s.activeBoardId).toBe(id);
    expect(s.boards[2].writingStyle).toBe("script");
    expect(s.unsaved).toBe(true);
  });
});

// "Save & Close" and "Save & Open" run Save first; a save that failed or
// was cancelled must not let the waiting close or open throw the work away.
const OTHER = "/home/u/Other.qlmr";
const SAVED_AS = "/home/u/Kept.qlmr";

function askedMode(): string | null {
  const d = session.getState().dialog;
  return d?.kind === "unsaved" ? d.mode : null;
}

type Waiting = "close" | "open";
type Fault = "the write fails" | "the save dialog is cancelled";

describe("Save & Close and Save & Open after a save that did not happen", () => {
  it.each<[Waiting, Fault, "cancel" | "save"]>([
    ["close", "the write fails", "cancel"],
    ["close", "the save dialog is cancelled", "cancel"],
    ["open", "the write fails", "cancel"],
    ["open", "the save dialog is cancelled", "cancel"],
    ["close", "the write fails", "save"],
    ["open", "the save dialog is cancelled", "save"],
  ])("%s: when %s the question comes back; then %s", async (waiting, fault, second) => {
    const withFile = fault === "the write fails";
    // A project with a file (whose write can fail), or one never saved (whose save asks where).
    if (withFile) await openFixture();
    else {
      await session.newProject();
      await vi.advanceTimersByTimeAsync(700);
    }
    edit("Changed");
    const before = session.getState();
    world.putFile(OTHER, projectText({ containerId: "ns-other" }), 2_000);
    if (withFile) world.failWrites(true);
    else world.answerSave(null);
    if (waiting === "open") world.answerOpen(OTHER);
    const action = waiting === "close" ? session.close() : session.open();

    await vi.advanceTimersByTimeAsync(0);
    expect(askedMode()).toBe(waiting);
    session.answerUnsaved("save");
    await vi.advanceTimersByTimeAsync(0);
    // Nothing was saved, so nothing may be let go: the same question again.
    expect(askedMode()).toBe(waiting);
    expect(session.getState()).toMatchObject({ ready: true, unsaved: true, namespace: before.namespace });

    // The second answer: Cancel keeps the work; Save, with the fault gone, saves and goes on.
    if (second === "save") {
      world.failWrites(false);
      if (!withFile) world.answerSave(SAVED_AS);
    }
    session.answerUnsaved(second);
    await action;
    await vi.advanceTimersByTimeAsync(700);
    expect(askedMode()).toBeNull();
    const after = session.getState();
    if (second === "cancel") {
      expect(after).toMatchObject({ ready: true, unsaved: true, namespace: before.namespace, currentPath: before.currentPath });
      return;
    }
    const savedAt = withFile ? PATH : SAVED_AS;
    expect(JSON.parse(world.files.get(savedAt)!.text).planners[0].titles[0]).toBe("Changed");
    if (waiting === "close") expect(after.ready).toBe(false);
    else expect(after.currentPath).toBe(OTHER);
  });
});

describe("replacing the board list", () => {
  const names = () => session.getState().boards.map((b) => b.name);
  const storedList = () => JSON.parse(world.storage.getItem("qm-planners-v1") ?? "null") as { activeId: string; planners: Board[] };

  it.each([
    {
      what: "a reorder keeps the active board live",
      change: (bs: Board[]) => ({ boards: [bs[1], bs[0]], active: "b1" }),
      names: ["Backstory", "Novel"],
      active: "b1",
      liveTitle: "Live title",
    },
    {
      what: "deleting the active board reads the next one in",
      change: (bs: Board[]) => ({ boards: [bs[1]], active: "b2" }),
      names: ["Backstory"],
      active: "b2",
      liveTitle: "Scene 1",
    },
    {
      what: "an unknown active id falls back to the first board",
      change: (bs: Board[]) => ({ boards: [bs[1], bs[0]], active: "gone" }),
      names: ["Backstory", "Novel"],
      active: "b2",
      liveTitle: "Scene 1",
    },
    {
      what: "renaming the active board keeps its live edits",
      change: (bs: Board[]) => ({ boards: [{ ...bs[0], name: "Novel, renamed" }, bs[1]], active: "b1" }),
      names: ["Novel, renamed", "Backstory"],
      active: "b1",
      liveTitle: "Live title",
    },
  ])("$what, stores the list at once and marks the project unsaved", async ({ change, names: want, active, liveTitle }) => {
    await openFixture();
    edit("Live title");
    const { boards, active: asked } = change([...session.getState().boards]);
    session.replaceBoards(boards, asked);
    const state = session.getState();
    expect(names()).toEqual(want);
    expect(state.activeBoardId).toBe(active);
    expect(state.activeBoard?.titles?.[0]).toBe(liveTitle);
    expect(state.unsaved).toBe(true);
    expect(storedList().activeId).toBe(active);
    expect(storedList().planners.map((b) => b.name)).toEqual(want);
  });

  it("refuses an empty list and repeated ids, changing nothing", async () => {
    await openFixture();
    const before = session.getState();
    session.replaceBoards([], "b1");
    session.replaceBoards([before.boards[0], { ...before.boards[1], id: "b1" }], "b1");
    expect(session.getState()).toBe(before);
    expect(before.unsaved).toBe(false);
  });

  it("is what Start Fresh needs: every board gone, one fresh board saved under the same namespace", async () => {
    await openFixture();
    const fresh = { ...(board("f1", "Board", [null, null, null]) as unknown as Board) };
    session.replaceBoards([fresh], "f1");
    expect(names()).toEqual(["Board"]);
    expect(session.getState().namespace).toBe("ns-novel");
    await session.save();
    expect((savedRecord().planners as Board[]).map((b) => b.id)).toEqual(["f1"]);
    expect(savedRecord().activeId).toBe("f1");
  });
});

describe("the project's text for a backup", () => {
  it("is null with no project, else the record Save would write, the editor's pending text included", async () => {
    expect(session.projectText()).toBeNull();
    await openFixture();
    edit("Saved title");
    session.addFlushHook(() =>
      session.updateActiveBoard((b) => ({ ...b, notes: ["<p>Typed, not yet handed back.</p>", ...(b.notes ?? []).slice(1)] })),
    );
    const record = JSON.parse(session.projectText() ?? "null") as { containerId: string; planners: Board[] };
    expect(record.containerId).toBe("ns-novel");
    expect(record.planners.map((b) => b.name)).toEqual(["Novel", "Backstory"]);
    expect(record.planners[0].titles?.[0]).toBe("Saved title");
    expect(record.planners[0].notes?.[0]).toBe("<p>Typed, not yet handed back.</p>");
    expect(world.calls.filter((c) => c.op === "write")).toEqual([]);
  });
});
