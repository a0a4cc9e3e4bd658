import { describe, expect, it } from "vitest";
import { addCharacterEntry, addMotivation, beatNoteFor, motivationTargetId, sourceExcerptOf, withAddedEntries } from "./tagTargets";

describe("motivation markers", () => {
  it.each([
    ["Mara", "char-mara"],
    ["Mara Quill", "char-mara-quill"],
    ["Old  Tom\tBarrow", "char-old-tom-barrow"],
    ["ÉLISE", "char-élise"],
  ])("%j points at %j", (name, id) => {
    expect(motivationTargetId(name)).toBe(id);
  });

  it("gives two motivations of one character one target and keeps both entries", () => {
    const first = addMotivation({}, "Mara Quill", "fear", "the dark water", "1-a");
    const second = addMotivation(first.map, "Mara Quill", "what", "a way out", "2-b");
    expect(second.target.id).toBe(first.target.id);
    expect(first.target).toEqual({ id: "char-mara-quill", label: "Mara Quill: Fears", color: "#ef4444", subtype: "character" });
    expect(second.map["Mara Quill"]).toEqual([
      { id: "1-a", type: "fear", text: "the dark water" },
      { id: "2-b", type: "what", text: "a way out" },
    ]);
  });
});

describe("facts and backstory", () => {
  it.each([
    ["fact", "secrets", 3, "Mara: Secrets", "#dc2626", [3]],
    ["backstory", "trauma", 0, "Mara: Trauma", "#ef4444", [0]],
    ["fact", "skills", undefined, "Mara: Skills", "#84cc16", []],
  ] as const)("a %s of %s at slot %j", (kind, category, slot, label, color, refs) => {
    const { entries, target } = addCharacterEntry({ Mara: [{ id: "old" }] }, kind, "Mara", category, "she kept the key", slot, "9-x");
    expect(entries.Mara).toEqual([{ id: "old" }, { id: "9-x", category, text: "she kept the key", sceneRefs: refs }]);
    expect(target).toEqual({ id: "9-x", label, color });
  });
});

describe("beat notes from a phrase", () => {
  const card = { slotIdx: 2, stackIdx: -1, cardUid: "uid-2", boardId: "board-1" };

  it.each([
    ["note", null, "note", "Note", "notes"],
    ["task", "fix", "note", "Task", "tasks"],
    ["research", "research", "note", "Research", "tasks"],
  ] as const)("%s", (kind, action, markerType, label, tab) => {
    const made = beatNoteFor(kind, "the door was open", card, 5000);
    expect(made.note).toMatchObject({
      action,
      kind: "excerpt",
      sourceExcerpt: "the door was open",
      text: "",
      slotIndex: 2,
      stackPos: null,
      cardUid: "uid-2",
      boardId: "board-1",
      plannerIds: ["board-1"],
      stem: null,
    });
    expect(made).toMatchObject({ markerType, tab, target: { id: made.note.id, label, color: "#ca8a04" } });
  });

  it("a stem keeps the phrase as its line, with no excerpt", () => {
    const made = beatNoteFor("stem", "the door was open", { ...card, stackIdx: 1 }, 5000);
    expect(made.note).toMatchObject({ text: "the door was open", stem: "line", kind: "excerpt", stackPos: 1, action: null });
    expect(made.note.sourceExcerpt).toBeUndefined();
    expect(made).toMatchObject({ markerType: "stem", tab: "stems", target: { label: "Stem", color: "#3b82f6" } });
  });

  it.each([
    ["x".repeat(240), "x".repeat(240)],
    ["x".repeat(241), `${"x".repeat(240)}…`],
    ["😀".repeat(241), `${"😀".repeat(240)}…`],
  ])("cuts a long excerpt at 240 characters", (phrase, excerpt) => {
    expect(sourceExcerptOf(phrase)).toBe(excerpt);
  });
});

describe("withAddedEntries", () => {
  it("lays what the tag added over the record as it stands, keeping entries added elsewhere meanwhile", () => {
    const old = { id: "1", text: "afraid of water" };
    const fromPanel = { id: "2", text: "can't swim" };
    const fromTag = { id: "3", text: "the ferry scares her" };
    const before = { Mara: [old] };
    const next = { Mara: [old, fromTag] };
    const current = { Mara: [old, fromPanel], Tomas: [] };
    expect(withAddedEntries(current, before, next)).toEqual({ Mara: [old, fromPanel, fromTag], Tomas: [] });
    expect(withAddedEntries({}, {}, { Tomas: [fromTag] })).toEqual({ Tomas: [fromTag] });
  });
});
