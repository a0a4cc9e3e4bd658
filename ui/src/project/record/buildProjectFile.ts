// Assembling the project record from the live state of the planner page:
// every key in writer order, boards from the newest list, and every arc and
// scene reference re-expressed against the active board.

import {
  ARC_KINDS,
  buildUidIndex,
  derivedActs,
  dropAwayOnMissingBoards,
  globaliseArc,
  globaliseRefs,
  mapProfileEntries,
  newBoard,
  type ArcItem,
  type ArcKind,
  type Board,
  type ProfileEntry,
  type ProfileMaps,
  type UidIndex,
} from "../../planner/model";
import type { KeyValueStorage } from "../../kit/storage";
import { legacyListsOf } from "./legacySnapshotLists";
import { jsonEqual } from "../../kit/json";
import { isPlainObject } from "../../kit/json";
import { collectContributions, type ContributedKey, type ProjectKeyContributor } from "./projectKeys";

/** The format number written into every project file. */
export const PROJECT_FORMAT_VERSION = 2;

/** The optional features a record can use; a file naming any other was written by a newer version. */
export const KNOWN_FILE_FEATURES: readonly string[] = ["sdtManual", "arcGroups"];

/** In-page event raised when an opened file lists features this version does not know. */
export const NEWER_FILE_EVENT = "qm-newer-file";

/** The project's own writing font: fonts from the settings' list, sizes in points, a line-height multiplier. */
export interface WritingFont {
  bodyFont: string;
  bodySize: number;
  h1Font: string;
  h1Size: number;
  h2Font: string;
  h2Size: number;
  lineHeight: number;
}

/** The stamp of a shared copy, written back on every save. */
export interface SharedCopyStamp {
  at: string;
  removed: string[];
}

/** The project record as one `.qlmr` file holds it; members beyond the typed ones are JSON values. */
export interface ProjectFile {
  [key: string]: unknown;
  version: number;
  containerId?: string;
  savedAt: string;
  planners: Board[];
  activeId: string;
  features: string[];
  savedBy: string;
}

/** The live state the builder reads. */
export interface ProjectRecordSource {
  /** The newest board list and active id (the board list store's `freshest()`: a change not yet committed wins). */
  boards: { planners: readonly Board[]; activeId: string | null };
  /** The project namespace; "" when the project has none yet. */
  containerId: string;
  chapterActMap: Readonly<Record<string, string>>;
  writingFont: WritingFont | null;
  sharedCopy?: SharedCopyStamp | null;
  /** The application version that writes the file. */
  savedBy: string;
  /** Browser storage, read for the namespace's older draft lists; null where there is none. */
  storage: KeyValueStorage | null;
  /** The subsystems that hand in their keys. */
  contributors: readonly ProjectKeyContributor[];
  now?: () => number;
  /** Makes the id of the board that stands in for an empty board list. */
  newId?: () => string;
}

/** The optional features a record uses: "sdtManual" when it has speed settings, "arcGroups" when it has arc groups. */
export function fileFeatures(record: { sdtManual?: unknown; arcGroups?: unknown }): string[] {
  const out: string[] = [];
  if (isPlainObject(record.sdtManual) && Object.keys(record.sdtManual).length > 0) out.push("sdtManual");
  if (Array.isArray(record.arcGroups) && record.arcGroups.length > 0) out.push("arcGroups");
  return out;
}

/** The feature names of a file that this version does not know. */
export function unknownFileFeatures(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  return value.filter((f): f is string => typeof f === "string" && f !== "" && !KNOWN_FILE_FEATURES.includes(f));
}

function storedArc(kind: ArcKind, item: unknown, activeId: string, index: UidIndex): unknown {
  if (!isPlainObject(item)) return item;
  const stored = globaliseArc(kind, dropAwayOnMissingBoards(item, index.boardIds), activeId, index, true) as ArcItem;
  if (isPlainObject(stored.arcNotes)) {
    const kept: Record<string, unknown> = {};
    for (const [key, note] of Object.entries(stored.arcNotes)) {
      if (key.startsWith("pos:") || /^\d+$/.test(key) || index.has(key)) kept[key] = note;
    }
    if (Object.keys(kept).length > 0) stored.arcNotes = kept;
    else delete stored.arcNotes;
  } else if ("arcNotes" in stored) delete stored.arcNotes;
  return stored;
}

function storedRefs(entry: ProfileEntry, activeId: string, index: UidIndex): ProfileEntry {
  const stored = globaliseRefs(entry, activeId, index);
  const boards = stored.sceneRefBoardIds;
  if (!Array.isArray(boards) || boards.every((b) => typeof b === "string" && index.boardIds.has(b))) return stored;
  // References to boards that are gone leave all four lists together.
  const keep = boards.map((b, i) => (typeof b === "string" && index.boardIds.has(b) ? i : -1)).filter((i) => i >= 0);
  const pick = (v: unknown) => (Array.isArray(v) ? keep.map((i) => v[i] ?? null) : v);
  return {
    ...stored,
    sceneRefs: pick(stored.sceneRefs),
    sceneRefStacks: pick(stored.sceneRefStacks),
    sceneRefUids: pick(stored.sceneRefUids),
    sceneRefBoardIds: pick(boards),
  };
}

function asMap<T>(v: unknown): Record<string, T> {
  return isPlainObject(v) ? (v as Record<string, T>) : {};
}

/**
 * The project record from the live state of the planner page. Pure apart
 * from reading browser storage; writes nothing.
 */
export function buildProjectFile(source: ProjectRecordSource): ProjectFile {
  // Only the older lists this project's file brought go back into it.
  const beatSnapshots = legacyListsOf(source.storage, source.containerId);

  let boards = [...source.boards.planners];
  if (boards.length === 0) boards = [newBoard("Board", 3, source.newId)];
  const activeIndex = Math.max(
    0,
    boards.findIndex((b) => b.id === source.boards.activeId),
  );
  const active = boards[activeIndex];
  const acts = derivedActs(active, source.chapterActMap);
  if (acts && (!jsonEqual(acts.actMarkers, active.actMarkers) || !jsonEqual(acts.actLabels, active.actLabels))) {
    boards[activeIndex] = { ...active, actMarkers: acts.actMarkers, actLabels: acts.actLabels };
  }
  const activeBoard = boards[activeIndex];
  const activeId = activeBoard.id;

  const index = buildUidIndex(boards);
  const given = collectContributions(source.contributors);

  const arcLists = {} as Record<"storyQuestions" | "plantPayoffs" | "knowledgeItems", unknown[]>;
  const listKey: Record<ArcKind, "storyQuestions" | "plantPayoffs" | "knowledgeItems"> = {
    sq: "storyQuestions",
    pp: "plantPayoffs",
    kn: "knowledgeItems",
  };
  const arcIds = new Set<unknown>();
  for (const kind of ARC_KINDS) {
    const raw = given[listKey[kind]];
    const list = Array.isArray(raw) ? raw : [];
    arcLists[listKey[kind]] = list.map((item) => storedArc(kind, item, activeId, index));
    for (const item of list) if (isPlainObject(item)) arcIds.add(item.id);
  }
  const arcGroups = (Array.isArray(given.arcGroups) ? given.arcGroups : []).map((g) =>
    isPlainObject(g) && Array.isArray(g.arcIds) ? { ...g, arcIds: g.arcIds.filter((id) => arcIds.has(id)) } : g,
  );

  const profiles = mapProfileEntries(
    {
      charProfiles: asMap<ProfileEntry[]>(given.charProfiles),
      charFacts: asMap<ProfileEntry[]>(given.charFacts),
      charBackstory: asMap<ProfileEntry[]>(given.charBackstory),
      locationProfiles: asMap<Record<string, unknown>>(given.locationProfiles),
    } satisfies ProfileMaps,
    (e) => storedRefs(e, activeId, index),
  );

  const sdtManual = given.sdtManual;
  const v = (key: ContributedKey) => given[key];
  const record: ProjectFile = {
    version: PROJECT_FORMAT_VERSION,
    containerId: source.containerId !== "" ? source.containerId : undefined,
    savedAt: new Date((source.now ?? Date.now)()).toISOString(),
    planners: boards,
    activeId,
    charProfiles: profiles.charProfiles,
    charNotes: v("charNotes"),
    locationProfiles: profiles.locationProfiles,
    charColors: v("charColors"),
    storyQuestions: arcLists.storyQuestions,
    plantPayoffs: arcLists.plantPayoffs,
    cmmState: v("cmmState"),
    charRelTree: v("charRelTree"),
    charPhotos: v("charPhotos"),
    charRefPhotos: v("charRefPhotos"),
    objects: v("objects"),
    slotPhotos: activeBoard.slotPhotos ?? [],
    stackPhotos: activeBoard.stackPhotos ?? [],
    beatSnapshots,
    beatVersions: v("beatVersions"),
    customTemplates: v("customTemplates"),
    chapterActMap: { ...source.chapterActMap },
    slotActTags: activeBoard.slotActTags ?? [],
    stackActTags: activeBoard.stackActTags ?? [],
    storyDateZones: v("storyDateZones"),
    storyDays: v("storyDays"),
    sdtManual,
    arcGroups,
    savedBy: source.savedBy,
    features: fileFeatures({ sdtManual, arcGroups }),
    locationMap: v("locationMap"),
    knowledgeItems: arcLists.knowledgeItems,
    charBios: v("charBios"),
    charFacts: profiles.charFacts,
    charBackstory: profiles.charBackstory,
    extraChars: v("extraChars"),
    extraLocations: v("extraLocations"),
    transit: v("transit"),
    trackOrder: v("trackOrder"),
    charOrder: v("charOrder"),
    charPillOrder: v("charPillOrder"),
    writingRecord: v("writingRecord"),
    trackWritingRecord: v("trackWritingRecord"),
    lineSheet: v("lineSheet"),
    writingFont: source.writingFont ?? null,
    savedViews: v("savedViews"),
    defaultViewId: v("defaultViewId"),
    exportSnapshots: v("exportSnapshots"),
    stemPresets: v("stemPresets"),
    stemStudio: v("stemStudio"),
    sharedCopy: source.sharedCopy ?? undefined,
  };
  if (record.containerId === undefined) delete record.containerId;
  if (record.stemStudio === undefined || record.stemStudio === null) delete record.stemStudio;
  if (record.sharedCopy === undefined) delete record.sharedCopy;
  return record;
}
