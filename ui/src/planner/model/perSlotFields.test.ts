import { describe, expect, it } from "vitest";
import { PER_SLOT_FIELDS, SLOT_FIELD_TABLE, STACK_TO_SLOT_FIELD } from "./perSlotFields";

describe("the per-slot field table", () => {
  it("derives the page table's classes from the duplication rules", () => {
    const by = (cls: string) => SLOT_FIELD_TABLE.filter((f) => f.cls === cls).map((f) => f.name).sort();
    expect(SLOT_FIELD_TABLE).toHaveLength(37);
    expect(by("freshOnDuplicate")).toEqual(
      [
        "slotBeatDescs", "slotCharMotivations", "slotWordCounts", "slotChapterTags", "slotPhotos", "slotStatuses",
        "stackPovChars", "stackChapterTags", "stackWordCounts", "stackStatuses", "stackPhotos", "stackBeatDescs",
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
