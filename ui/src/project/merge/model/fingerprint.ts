// The fingerprint of a project (the base snapshot a collaboration copy is
// sent with): names, ids and hashes of everything the merge compares, so
// that a copy coming back can be told apart from what was sent. Plain JSON,
// stored in the copy's file; maps are keyed by names and ids from the file.

import { isPlainObject } from "../../../kit/json";
import type { BaseSnapshot } from "./changeList";
import { contentText, prunedForm, prunedText, put, textHash, valueText } from "./hashes";
import { boardSettings, boardSlotCount, coverKey, slotFingerprint } from "./slotFingerprint";

export type Tier = "extras" | "secondary" | "main" | "protagonist";

/** One board's part of the fingerprint. */
export interface BoardPrint {
  id: string;
  name: string;
  slotCount: number;
  slotHashes: string[];
  slotHashByUid: Record<string, string>;
  actMarkersJson: string;
  actLabelsJson: string;
  structureMarkersJson: string;
  structureLabelsJson: string;
  plannerNotesHash: string;
  writingStyle: string | null;
  chapterStructureHash: string;
  stickyNoteIds: string[];
  targetWordCount: number | null;
  actZonesHash: string;
  storyMarkersHash: string;
  settingsHash: string;
  coverKey: string | null;
}

/** The fingerprint with its members typed; `fingerprint` hands it out as a `BaseSnapshot`. */
export interface Fingerprint {
  charKeys: string[];
  charEntryIds: Record<string, string[]>;
  charNoteHashes: Record<string, string>;
  charBioHashes: Record<string, string>;
  charFactIds: Record<string, string[]>;
  charBackstoryIds: Record<string, string[]>;
  charColorValues: Record<string, unknown>;
  charTierValues: Record<string, Tier>;
  charPhotoPresent: Record<string, boolean>;
  charRefCounts: Record<string, number>;
  extraCharKeys: string[];
  locationKeys: string[];
  locationEntryIds: Record<string, string[]>;
  locationNoteHashes: Record<string, string>;
  locationPhotoPresent: Record<string, boolean>;
  locationRefCounts: Record<string, number>;
  extraLocationKeys: string[];
  sqIds: string[];
  sqHashes: Record<string, string>;
  sqContentHashes: Record<string, string>;
  ppIds: string[];
  ppHashes: Record<string, string>;
  ppContentHashes: Record<string, string>;
  noteIds: string[];
  noteHashes: Record<string, string>;
  noteTextHashes: Record<string, string>;
  noteContentHashes: Record<string, string>;
  cmmGroupIds: string[];
  cmmLinkIds: string[];
  cmmFocusItemIds: string[];
  charRelTreeHash: string;
  knowledgeItemIds: string[];
  knowledgeItemHashes: Record<string, string>;
  knowledgeItemContentHashes: Record<string, string>;
  arcSnapshotIds: string[];
  customTemplateIds: string[];
  beatSnapshotKeys: string[];
  storyDateZonesHash: string;
  storyDaysHash: string;
  locationMapHash: string;
  chapterActMapHash: string;
  sdtManualHashes: Record<string, string>;
  cardUids: string[];
  arcGroupHashes: Record<string, string>;
  objectIds: string[];
  objectHashes: Record<string, string>;
  plannerIds: string[];
  planners: Record<string, BoardPrint>;
}

type Rec = Record<string, unknown>;

const SEP = "\u0000";

function objectOf(v: unknown): Rec {
  return isPlainObject(v) ? v : {};
}

function listOf(v: unknown): unknown[] {
  return Array.isArray(v) ? v : [];
}

function itemId(v: unknown): string | null {
  return isPlainObject(v) && typeof v.id === "string" ? v.id : null;
}

function idsOf(v: unknown): string[] {
  const out: string[] = [];
  for (const x of listOf(v)) {
    const id = itemId(x);
    if (id !== null) out.push(id);
  }
  return out;
}

function mapOf<T>(entries: Iterable<[string, T]>): Record<string, T> {
  const out: Rec = {};
  for (const [k, v] of entries) put(out, k, v);
  return out as Record<string, T>;
}

function perName<T>(names: readonly string[], f: (name: string) => T): Record<string, T> {
  return mapOf(names.map((n) => [n, f(n)] as [string, T]));
}

function ownOf(obj: Rec, key: string): unknown {
  return Object.prototype.hasOwnProperty.call(obj, key) ? obj[key] : undefined;
}

/** The ids of a list, the hash of each item's value text and of its content text (first occurrence of an id wins). */
function arcPrints(list: unknown): { ids: string[]; hashes: Record<string, string>; content: Record<string, string> } {
  const ids: string[] = [];
  const hashes: Rec = {};
  const content: Rec = {};
  const seen = new Set<string>();
  for (const item of listOf(list)) {
    const id = itemId(item);
    if (id === null || seen.has(id)) continue;
    seen.add(id);
    ids.push(id);
    put(hashes, id, textHash(valueText(item)));
    put(content, id, textHash(contentText(item)));
  }
  return { ids, hashes: hashes as Record<string, string>, content: content as Record<string, string> };
}

/** The tier each named character is placed in by hand: zones read extras, secondary, main (a later zone wins), then protagonists. */
export function tiersOf(charOrder: unknown): Record<string, Tier> {
  const order = objectOf(charOrder);
  const zones = objectOf(order.zones);
  const out: Rec = {};
  for (const zone of ["extras", "secondary", "main"] as const) {
    for (const name of listOf(zones[zone])) if (typeof name === "string") put(out, name, zone);
  }
  for (const name of listOf(order.protagonists)) if (typeof name === "string") put(out, name, "protagonist");
  return out as Record<string, Tier>;
}

/** Every board note of the project once (its first occurrence), in board order. */
export function boardNotesOf(boards: readonly unknown[]): Rec[] {
  const seen = new Set<string>();
  const out: Rec[] = [];
  for (const board of boards) {
    for (const note of listOf(objectOf(board).stickyNotes)) {
      const id = itemId(note);
      if (id === null || seen.has(id)) continue;
      seen.add(id);
      out.push(note as Rec);
    }
  }
  return out;
}

/** The hash of an arc group: its trimmed name and its sorted arc ids. */
export function arcGroupHash(group: Rec): string {
  const name = typeof group.name === "string" ? group.name.trim() : "";
  const arcIds = listOf(group.arcIds)
    .filter((x): x is string => typeof x === "string")
    .sort();
  return textHash(valueText({ name, arcIds }));
}

/** Arc groups with a text id, a text name and text arc ids only. */
export function lenientArcGroups(value: unknown): Rec[] {
  const out: Rec[] = [];
  for (const g of listOf(value)) {
    if (!isPlainObject(g) || typeof g.id !== "string") continue;
    out.push({
      ...g,
      name: typeof g.name === "string" ? g.name : "",
      arcIds: listOf(g.arcIds).filter((x): x is string => typeof x === "string"),
    });
  }
  return out;
}

/** Every slot and stacked card uid of a board, in slot order. */
export function boardCardUids(board: Rec): string[] {
  const out: string[] = [];
  const slotUids = listOf(board.slotUids);
  const stackUids = listOf(board.stackUids);
  for (let i = 0; i < Math.max(slotUids.length, stackUids.length); i++) {
    if (typeof slotUids[i] === "string") out.push(slotUids[i] as string);
    for (const u of listOf(stackUids[i])) if (typeof u === "string") out.push(u);
  }
  return out;
}

/** One board's part of the fingerprint. */
export function boardPrint(board: Rec): BoardPrint {
  const n = boardSlotCount(board);
  const slotHashes: string[] = new Array<string>(n);
  const byUid: Rec = {};
  const uids = listOf(board.slotUids);
  for (let i = 0; i < n; i++) {
    const h = slotFingerprint(board, i);
    slotHashes[i] = h;
    if (typeof uids[i] === "string") put(byUid, uids[i] as string, h);
  }
  const chapterParts = ["chapterOrder", "chapterSlotOrder", "chapterBeatOrder", "chapterColorMap", "chapterTitles"].map((k) =>
    valueText(board[k]),
  );
  return {
    id: typeof board.id === "string" ? board.id : "",
    name: typeof board.name === "string" ? board.name : "",
    slotCount: n,
    slotHashes,
    slotHashByUid: byUid as Record<string, string>,
    actMarkersJson: valueText(board.actMarkers),
    actLabelsJson: valueText(board.actLabels),
    structureMarkersJson: valueText(board.structureMarkers),
    structureLabelsJson: valueText(board.structureLabels),
    plannerNotesHash: textHash(valueText(board.plannerNotes)),
    writingStyle: typeof board.writingStyle === "string" ? board.writingStyle : null,
    chapterStructureHash: textHash(chapterParts.join(SEP)),
    stickyNoteIds: idsOf(board.stickyNotes),
    targetWordCount: typeof board.targetWordCount === "number" ? board.targetWordCount : null,
    actZonesHash: textHash([valueText(board.actZones), valueText(board.actZoneBoundaries)].join(SEP)),
    storyMarkersHash: textHash(valueText(board.storyMarkers)),
    settingsHash: textHash(valueText(boardSettings(board))),
    coverKey: coverKey(board),
  };
}

/** The fingerprint of a project record. Member order of the record's objects does not change it where it compares content. */
export function fingerprintOf(record: Readonly<Rec>): Fingerprint {
  const profiles = objectOf(record.charProfiles);
  const charKeys = Object.keys(profiles).sort();
  const charNotes = objectOf(record.charNotes);
  const charBios = objectOf(record.charBios);
  const charFacts = objectOf(record.charFacts);
  const charBackstory = objectOf(record.charBackstory);
  const charPhotos = objectOf(record.charPhotos);
  const charRefPhotos = objectOf(record.charRefPhotos);
  const locations = objectOf(record.locationProfiles);
  const locationKeys = Object.keys(locations).sort();
  const book = (name: string) => objectOf(ownOf(locations, name));
  const boards = listOf(record.planners).filter(isPlainObject);

  const sq = arcPrints(record.storyQuestions);
  const pp = arcPrints(record.plantPayoffs);
  const ki = arcPrints(record.knowledgeItems);

  const notes = boardNotesOf(boards);
  const noteHashes: Rec = {};
  const noteTextHashes: Rec = {};
  const noteContentHashes: Rec = {};
  for (const note of notes) {
    const id = note.id as string;
    const pruned = prunedForm(note);
    put(noteHashes, id, textHash(JSON.stringify(pruned)));
    put(noteTextHashes, id, textHash(typeof note.text === "string" ? note.text : ""));
    put(noteContentHashes, id, textHash(contentText(pruned)));
  }

  const cmm = objectOf(record.cmmState);
  const sdt = objectOf(record.sdtManual);
  const objects = listOf(record.objects);
  const objectIds = idsOf(objects);
  const objectHashes: Rec = {};
  for (const o of objects) {
    const id = itemId(o);
    if (id !== null && !Object.prototype.hasOwnProperty.call(objectHashes, id)) put(objectHashes, id, textHash(prunedText(o)));
  }

  const planners: Rec = {};
  const plannerIds: string[] = [];
  const cardUids: string[] = [];
  for (const board of boards) {
    const print = boardPrint(board);
    plannerIds.push(print.id);
    put(planners, print.id, print);
    for (const u of boardCardUids(board)) cardUids.push(u);
  }

  return {
    charKeys,
    charEntryIds: perName(charKeys, (n) => idsOf(ownOf(profiles, n))),
    charNoteHashes: perName(charKeys, (n) => {
      const t = ownOf(charNotes, n);
      return textHash(typeof t === "string" ? t : "");
    }),
    charBioHashes: perName(charKeys, (n) => textHash(valueText(ownOf(charBios, n) ?? null))),
    charFactIds: mapOf(Object.keys(charFacts).map((n) => [n, idsOf(charFacts[n])] as [string, string[]])),
    charBackstoryIds: mapOf(Object.keys(charBackstory).map((n) => [n, idsOf(charBackstory[n])] as [string, string[]])),
    charColorValues: mapOf(Object.entries(objectOf(record.charColors))),
    charTierValues: tiersOf(record.charOrder),
    charPhotoPresent: perName(charKeys, (n) => Boolean(ownOf(charPhotos, n))),
    charRefCounts: mapOf(Object.keys(charRefPhotos).map((n) => [n, listOf(charRefPhotos[n]).length] as [string, number])),
    extraCharKeys: listOf(record.extraChars).filter((x): x is string => typeof x === "string"),
    locationKeys,
    locationEntryIds: perName(locationKeys, (n) => idsOf(book(n).entries)),
    locationNoteHashes: perName(locationKeys, (n) => {
      const t = book(n).notes;
      return textHash(typeof t === "string" ? t : "");
    }),
    locationPhotoPresent: perName(locationKeys, (n) => Boolean(book(n).photo)),
    locationRefCounts: perName(locationKeys, (n) => listOf(book(n).gallery).length),
    extraLocationKeys: listOf(record.extraLocations).filter((x): x is string => typeof x === "string"),
    sqIds: sq.ids,
    sqHashes: sq.hashes,
    sqContentHashes: sq.content,
    ppIds: pp.ids,
    ppHashes: pp.hashes,
    ppContentHashes: pp.content,
    noteIds: notes.map((n) => n.id as string),
    noteHashes: noteHashes as Record<string, string>,
    noteTextHashes: noteTextHashes as Record<string, string>,
    noteContentHashes: noteContentHashes as Record<string, string>,
    cmmGroupIds: idsOf(cmm.groups),
    cmmLinkIds: idsOf(cmm.links),
    cmmFocusItemIds: idsOf(cmm.focusItems),
    charRelTreeHash: textHash(valueText(record.charRelTree)),
    knowledgeItemIds: ki.ids,
    knowledgeItemHashes: ki.hashes,
    knowledgeItemContentHashes: ki.content,
    arcSnapshotIds: idsOf(record.snapshots),
    customTemplateIds: idsOf(record.customTemplates),
    beatSnapshotKeys: Object.keys(objectOf(record.beatSnapshots)).sort(),
    storyDateZonesHash: textHash(valueText(record.storyDateZones ?? [])),
    storyDaysHash: textHash(valueText(record.storyDays ?? {})),
    locationMapHash: textHash(valueText(record.locationMap ?? {})),
    chapterActMapHash: textHash(valueText(record.chapterActMap ?? {})),
    sdtManualHashes: mapOf(Object.keys(sdt).map((u) => [u, textHash(valueText(sdt[u]))] as [string, string])),
    cardUids,
    arcGroupHashes: mapOf(lenientArcGroups(record.arcGroups).map((g) => [g.id as string, arcGroupHash(g)] as [string, string])),
    objectIds,
    objectHashes: objectHashes as Record<string, string>,
    plannerIds,
    planners: planners as Record<string, BoardPrint>,
  };
}

/** The base snapshot of a record, as a collaboration copy carries it. Pure; the record is not changed. */
export function fingerprint(record: Readonly<Record<string, unknown>>): BaseSnapshot {
  return fingerprintOf(record) as unknown as BaseSnapshot;
}
