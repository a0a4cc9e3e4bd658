// @vitest-environment jsdom
import { strToU8, zipSync } from "fflate";
import { describe, expect, it, vi } from "vitest";
import type { CheckedBytes } from "../../../bridge";
import type { Board } from "../../../planner/model";
import { extractBeatId } from "../../../writer/model";
import { landInList, type BeatVersion } from "../../../writer/versions";
import { NEEDS_NEW_FILE } from "./editorialText";
import { del, ins, r, reviewBoard, reviewDocx, scene, sentSnapshot, type CardSpec } from "./reviewTesting";
import { FILE_UNREADABLE, WordRevisionFlow, type RevisionDeps, type RevisionSession } from "./wordRevisionFlow";
import { NOTHING_MATCHES } from "./planReview";

const A = "0a1b2c3d-0000-4000-8000-00000000000a";
const B = "0a1b2c3d-0000-4000-8000-00000000000b";
const cards: CardSpec[] = [
  { beatId: A, title: "Harbour", html: "<p>The ship left at <b>dawn</b>.</p>" },
  { beatId: B, title: "Market", html: "<p>Fish on ice.</p>" },
];

function setup(bytes: Uint8Array, options: { saveAs?: boolean; versions?: Record<string, BeatVersion[]> } = {}) {
  let board: Board = reviewBoard(cards);
  const stored = new Map<string, BeatVersion[]>(Object.entries(options.versions ?? {}));
  const messages: string[] = [];
  const saveAs = vi.fn(async () => options.saveAs ?? true);
  const markUnsaved = vi.fn();
  const session: RevisionSession = {
    activeBoard: () => board,
    exportSnapshots: () => [sentSnapshot("exp-1", cards)],
    saveAs,
    updateBoard: (_id, edit) => {
      board = edit(board);
    },
    markUnsaved,
    showMessage: (t) => messages.push(t),
  };
  const deps: RevisionDeps = {
    pickDocx: async () => ({ kind: "bytes", name: "Book.docx", bytes }),
    loadVersions: async (id) => stored.get(id) ?? [],
    landRevision: async (id, req) => {
      const { list, ...rest } = landInList(stored.get(id) ?? [], req);
      stored.set(id, list);
      return rest;
    },
    pause: async () => {},
    now: () => 1000,
  };
  return { flow: new WordRevisionFlow(() => session, deps), session, deps, board: () => board, stored, messages, saveAs, markUnsaved };
}

const noteOf = (board: Board, slot: number) => board.notes![slot]!;

describe("a Word copy that cannot be brought back", () => {
  it.each<[string, CheckedBytes, string]>([
    [
      "a file over the size limit",
      { kind: "too-large", name: "Big.docx" },
      "Could not read that document. It is too large to read safely.",
    ],
    ["a file that could not be read", { kind: "failed", name: "Gone.docx" }, FILE_UNREADABLE],
    [
      "a package without the main document",
      { kind: "bytes", name: "x.docx", bytes: zipSync({ "a.txt": strToU8("a") }) },
      "That does not look like a Word document.",
    ],
    [
      "a copy of another book",
      {
        kind: "bytes",
        name: "x.docx",
        bytes: reviewDocx(scene("0a1b2c3d-0000-4000-8000-0000000000ff", 1, [ins("Ann", r("x"))]), { exportId: "exp-1" }),
      },
      NOTHING_MATCHES,
    ],
  ])("says why for %s and changes nothing", async (_what, picked, message) => {
    const t = setup(new Uint8Array());
    t.flow = new WordRevisionFlow(() => t.session, { ...t.deps, pickDocx: async () => picked });
    const before = t.board();
    await t.flow.start();
    expect(t.messages).toEqual([message]);
    expect(t.flow.current()).toBeNull();
    expect(t.board()).toBe(before);
    expect(t.saveAs).not.toHaveBeenCalled();
  });
});

describe("bringing an editor's copy back", () => {
  const tracked = reviewDocx(
    scene(A, 1, [r("The ship left at ") + r("dawn", { b: true }) + ins("Ann", r(" light", { b: true })) + r(".")]) +
      scene(B, 2, [r("Fish on ice.") + del("Cal", " Gulls.")]),
    { exportId: "exp-1" },
  );

  it("writes an accepted scene as the next draft and keeps the text it had as its draft", async () => {
    const t = setup(tracked);
    await t.flow.start();
    expect(t.flow.current()?.scenes.map((s) => s.planned.title)).toEqual(["Harbour", "Market"]);
    t.flow.accept();
    t.flow.skip();
    await t.flow.apply();
    expect(t.saveAs).toHaveBeenCalledTimes(1);
    expect(t.markUnsaved).toHaveBeenCalled();
    const note = noteOf(t.board(), 0);
    expect(extractBeatId(note)).toBe(A);
    expect(note).toContain("<p>The ship left at <b>dawn light</b>.</p>");
    expect(t.board().statuses![0]).toBe("draft2");
    expect(t.stored.get(A)).toEqual([{ ts: 1000, label: "Draft 1", html: noteOf(reviewBoard(cards), 0), stage: "draft1" }]);
    expect(noteOf(t.board(), 1)).toContain("Fish on ice.");
    expect(t.flow.current()).toBeNull();
  });

  it("writes nothing when the project does not go to a new file", async () => {
    const t = setup(tracked, { saveAs: false });
    await t.flow.start();
    t.flow.accept();
    const before = t.board();
    // The view steps aside while Save As asks its questions, and comes back after.
    let asideDuringSave: boolean | undefined;
    t.saveAs.mockImplementation(async () => {
      asideDuringSave = t.flow.current()?.savingAs;
      return false;
    });
    await t.flow.apply();
    expect([asideDuringSave, t.flow.current()?.savingAs]).toEqual([true, false]);
    expect(t.messages).toEqual([NEEDS_NEW_FILE]);
    expect(t.board()).toBe(before);
    expect(t.stored.size).toBe(0);
    expect(t.flow.current()?.applying).toBe(false);
  });

  it("names an accepted scene whose text would not change and leaves it alone", async () => {
    // The only revision deletes a word from the copy that the note never had.
    const bytes = reviewDocx(scene(B, 1, [r("Fish on ice.") + del("Cal", " ")]), { exportId: "exp-1" });
    const t = setup(bytes);
    await t.flow.start();
    t.flow.accept();
    await t.flow.apply();
    expect(t.messages).toEqual(['"Market" was left as it is. No change to its text could be found to apply.']);
    expect(t.saveAs).not.toHaveBeenCalled();
    expect(t.stored.size).toBe(0);
  });

  it("lands a scene written past since sending as a take, the note as it was", async () => {
    const t = setup(tracked, { versions: { [A]: [{ ts: 5, label: "Draft 2", html: "<p>Later.</p>", stage: "draft2" }] } });
    await t.flow.start();
    t.flow.accept();
    await t.flow.apply();
    expect(noteOf(t.board(), 0)).toContain("<p>The ship left at <b>dawn</b>.</p>");
    expect(t.stored.get(A)![0]).toMatchObject({ label: "Editorial pass on Draft 1", fromStage: "draft1" });
    expect(t.stored.get(A)![0].html).toContain("dawn light");
  });

  it("compares the note with a copy edited with tracking off and merges what changed", async () => {
    const untracked = reviewDocx(scene(A, 1, [r("The ship left at ") + r("first light", { b: true }) + r(".")]), { exportId: "exp-1" });
    const t = setup(untracked);
    await t.flow.start();
    const [shown] = t.flow.current()!.scenes;
    expect(shown.planned.plan).toMatchObject({ kind: "clean", untracked: true });
    expect(shown.diff.compared).toBe(true);
    expect(shown.diff.paragraphs[0].map((p) => [p.kind, p.text])).toEqual([
      ["same", "The ship left at "],
      ["ins", "first light."],
      ["del", "dawn."],
    ]);
    t.flow.accept();
    await t.flow.apply();
    expect(noteOf(t.board(), 0)).toContain("<p>The ship left at first light.</p>");
  });
});
