// The one table of per-slot fields. Every structural edit of a board (take,
// insert, clear, duplicate, permute, stack moves and reorders, drops of
// stacked cards, reading and normalising), the live record and undo are
// derived from it, so a field added here is carried by all of them at once.

/** How a field's value is checked when a board is read from a file or storage. */
export type FieldValueKind =
  | "kind" // a card kind id
  | "uid" // a card uid
  | "html" // note HTML or older plain text
  | "text" // one text
  | "names" // a list of texts
  | "photo" // a Photo Card picture record with an inline picture
  | "motivations" // name → list of entries
  | "purpose" // {goal, conflict, outcome}
  | "count" // a number of words
  | "mode" // "writing" or "research"
  | "swt" // {s, w, t}
  | "flag"; // true, or empty

/** What duplicating a slot does with a field. */
export type DuplicateRule = "copy" | "copyTitle" | "copyWithoutBeatId" | "newUid" | "empty";

/** The field-table class of a field, derived from its duplication rule. */
export type FieldClass = "fill" | "freshOnDuplicate" | "onDuplicateCopy" | "structural";

/**
 * What a value follows when the cards of one slot (its own card first, then
 * its stacked cards) are reordered: its card wherever it goes, the slot, or
 * its stacked card for as long as that stays in the stack.
 */
export type ReorderRule = "card" | "slot" | "stack";

/** What a slot does with a field when its card and stack move into another slot's stack. */
export type LeaveRule = "empty" | "keep";

/**
 * What a stacked card brings of a slot field when it becomes a slot's own
 * card: its twin's value, its twin's value only when that is a non-empty
 * text, or nothing (the slot keeps what it had).
 */
export type CarryRule = "bring" | "bringIfSet" | "drop";

/** One per-slot field. */
export interface PerSlotField {
  /** The field's name in the board record. */
  readonly name: PerSlotFieldName;
  /** The name used by the page's field table. */
  readonly alias: string;
  /** A slot field holds one value per slot; a stack field an array per slot, one entry per stacked card. */
  readonly scope: "slot" | "stack";
  /** The field's empty value at a slot: null for all but `slotModes` ("writing"); a stack entry's empty value is null. */
  readonly empty: null | "writing";
  /** The field of the same meaning on the other side (slot ↔ stack), or null. */
  readonly twin: PerSlotFieldName | null;
  readonly duplicate: DuplicateRule;
  readonly value: FieldValueKind;
  /** The key an undo step keeps the field under; a slot's card and uid go together as "slots", a stack's as "stackSlots". */
  readonly undo: PerSlotUndoKey;
  readonly reorder: ReorderRule;
  /** What the slot keeps of the field when its card moves into another slot's stack. */
  readonly leave: LeaveRule;
  /** What a stacked card dropped onto an empty slot brings (slot fields; null for stack fields). */
  readonly ontoEmptySlot: CarryRule | null;
  /** What a stacked card dropped into a gap brings to its new slot (slot fields; null for stack fields). */
  readonly intoGap: CarryRule | null;
  /** What a copy made inside a stack takes from its original (stack fields; null for slot fields). */
  readonly stackCopy: DuplicateRule | null;
}

export type PerSlotFieldName =
  | "slotIds"
  | "slotUids"
  | "slotStacks"
  | "stackUids"
  | "notes"
  | "titles"
  | "statuses"
  | "beatDescs"
  | "sceneColors"
  | "scenePurposes"
  | "sceneChars"
  | "slotLocations"
  | "slotCharMotivations"
  | "slotPovChars"
  | "slotChapterTags"
  | "slotWordCounts"
  | "slotPhotos"
  | "slotSynopses"
  | "slotModes"
  | "slotActTags"
  | "slotSwt"
  | "slotDates"
  | "slotDateValues"
  | "stackTitles"
  | "stackNotes"
  | "stackStatuses"
  | "stackChars"
  | "stackColors"
  | "stackLocations"
  | "stackPovChars"
  | "stackChapterTags"
  | "stackChapterExclude"
  | "stackWordCounts"
  | "stackPhotos"
  | "stackModes"
  | "stackActTags"
  | "stackDateValues"
  | "stackSynopses"
  | "stackBeatDescs"
  | "stackDates";

type Row = [
  name: PerSlotFieldName,
  alias: string | null,
  scope: "slot" | "stack",
  twin: PerSlotFieldName | null,
  duplicate: DuplicateRule,
  value: FieldValueKind,
  undo: string,
  reorder: ReorderRule,
  leave: LeaveRule,
  ontoEmptySlot: CarryRule | null,
  intoGap: CarryRule | null,
  stackCopy: DuplicateRule | null,
];

// In record order. Columns: name, alias (null = the name), scope, twin,
// duplication, value kind, undo key, reordering, leaving for a stack, a
// stacked card's drop onto an empty slot and into a gap, a copy in a stack.
const ROWS = [
  ["slotIds", null, "slot", "slotStacks", "copy", "kind", "slots", "card", "empty", "bring", "bring", null],
  ["slotUids", null, "slot", "stackUids", "newUid", "uid", "slots", "card", "empty", "bring", "bring", null],
  ["slotStacks", null, "stack", "slotIds", "copy", "kind", "stackSlots", "card", "empty", null, null, "copy"],
  ["stackUids", null, "stack", "slotUids", "newUid", "uid", "stackSlots", "card", "empty", null, null, "newUid"],
  ["notes", "slotNotes", "slot", "stackNotes", "copyWithoutBeatId", "html", "notes", "card", "empty", "bring", "bring", null],
  ["titles", "slotTitles", "slot", "stackTitles", "copyTitle", "text", "titles", "card", "empty", "bring", "bring", null],
  ["statuses", "slotStatuses", "slot", "stackStatuses", "empty", "text", "statuses", "card", "empty", "bring", "bring", null],
  // A placeholder's guidance stays on its slot, and under a card that brings none of its own.
  ["beatDescs", "slotBeatDescs", "slot", "stackBeatDescs", "empty", "text", "beatDescs", "card", "keep", "bringIfSet", "bring", null],
  ["sceneColors", "slotColors", "slot", "stackColors", "copy", "text", "colors", "card", "empty", "bring", "bring", null],
  ["scenePurposes", "slotPurposes", "slot", null, "copy", "purpose", "purposes", "slot", "empty", "drop", "drop", null],
  ["sceneChars", "slotChars", "slot", "stackChars", "copy", "names", "chars", "card", "empty", "bring", "bring", null],
  ["slotLocations", null, "slot", "stackLocations", "copy", "text", "slotLocations", "card", "empty", "bring", "bring", null],
  ["slotCharMotivations", null, "slot", null, "empty", "motivations", "slotCharMotivations", "slot", "empty", "drop", "drop", null],
  ["slotPovChars", null, "slot", "stackPovChars", "copy", "text", "slotPovChars", "card", "empty", "bring", "bring", null],
  // A slot's chapter and act tags belong to the slot when its cards are reordered.
  ["slotChapterTags", null, "slot", "stackChapterTags", "empty", "text", "slotChapterTags", "slot", "empty", "drop", "drop", null],
  ["slotWordCounts", null, "slot", "stackWordCounts", "empty", "count", "slotWordCounts", "card", "empty", "drop", "bring", null],
  ["slotPhotos", null, "slot", "stackPhotos", "empty", "photo", "slotPhotos", "card", "empty", "bring", "bring", null],
  ["slotSynopses", null, "slot", "stackSynopses", "copy", "text", "slotSynopses", "card", "empty", "bring", "bring", null],
  ["slotModes", null, "slot", "stackModes", "copy", "mode", "slotModes", "card", "empty", "drop", "bringIfSet", null],
  ["slotActTags", null, "slot", "stackActTags", "copy", "text", "slotActTags", "slot", "empty", "drop", "bring", null],
  ["slotSwt", null, "slot", null, "copy", "swt", "slotSwt", "slot", "empty", "drop", "drop", null],
  ["slotDates", null, "slot", "stackDates", "copy", "text", "slotDates", "card", "empty", "bring", "bring", null],
  ["slotDateValues", null, "slot", "stackDateValues", "copy", "text", "slotDateValues", "card", "empty", "drop", "bring", null],
  ["stackTitles", null, "stack", "titles", "copy", "text", "stackTitles", "card", "empty", null, null, "copyTitle"],
  ["stackNotes", null, "stack", "notes", "copyWithoutBeatId", "html", "stackNotes", "card", "empty", null, null, "copyWithoutBeatId"],
  ["stackStatuses", null, "stack", "statuses", "empty", "text", "stackStatuses", "card", "empty", null, null, "empty"],
  ["stackChars", null, "stack", "sceneChars", "copy", "names", "stackChars", "card", "empty", null, null, "copy"],
  ["stackColors", null, "stack", "sceneColors", "copy", "text", "stackColors", "card", "empty", null, null, "copy"],
  ["stackLocations", null, "stack", "slotLocations", "copy", "text", "stackLocations", "card", "empty", null, null, "copy"],
  ["stackPovChars", null, "stack", "slotPovChars", "empty", "text", "stackPovChars", "card", "empty", null, null, "empty"],
  ["stackChapterTags", null, "stack", "slotChapterTags", "empty", "text", "stackChapterTags", "stack", "empty", null, null, "empty"],
  ["stackChapterExclude", null, "stack", null, "copy", "flag", "stackChapterExclude", "stack", "empty", null, null, "empty"],
  ["stackWordCounts", null, "stack", "slotWordCounts", "empty", "count", "stackWordCounts", "card", "empty", null, null, "empty"],
  ["stackPhotos", null, "stack", "slotPhotos", "empty", "photo", "stackPhotos", "card", "empty", null, null, "copy"],
  ["stackModes", null, "stack", "slotModes", "copy", "mode", "stackModes", "card", "empty", null, null, "copy"],
  ["stackActTags", null, "stack", "slotActTags", "copy", "text", "stackActTags", "stack", "empty", null, null, "copy"],
  ["stackDateValues", null, "stack", "slotDateValues", "copy", "text", "stackDateValues", "card", "empty", null, null, "copy"],
  ["stackSynopses", null, "stack", "slotSynopses", "copy", "text", "stackSynopses", "card", "empty", null, null, "copy"],
  ["stackBeatDescs", null, "stack", "beatDescs", "empty", "text", "stackBeatDescs", "card", "empty", null, null, "empty"],
  ["stackDates", null, "stack", "slotDates", "copy", "text", "stackDates", "card", "empty", null, null, "copy"],
] as const satisfies readonly Row[];

/** The keys under which an undo step keeps the per-slot fields. */
export type PerSlotUndoKey = (typeof ROWS)[number][6];

/** The 40 per-slot fields of a board record, in record order. */
export const PER_SLOT_FIELDS: readonly PerSlotField[] = Object.freeze(
  ROWS.map(([name, alias, scope, twin, duplicate, value, undo, reorder, leave, ontoEmptySlot, intoGap, stackCopy]) =>
    Object.freeze({
      name,
      alias: alias ?? name,
      scope,
      twin,
      duplicate,
      value,
      empty: name === "slotModes" ? "writing" : null,
      undo,
      reorder,
      leave,
      ontoEmptySlot,
      intoGap,
      stackCopy,
    }),
  ),
);

/** Descriptors by record name. */
export const FIELD_BY_NAME: Readonly<Record<PerSlotFieldName, PerSlotField>> = Object.freeze(
  Object.fromEntries(PER_SLOT_FIELDS.map((f) => [f.name, f])) as Record<PerSlotFieldName, PerSlotField>,
);

/** The per-slot fields that hold one value per slot. */
export const SLOT_SCOPE_FIELDS: readonly PerSlotField[] = PER_SLOT_FIELDS.filter((f) => f.scope === "slot");

/** The per-slot fields that hold one array per slot, one entry per stacked card. */
export const STACK_SCOPE_FIELDS: readonly PerSlotField[] = PER_SLOT_FIELDS.filter((f) => f.scope === "stack");

/** Second names of seven slot fields, as the page's field table names them. */
export const SLOT_FIELD_ALIASES: Readonly<Record<string, PerSlotFieldName>> = Object.freeze(
  Object.fromEntries(PER_SLOT_FIELDS.filter((f) => f.alias !== f.name).map((f) => [f.alias, f.name])),
);

/** Stack field → the slot field of the same meaning, used when a card moves between slot and stack. */
export const STACK_TO_SLOT_FIELD: Readonly<Partial<Record<PerSlotFieldName, PerSlotFieldName>>> = Object.freeze(
  Object.fromEntries(STACK_SCOPE_FIELDS.filter((f) => f.twin !== null).map((f) => [f.name, f.twin])),
);

/** One entry of the page's field table. */
export interface PageField {
  /** The page's name for the field (slot fields by their alias). */
  readonly name: string;
  /** The board record's field. */
  readonly field: PerSlotFieldName | "chapterTitles";
  readonly scope: "slot" | "stack";
  readonly empty: null | "writing";
  readonly cls: FieldClass;
}

/** Track titles: one entry per slot, moving with the slot position, not with the card. */
export const CHAPTER_TITLES_FIELD: PageField = Object.freeze({
  name: "chapterTitles",
  field: "chapterTitles",
  scope: "slot",
  empty: null,
  cls: "structural",
});

const PAGE_ORDER = [
  "slotNotes",
  "slotSynopses",
  "slotModes",
  "slotTitles",
  "slotBeatDescs",
  "slotColors",
  "slotPurposes",
  "slotCharMotivations",
  "slotChars",
  "slotPovChars",
  "chapterTitles",
  "slotWordCounts",
  "slotChapterTags",
  "slotPhotos",
  "slotDates",
  "slotDateValues",
  "slotSwt",
  "slotActTags",
  "slotStatuses",
  "slotLocations",
  "stackPovChars",
  "stackChapterTags",
  "stackActTags",
  "stackWordCounts",
  "stackModes",
  "stackTitles",
  "stackNotes",
  "stackStatuses",
  "stackChars",
  "stackColors",
  "stackPhotos",
  "stackChapterExclude",
  "stackDateValues",
  "stackSynopses",
  "stackBeatDescs",
  "stackDates",
  "stackLocations",
] as const;

function classOf(rule: DuplicateRule): FieldClass {
  if (rule === "empty") return "freshOnDuplicate";
  if (rule === "copyWithoutBeatId") return "onDuplicateCopy";
  return "fill";
}

/**
 * The 37 fields that the page keeps as separate state: every per-slot field but
 * the cards, the stacks and their uids, plus the track titles; in page order.
 */
export const SLOT_FIELD_TABLE: readonly PageField[] = Object.freeze(
  PAGE_ORDER.map((name) => {
    if (name === "chapterTitles") return CHAPTER_TITLES_FIELD;
    const f = PER_SLOT_FIELDS.find((d) => d.alias === name);
    if (!f) throw new Error(`field table: no per-slot field ${name}`);
    return Object.freeze({ name, field: f.name, scope: f.scope, empty: f.empty, cls: classOf(f.duplicate) });
  }),
);

/** The empty value of a per-slot field at one slot. */
export function emptyValueOf(field: PerSlotFieldName): null | "writing" {
  return FIELD_BY_NAME[field].empty;
}
