// @vitest-environment jsdom
import { act } from "react";
import { describe, expect, it } from "vitest";
import { testRoot } from "../../../kit/testing/testRoot";
import { MergeDialogStore } from "../mergeDialog";
import type { ChangeItem, MergeRead } from "../model/changeList";
import { MergeDialog } from "./MergeDialog";

const t = testRoot();

type Rec = Record<string, unknown>;
const mine: Rec = { planners: [], charNotes: { Al: "Tall." }, storyQuestions: [{ id: "sq-9", text: "Why?" }] };
const theirs: Rec = { planners: [], charNotes: { Al: "Tall and\nquiet." } };

const ITEMS: ChangeItem[] = [
  { id: "0", kind: "char-notes", label: "Al: notes changed", subject: "Al" },
  { id: "1", kind: "sq-new", label: "New story question", detail: "Who?", affected: ["sq-1"] },
  { id: "2", kind: "sq-new", label: "New story question", detail: "When?", affected: ["sq-2"] },
  { id: "3", kind: "slot-changed", label: "1 scene edited", board: "Draft", boardId: "A", detail: "Arrival", affected: ["0"] },
  { id: "4", kind: "slot-changed", label: "1 scene edited", board: "Draft", boardId: "B", detail: "Exit", affected: ["2"] },
  { id: "5", kind: "sq-removed", label: "Why?", affected: ["sq-9"] },
  { id: "6", kind: "elements-moved", label: "1 item moves position with their scenes", affected: ["sq:sq-9"] },
];

function read(items: ChangeItem[], sent: Rec | null = {}): MergeRead {
  return {
    ok: true,
    copy: {
      list: { collaborator: { name: "Ann", createdAt: "2026-12-01T10:00:00Z", sessionNotes: "Look at act two." }, items },
      theirs,
      mine,
      base: {},
      sent,
    },
  };
}

async function show(outcome: MergeRead | null) {
  const store = new MergeDialogStore({
    readMergeCopy: () => outcome ?? { ok: false, error: "x" },
    currentRecord: () => mine,
    pickFile: async () => ({ content: "{}" }),
    saveAs: async () => false,
    openMerged: async () => {},
    showMessage: () => {},
    now: () => 0,
  });
  await act(async () => {
    t.root.render(<MergeDialog store={store} />);
    if (outcome) await store.openWith("{}", null);
    else store.openEmpty();
  });
  return store;
}

const text = () => document.querySelector(".qm-merge")?.textContent ?? "";
const button = (label: string) =>
  [...document.querySelectorAll<HTMLButtonElement>(".qm-merge button")].find((b) => b.textContent === label);
const click = async (label: string) => {
  await act(async () => {
    button(label)?.click();
    await Promise.resolve();
  });
};

describe("the merge dialog", () => {
  it("opens empty with the chooser, and Merge off", async () => {
    await show(null);
    expect(text()).toContain("Choose a collaboration .qlmr file to compare against your current project.");
    expect(button("Choose File...")).toBeDefined();
    expect(button("Merge (0)")?.disabled).toBe(true);
  });

  it("takes everything but removals by default, naming who and what", async () => {
    await show(read(ITEMS));
    expect(document.querySelector(".qm-modal-subtitle")?.textContent).toMatch(/^Changes by Ann · /);
    expect(text()).toContain("Note from AnnLook at act two.");
    expect(text()).toContain("REMOVE Deleted, only if ticked");
    expect(text()).toContain(" Ann also deleted one thing you still have.");
    expect(text()).toContain("Boards: 2 changes");
    expect(text()).toContain("Story Elements: 2 changes");
    expect(text()).not.toContain("Compared with your project as it is now.");
    expect(button("Merge (5)")).toBeDefined();
  });

  it("lists rows under their groups, two boards of one name apart, and counts the ticks", async () => {
    await show(read(ITEMS));
    await click("Choose what to take");
    expect(text()).toContain("5 of 5 selected");
    expect(text()).toContain("You both worked on these boards. Only the scenes your collaborator changed will be patched.");
    expect([...document.querySelectorAll(".qm-merge-run h4")].map((h) => h.textContent)).toEqual([
      "Draft",
      "Draft",
      "New story questions (2)",
    ]);
    // A replacing row shows both sides.
    expect(text()).toContain("YoursTall.Theirs, if tickedTall andquiet.");
    // Moves never show.
    expect(text()).not.toContain("move position");
    await click("None");
    expect(text()).toContain("0 of 5 selected");
    const removal = [...document.querySelectorAll<HTMLInputElement>(".qm-merge-row input")].at(-1)!;
    await act(async () => removal.click());
    expect(button("Merge (1)")).toBeDefined();
  });

  it.each([
    ["an empty list", read([]), "No changes found. This file matches your current project."],
    ["a copy that arrived unmarked", read(ITEMS.slice(0, 1), null), "Compared with your project as it is now."],
  ])("says so for %s", async (_name, outcome, words) => {
    await show(outcome);
    expect(text()).toContain(words);
  });
});
