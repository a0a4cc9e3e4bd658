// Every browser-storage key and side-file name of a project carries its
// namespace, so two projects (or two copies of one) never share them. The
// ids come from files, so a builder answers null for any id that is not a
// bare id: a key can then never name another project's key or a path.

import { isSafeId } from "../../../kit/ids";

/** A storage key or side-file name; null when an id in it was refused. */
export type ProjectKey = string | null;

function nsKey(prefix: string, suffix = "") {
  return (ns: string): ProjectKey => (isSafeId(ns) ? `${prefix}${ns}${suffix}` : null);
}

/** Keys of a whole project, by namespace. */
export const projectKeys = {
  charProfiles: nsKey("qm-char-profiles-v1-"),
  charNotes: nsKey("qm-char-notes-v1-"),
  locProfiles: nsKey("qm-loc-profiles-v1-"),
  charPhotos: nsKey("qm-char-photos-v1-"),
  charRefPhotos: nsKey("qm-char-ref-photos-v1-"),
  charBios: nsKey("qm-char-bios-v1-"),
  charFacts: nsKey("qm-char-facts-v1-"),
  charBackstory: nsKey("qm-char-backstory-v1-"),
  extraChars: nsKey("qm-extra-chars-v1-"),
  extraLocations: nsKey("qm-extra-locs-v1-"),
  objects: nsKey("qm-objects-v1-"),
  transit: nsKey("qm-transit-v1-"),
  charOrder: nsKey("qm-char-order-v1-"),
  charPillOrder: nsKey("qm-char-pill-order-v1-"),
  savedViews: nsKey("qm-saved-views-v1-"),
  stemStudio: nsKey("qm-stem-studio-v1-"),
  storyQuestions: nsKey("qm-story-questions-v1-"),
  plantPayoffs: nsKey("pp_v1_"),
  knowledge: nsKey("kn_v1_"),
  cmm: nsKey("qm-cmm-v1-"),
  relTree: nsKey("qm-reltree-v1-"),
  recordFile: nsKey("qm-record-v1-", ".json"),
  recordLs: nsKey("record_v1_"),
} as const;

/** The name of one project key builder. */
export type ProjectKeyName = keyof typeof projectKeys;

function boardKey(prefix: string, sep: string, suffix = "") {
  return (ns: string, boardId: string): ProjectKey =>
    isSafeId(ns) && isSafeId(boardId) ? `${prefix}${ns}${sep}${boardId}${suffix}` : null;
}

/** Keys of one board of a project, by namespace and board id. */
export const boardKeys = {
  slotPhotos: boardKey("qm-slotphotos-v1-", "-"),
  stackPhotos: boardKey("qm-stackphotos-v1-", "-"),
  slotNotes: boardKey("qm-slotnotes-v1-", "-"),
  stackNotes: boardKey("qm-stacknotes-v1-", "-"),
  trackOrder: boardKey("qm-track-order-v1-", "-"),
  compileCover: boardKey("qm-compile-cover-v1-", "-"),
  historyFile: boardKey("qm-history-v1-", "-", ".json"),
  historyLs: boardKey("history_v1_", "_"),
} as const;

/** The six board keys that also have a side file and a form from before namespaces. */
export const BOARD_FILE_NAMES = ["slotPhotos", "stackPhotos", "slotNotes", "stackNotes", "trackOrder", "compileCover"] as const;

/** One of `BOARD_FILE_NAMES`. */
export type BoardFileName = (typeof BOARD_FILE_NAMES)[number];

/** The board keys that browser storage also holds (prose lives in side files only). */
export const BOARD_LS_NAMES = ["slotPhotos", "stackPhotos", "trackOrder", "compileCover"] as const satisfies readonly BoardFileName[];

function legacyKey(prefix: string) {
  return (boardId: string): ProjectKey => (isSafeId(boardId) ? `${prefix}${boardId}` : null);
}

/** Board keys as they were written before projects had namespaces, by board id. */
export const legacyBoardKeys: Record<BoardFileName, (boardId: string) => ProjectKey> = {
  slotPhotos: legacyKey("qm-slotphotos-v1-"),
  stackPhotos: legacyKey("qm-stackphotos-v1-"),
  slotNotes: legacyKey("qm-slotnotes-v1-"),
  stackNotes: legacyKey("qm-stacknotes-v1-"),
  trackOrder: legacyKey("qm-track-order-v1-"),
  compileCover: legacyKey("qm-compile-cover-v1-"),
};

/** Keys of one beat's kept versions, by namespace and beat id. */
export const beatVersionsKeys = {
  file: (ns: string, beatId: string): ProjectKey => (isSafeId(ns) && isSafeId(beatId) ? `qm-beat-snaps-v1-${ns}-${beatId}.json` : null),
  ls: (ns: string, beatId: string): ProjectKey => (isSafeId(ns) && isSafeId(beatId) ? `qr:snapv2:${ns}:${beatId}` : null),
} as const;

/** The side file of a browser-storage key: the key with ".json" appended; null for a refused key. */
export function sideFileOf(key: ProjectKey): ProjectKey {
  return key === null ? null : `${key}.json`;
}

function safeBoards(boardIds: readonly string[]): string[] {
  return boardIds.filter((b) => isSafeId(b));
}

/** The side files of a namespace, in copy order; refused boards are left out, a refused namespace has none. */
export function projectFileNames(ns: string, boardIds: readonly string[]): string[] {
  if (!isSafeId(ns)) return [];
  const names: ProjectKey[] = [
    sideFileOf(projectKeys.charPhotos(ns)),
    sideFileOf(projectKeys.charRefPhotos(ns)),
    sideFileOf(projectKeys.locProfiles(ns)),
    sideFileOf(projectKeys.savedViews(ns)),
    sideFileOf(projectKeys.stemStudio(ns)),
    projectKeys.recordFile(ns),
  ];
  for (const b of safeBoards(boardIds)) {
    for (const name of BOARD_FILE_NAMES) names.push(sideFileOf(boardKeys[name](ns, b)));
    names.push(boardKeys.historyFile(ns, b));
  }
  return names.filter((n): n is string => n !== null);
}

const PROJECT_LS_ORDER: readonly ProjectKeyName[] = [
  "charProfiles",
  "charNotes",
  "locProfiles",
  "charPhotos",
  "charRefPhotos",
  "charBios",
  "charFacts",
  "charBackstory",
  "extraChars",
  "extraLocations",
  "objects",
  "transit",
  "charOrder",
  "charPillOrder",
  "savedViews",
  "stemStudio",
  "storyQuestions",
  "plantPayoffs",
  "knowledge",
  "cmm",
  "relTree",
  "recordLs",
];

const BOARD_LS_ORDER = ["slotPhotos", "stackPhotos", "trackOrder", "compileCover", "historyLs"] as const;

/** The browser-storage keys of a namespace, in copy order; refused boards are left out, a refused namespace has none. */
export function projectLsKeys(ns: string, boardIds: readonly string[]): string[] {
  if (!isSafeId(ns)) return [];
  const keys: ProjectKey[] = PROJECT_LS_ORDER.map((k) => projectKeys[k](ns));
  for (const b of safeBoards(boardIds)) for (const k of BOARD_LS_ORDER) keys.push(boardKeys[k](ns, b));
  return keys.filter((k): k is string => k !== null);
}

/** The browser-storage copies of a namespace that are dropped when the project is closed or replaced. */
export function namespaceCopyKeys(ns: string, boardIds: readonly string[]): string[] {
  if (!isSafeId(ns)) return [];
  const names: readonly ProjectKeyName[] = [
    "charProfiles",
    "charNotes",
    "locProfiles",
    "charPhotos",
    "charRefPhotos",
    "charBios",
    "charFacts",
    "charBackstory",
    "extraChars",
    "extraLocations",
    "objects",
    "transit",
    "charOrder",
    "plantPayoffs",
    "cmm",
    "relTree",
    "storyQuestions",
  ];
  const keys: ProjectKey[] = names.map((k) => projectKeys[k](ns));
  for (const b of safeBoards(boardIds)) {
    keys.push(boardKeys.slotPhotos(ns, b), boardKeys.stackPhotos(ns, b), boardKeys.historyLs(ns, b));
  }
  return keys.filter((k): k is string => k !== null);
}
