import { describe, expect, it } from "vitest";
import { setField, type Board } from "./board";
import { LIVE_FIELDS } from "./boardListStore";
import { scopeOf } from "./editing/pageScope";
import { duplicateInStack, moveIntoStack, reorderSlotCards } from "./editing/stackOps";
import {
  FIELD_BY_NAME,
  PER_SLOT_FIELDS,
  SLOT_FIELD_TABLE,
  STACK_TO_SLOT_FIELD,
  type FieldValueKind,
  type PerSlotField,
} from "./perSlotFields";
import { applyUndoSnapshot, takeUndoSnapshot } from "../history/model/undoSnapshot";
import { resolveDrop } from "../dnd/model/resolveDrop";
import type { DragSource, DropTarget } from "../dnd/model/dragTypes";
import { beatIdSpan } from "../../writer/model";

describe("the per-slot field table", () => {
  it("derives the page table's classes from the duplication rules", () => {
    const by = (cls: string) =>
      SLOT_FIELD_TABLE.filter((f) => f.cls === cls)
        .map((f) => f.name)
        .sort();
    expect(SLOT_FIELD_TABLE).toHaveLength(37);
    expect(by("freshOnDuplicate")).toEqual(
      [
        "slotBeatDescs",
        "slotCharMotivations",
        "slotWordCounts",
        "slotChapterTags",
        "slotPhotos",
        "slotStatuses",
        "stackPovChars",
        "stackChapterTags",
        "stackWordCounts",
        "stackStatuses",
        "stackPhotos",
        "stackBeatDescs",
      ].sort(),
    );
    expect(by("onDuplicateCopy")).toEqual(["slotNotes", "stackNotes"]);
    expect(by("structural")).toEqual(["chapterTitles"]);
  });

  it("pairs every stack field but the exclusion flag with a slot field of the same value kind", () => {
    expect(new Set(PER_SLOT_FIELDS.map((f) => f.name)).size).toBe(40);
    const stackFields = PER_SLOT_FIELDS.filter((f) => f.scope === "stack").map((f) => f.name);
    expect(stackFields.filter((f) => !(f in STACK_TO_SLOT_FIELD))).toEqual(["stackChapterExclude"]);
    for (const [stack, slot] of Object.entries(STACK_TO_SLOT_FIELD)) {
      const a = PER_SLOT_FIELDS.find((f) => f.name === stack)!;
      const b = PER_SLOT_FIELDS.find((f) => f.name === slot)!;
      expect([b.scope, b.value, b.twin], stack).toEqual(["slot", a.value, a.name]);
    }
  });
});

// Every operation that treats fields one by one reads its rule from a column,
// so each column is checked here against what the operation does to every
// field: a field added to the table is carried by all of them or fails here.
describe("what each operation does to every field", () => {
  const sample = (kind: FieldValueKind, tag: "A" | "B"): unknown => {
    switch (kind) {
      case "kind":
        return tag === "A" ? 7 : 8;
      case "uid":
        return `uid-${tag}`;
      case "html":
        return `${beatIdSpan(`beat-${tag}`)}<p>${tag}</p>`;
      case "text":
        return tag;
      case "names":
        return [tag];
      case "photo":
        return { dataUrl: `data:image/png;base64,${tag}AAA`, cropX: 0, cropY: 0, scale: 1, subtitle: null };
      case "motivations":
        return { [tag]: ["why"] };
      case "purpose":
        return { goal: tag, conflict: null, outcome: null };
      case "count":
        return tag === "A" ? 100 : 200;
      case "mode":
        return tag === "A" ? "research" : "writing";
      case "swt":
        return { s: tag === "A" ? "Acceleration" : "Static" };
      case "flag":
        return tag === "A" ? true : null;
    }
  };
  const isCard = (f: PerSlotField) => f.value === "kind" || f.value === "uid";

  // Three slots: 0 holds a card whose slot fields are `own` and one stacked card whose stack fields are `stacked`;
  // 1 is empty but for its slot fields set to `own`; 2 holds a card.
  function board(own: "A" | "B", stacked: (f: PerSlotField) => unknown): Board {
    const b: Board = { id: "b1", name: "B", slotIds: [] };
    for (const f of PER_SLOT_FIELDS) {
      if (f.scope === "slot") setField(b, f.name, [sample(f.value, own), isCard(f) ? null : sample(f.value, own), sample(f.value, "B")]);
      else setField(b, f.name, [[stacked(f)], null, null]);
    }
    return { ...b, chapterTitles: [null, null, null] };
  }
  const stackedA = (f: PerSlotField) => sample(f.value, "A");
  const twinOf = (f: PerSlotField) => FIELD_BY_NAME[f.twin!];
  const at = (b: Board, f: PerSlotField, slot: number) => (b[f.name] as unknown[])[slot];
  const slotFields = PER_SLOT_FIELDS.filter((f) => f.scope === "slot");
  const stackFields = PER_SLOT_FIELDS.filter((f) => f.scope === "stack");

  it("gives each column only to the fields of its side, and moves no value across without a twin", () => {
    for (const f of PER_SLOT_FIELDS) {
      const slot = f.scope === "slot";
      expect([f.ontoEmptySlot === null, f.intoGap === null, f.stackCopy === null], f.name).toEqual([!slot, !slot, slot]);
      expect(f.reorder, f.name).toMatch(slot ? /^(card|slot)$/ : /^(card|stack)$/);
      if (f.reorder === "card") expect([f.twin !== null, f.twin && twinOf(f).reorder], f.name).toEqual([true, "card"]);
      if (f.twin === null) expect([f.ontoEmptySlot ?? "drop", f.intoGap ?? "drop"], f.name).toEqual(["drop", "drop"]);
    }
  });

  it.each(PER_SLOT_FIELDS.map((f) => [f.name, f] as const))("%s goes into the active board's live record", (_n, f) => {
    expect(LIVE_FIELDS).toContain(f.name);
  });

  it.each(PER_SLOT_FIELDS.map((f) => [f.name, f] as const))("%s is kept by an undo step under its undo key", (_n, f) => {
    const before = board("A", stackedA);
    const state = {
      board: before,
      stickyNotes: [],
      arcs: { storyQuestions: [], plantPayoffs: [], knowledgeItems: [] },
      collapsedChapters: [],
      chapterActMap: {},
      templateStartSlot: null,
    };
    const snap = takeUndoSnapshot(state);
    expect(snap, f.undo).toHaveProperty(f.undo);
    const edited = board("A", stackedA);
    setField(
      edited,
      f.name,
      (edited[f.name] as unknown[]).map((v) => (f.scope === "slot" ? sample(f.value, "B") : v === null ? null : [sample(f.value, "B")])),
    );
    expect(applyUndoSnapshot({ ...state, board: edited }, snap).board[f.name]).toEqual(before[f.name]);
  });

  it("reordering a slot's cards moves each field with its card, or leaves it with the slot or the stack", () => {
    const out = reorderSlotCards(scopeOf(board("B", stackedA)), 0, 0, 1).board;
    for (const f of slotFields) expect(at(out, f, 0), f.name).toEqual(f.reorder === "card" ? sample(f.value, "A") : sample(f.value, "B"));
    for (const f of stackFields) expect(at(out, f, 0), f.name).toEqual([f.reorder === "card" ? sample(f.value, "B") : null]);
  });

  it("a slot whose card moves into another stack keeps only what the table keeps", () => {
    const before = board("A", stackedA);
    const out = moveIntoStack(scopeOf(before), 0, null, 2).board;
    for (const f of PER_SLOT_FIELDS) expect(at(out, f, 0), f.name).toEqual(f.leave === "keep" ? at(before, f, 0) : f.empty);
  });

  // The stacked card (0, 0) brings its values, or empty texts, onto the empty slot 1 or into the gap before it.
  it.each<[string, "onto" | "gap", boolean]>([
    ["dropped onto an empty slot", "onto", true],
    ["dropped onto an empty slot with empty texts", "onto", false],
    ["dropped into a gap", "gap", true],
    ["dropped into a gap with empty texts", "gap", false],
  ])("a stacked card %s brings what the table says", (_n, where, set) => {
    const before = board("B", (f) => (set || isCard(f) ? sample(f.value, "A") : ""));
    const source: DragSource = { source: "stack", slotIndex: 0, stackIndex: 0, tech: null };
    const target: DropTarget = where === "onto" ? { kind: "slot", slot: 1 } : { kind: "gap", gap: 1 };
    const outcome = resolveDrop(scopeOf(before), source, target, { newUid: () => "fresh" });
    if (outcome.kind !== "changed") throw new Error(outcome.kind);
    const out = outcome.scope.board;
    for (const f of slotFields) {
      const rule = where === "onto" ? f.ontoEmptySlot : f.intoGap;
      const card = f.twin ? at(before, twinOf(f), 0) : undefined;
      const brought = Array.isArray(card) ? card[0] : undefined;
      const kept = where === "onto" ? at(before, f, 1) : f.empty;
      const expected = rule === "bring" || (rule === "bringIfSet" && typeof brought === "string" && brought !== "") ? brought : kept;
      expect(at(out, f, 1), f.name).toEqual(expected);
    }
  });

  it.each<[string, number]>([
    ["a stacked card", 0],
    ["the slot's own card", -1],
  ])("a copy of %s made in its stack takes each field by its rule", (_n, pos) => {
    const before = board("A", stackedA);
    const out = duplicateInStack(scopeOf(before), 0, pos, () => "fresh").board;
    for (const f of stackFields) {
      const original = pos < 0 ? (f.twin ? at(before, twinOf(f), 0) : null) : (at(before, f, 0) as unknown[])[0];
      const expected = {
        copy: original,
        copyTitle: `${String(original)} (copy)`,
        copyWithoutBeatId: String(original).replace(/<span[^>]*><\/span>/, ""),
        newUid: "fresh",
        empty: null,
      }[f.stackCopy!];
      expect((at(out, f, 0) as unknown[])[pos + 1], f.name).toEqual(expected);
    }
  });
});
