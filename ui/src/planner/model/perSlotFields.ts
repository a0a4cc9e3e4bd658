// The one table of per-slot fields. Every structural edit of a board (take,
// insert, clear, duplicate, permute, stack moves, reading and normalising) is
// derived from it, so a field added here is carried by all of them at once.

/** How a field's value is checked when a board is read from a file or storage. */
export type FieldValueKind =
  | "kind" // a card kind id
  | "uid" // a card uid
  | "html" // note HTML or older plain text
  | "text" // one text
  | "names" // a list of texts
  | "object" // a plain object (photo record)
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

/** One per-slot field. */
export interface PerSlotField {
  /** The field's name in the board record. */
  readonly name: PerSlotFieldName;
  /** The name used by undo snapshots and the page's field table. */
  readonly alias: string;
  /** A slot field holds one value per slot; a stack field an array per slot, one entry per stacked card. */
  readonly scope: "slot" | "stack";
  /** The field's empty value at a slot: null for all but `slotModes` ("writing"); a stack entry's empty value is null. */
  readonly empty: null | "writing";
  /** The field of the same meaning on the other side (slot ↔ stack), or null. */
  readonly twin: PerSlotFieldName | null;
  readonly duplicate: DuplicateRule;
  readonly value: FieldValueKind;
}

export type PerSlotFieldName =
  | "slotIds" | "slotUids" | "slotStacks" | "stackUids" | "notes" | "titles" | "statuses" | "beatDescs"
  | "sceneColors" | "scenePurposes" | "sceneChars" | "slotLocations" | "slotCharMotivations" | "slotPovChars"
  | "slotChapterTags" | "slotWordCounts" | "slotPhotos" | "slotSynopses" | "slotModes" | "slotActTags"
  | "slotSwt" | "slotDates" | "slotDateValues" | "stackTitles" | "stackNotes" | "stackStatuses" | "stackChars"
  | "stackColors" | "stackLocations" | "stackPovChars" | "stackChapterTags" | "stackChapterExclude"
  | "stackWordCounts" | "stackPhotos" | "stackModes" | "stackActTags" | "stackDateValues" | "stackSynopses"
  | "stackBeatDescs" | "stackDates";

type Row = [PerSlotFieldName, string | null, "slot" | "stack", PerSlotFieldName | null, DuplicateRule, FieldValueKind];

// name, alias (null = the name), scope, twin, duplication, value kind; in record order.
const ROWS: readonly Row[] = [
  ["slotIds", null, "slot", "slotStacks", "copy", "kind"],
  ["slotUids", null, "slot", "stackUids", "newUid", "uid"],
  ["slotStacks", null, "stack", "slotIds", "copy", "kind"],
  ["stackUids", null, "stack", "slotUids", "newUid", "uid"],
  ["notes", "slotNotes", "slot", "stackNotes", "copyWithoutBeatId", "html"],
  ["titles", "slotTitles", "slot", "stackTitles", "copyTitle", "text"],
  ["statuses", "slotStatuses", "slot", "stackStatuses", "empty", "text"],
  ["beatDescs", "slotBeatDescs", "slot", "stackBeatDescs", "empty", "text"],
  ["sceneColors", "slotColors", "slot", "stackColors", "copy", "text"],
  ["scenePurposes", "slotPurposes", "slot", null, "copy", "purpose"],
  ["sceneChars", "slotChars", "slot", "stackChars", "copy", "names"],
  ["slotLocations", null, "slot", "stackLocations", "copy", "text"],
  ["slotCharMotivations", null, "slot", null, "empty", "motivations"],
  ["slotPovChars", null, "slot", "stackPovChars", "copy", "text"],
  ["slotChapterTags", null, "slot", "stackChapterTags", "empty", "text"],
  ["slotWordCounts", null, "slot", "stackWordCounts", "empty", "count"],
  ["slotPhotos", null, "slot", "stackPhotos", "empty", "object"],
  ["slotSynopses", null, "slot", "stackSynopses", "copy", "text"],
  ["slotModes", null, "slot", "stackModes", "copy", "mode"],
  ["slotActTags", null, "slot", "stackActTags", "copy", "text"],
  ["slotSwt", null, "slot", null, "copy", "swt"],
  ["slotDates", null, "slot", "stackDates", "copy", "text"],
  ["slotDateValues", null, "slot", "stackDateValues", "copy", "text"],
  ["stackTitles", null, "stack", "titles", "copy", "text"],
  ["stackNotes", null, "stack", "notes", "copyWithoutBeatId", "html"],
  ["stackStatuses", null, "stack", "statuses", "empty", "text"],
  ["stackChars", null, "stack", "sceneChars", "copy", "names"],
  ["stackColors", null, "stack", "sceneColors", "copy", "text"],
  ["stackLocations", null, "stack", "slotLocations", "copy", "text"],
  ["stackPovChars", null, "stack", "slotPovChars", "empty", "text"],
  ["stackChapterTags", null, "stack", "slotChapterTags", "empty", "text"],
  ["stackChapterExclude", null, "stack", null, "copy", "flag"],
  ["stackWordCounts", null, "stack", "slotWordCounts", "empty", "count"],
  ["stackPhotos", null, "stack", "slotPhotos", "empty", "object"],
  ["stackModes", null, "stack", "slotModes", "copy", "mode"],
  ["stackActTags", null, "stack", "slotActTags", "copy", "text"],
  ["stackDateValues", null, "stack", "slotDateValues", "copy", "text"],
  ["stackSynopses", null, "stack", "slotSynopses", "copy", "text"],
  ["stackBeatDescs", null, "stack", "beatDescs", "empty", "text"],
  ["stackDates", null, "stack", "slotDates", "copy", "text"],
];

/** The 40 per-slot fields of a board record, in record order. */
export const PER_SLOT_FIELDS: readonly PerSlotField[] = Object.freeze(
  ROWS.map(([name, alias, scope, twin, duplicate, value]) =>
    Object.freeze({ name, alias: alias ?? name, scope, twin, duplicate, value, empty: name === "slotModes" ? "writing" : null }),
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

/** Second names of seven slot fields, as undo snapshots and the field table name them. */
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
  "slotNotes", "slotSynopses", "slotModes", "slotTitles", "slotBeatDescs", "slotColors", "slotPurposes",
  "slotCharMotivations", "slotChars", "slotPovChars", "chapterTitles", "slotWordCounts", "slotChapterTags",
  "slotPhotos", "slotDates", "slotDateValues", "slotSwt", "slotActTags", "slotStatuses", "slotLocations",
  "stackPovChars", "stackChapterTags", "stackActTags", "stackWordCounts", "stackModes", "stackTitles",
  "stackNotes", "stackStatuses", "stackChars", "stackColors", "stackPhotos", "stackChapterExclude",
  "stackDateValues", "stackSynopses", "stackBeatDescs", "stackDates", "stackLocations",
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
