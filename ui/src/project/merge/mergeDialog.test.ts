import { describe, expect, it, vi } from "vitest";
import { MergeDialogStore, type MergeDialogDeps } from "./mergeDialog";
import { COULD_NOT_READ } from "./model/mergeTexts";
import type { ChangeItem, MergeCopy, MergeRead } from "./model/changeList";
import { NOTHING_MERGED_MESSAGE } from "./model/dialogTexts";

type Rec = Record<string, unknown>;

const MINE: Rec = { version: 2, planners: [], activeId: null, storyQuestions: [] };
const THEIRS: Rec = { ...MINE, storyQuestions: [{ id: "sq-1", text: "Who?" }] };
const ITEMS: ChangeItem[] = [
  { id: "0", kind: "sq-new", label: "New story question", affected: ["sq-1"] },
  { id: "1", kind: "elements-moved", label: "1 item moves", affected: [] },
];

function copyOf(items = ITEMS): MergeCopy {
  return {
    list: { collaborator: { name: "Ann", createdAt: "2026-12-01T10:00:00Z" }, items },
    theirs: THEIRS,
    mine: MINE,
    base: {},
    sent: {},
  };
}

function storeWith(overrides: Partial<MergeDialogDeps> = {}) {
  const deps = {
    readMergeCopy: vi.fn((): MergeRead => ({ ok: true, copy: copyOf() })),
    currentRecord: vi.fn(() => MINE),
    pickFile: vi.fn(async () => ({ content: "{}" })),
    saveAs: vi.fn(async () => true),
    openMerged: vi.fn(async () => {}),
    showMessage: vi.fn(),
    now: () => 5,
    ...overrides,
  };
  return { store: new MergeDialogStore(deps), deps };
}

describe("the merge dialog's store", () => {
  it("merges the offer into the project on its new file after Save As", async () => {
    const { store, deps } = storeWith();
    await store.openWith("{}", "Ann");
    expect(deps.readMergeCopy).toHaveBeenCalledWith("{}", "Ann", MINE);
    expect(store.chosen().map((i) => i.id)).toEqual(["0"]);
    await store.merge();
    expect(deps.saveAs).toHaveBeenCalledOnce();
    const merged = JSON.parse(vi.mocked(deps.openMerged).mock.calls[0][0]) as Rec;
    expect(merged.storyQuestions).toEqual([{ id: "sq-1", text: "Who?" }]);
    expect(store.getState().open).toBe(false);
  });

  it.each([
    ["cancelled", async () => false],
    ["ended with only a copy written", async () => false],
  ])("applies nothing and says so when Save As is %s", async (_name, saveAs) => {
    const { store, deps } = storeWith({ saveAs: vi.fn(saveAs) });
    await store.openWith("{}", null);
    await store.merge();
    expect(deps.openMerged).not.toHaveBeenCalled();
    expect(deps.showMessage).toHaveBeenCalledWith(NOTHING_MERGED_MESSAGE);
  });

  it("merges nothing with nothing ticked", async () => {
    const { store, deps } = storeWith();
    await store.openWith("{}", null);
    store.setMode("choose");
    store.tickNone();
    await store.merge();
    expect(deps.saveAs).not.toHaveBeenCalled();
  });

  it.each([
    [
      "a refused copy",
      { readMergeCopy: () => ({ ok: false as const, error: "That file is too large to merge (120 MB)." }) },
      "That file is too large to merge (120 MB).",
    ],
    [
      "a failing comparison",
      {
        readMergeCopy: () => {
          throw new Error("x");
        },
      },
      COULD_NOT_READ,
    ],
    [
      "an unreadable chosen file",
      {
        pickFile: async () => {
          throw new Error("x");
        },
      },
      COULD_NOT_READ,
    ],
  ])("shows the reason for %s", async (_name, overrides, message) => {
    const { store } = storeWith(overrides as Partial<MergeDialogDeps>);
    store.openEmpty();
    await store.chooseFile();
    expect(store.getState()).toMatchObject({ open: true, phase: "empty", error: message });
  });

  it("does nothing when the chooser is cancelled", async () => {
    const { store, deps } = storeWith({ pickFile: async () => null });
    store.openEmpty();
    await store.chooseFile();
    expect(deps.readMergeCopy).not.toHaveBeenCalled();
    expect(store.getState()).toMatchObject({ open: true, phase: "empty", error: null });
  });

  it("forgets a comparison that finishes after the dialog was closed", async () => {
    let finish: (r: MergeRead) => void = () => {};
    const { store } = storeWith({ readMergeCopy: () => new Promise<MergeRead>((r) => (finish = r)) });
    const reading = store.openWith("{}", null);
    expect(store.getState().phase).toBe("reading");
    store.close();
    finish({ ok: true, copy: copyOf() });
    await reading;
    expect(store.getState().open).toBe(false);
  });
});
