// The material a project file carries beyond the manuscript, in six groups a
// writer can leave out of a copy sent to someone else, and the stripping
// itself. The copy is a new record; the open project keeps everything.

import type { ProjectFile } from "../../record";

export const STRIP_GROUP_IDS = ["versions", "writingRecord", "exportHistory", "notes", "characters", "photos"] as const;

export type StripGroupId = (typeof STRIP_GROUP_IDS)[number];

export interface StripGroup {
  readonly id: StripGroupId;
  readonly label: string;
  readonly hint: string;
}

export const STRIP_GROUPS: readonly StripGroup[] = [
  {
    id: "versions",
    label: "Version history",
    hint: "Every saved draft and take of every scene, as full text. Whoever opens the file can read your earlier drafts.",
  },
  { id: "writingRecord", label: "Writing record", hint: "The authorship ledger: when you wrote, session by session. Not what you wrote." },
  {
    id: "exportHistory",
    label: "Export history",
    hint: "What each recent export sent, as hashes and word counts, for comparing a returned manuscript.",
  },
  {
    id: "notes",
    label: "Notes, tasks and stems",
    hint: "Every note on the board, scene goals and conflicts, and the arc annotations. Your working material.",
  },
  {
    id: "characters",
    label: "Character and location material",
    hint: "Profiles, bios, facts, backstory, notes, the motivation matrix, the relationship map, and the location map with its pins, addresses and routes. Names and colours stay.",
  },
  { id: "photos", label: "Photos", hint: "Character, location, object and scene photos. Also most of the file size." },
];

const TOP_LEVEL_REMOVED: Readonly<Partial<Record<StripGroupId, readonly string[]>>> = {
  versions: ["beatSnapshots", "beatVersions"],
  writingRecord: ["writingRecord", "trackWritingRecord"],
  exportHistory: ["exportSnapshots"],
  characters: [
    "charProfiles",
    "charNotes",
    "charBios",
    "charFacts",
    "charBackstory",
    "locationProfiles",
    "cmmState",
    "charRelTree",
    "locationMap",
  ],
  photos: ["charPhotos", "charRefPhotos", "slotPhotos", "stackPhotos"],
};

const ARC_LISTS = ["storyQuestions", "plantPayoffs", "knowledgeItems"] as const;

const isObject = (v: unknown): v is Record<string, unknown> => typeof v === "object" && v !== null && !Array.isArray(v);

function withoutNotes(record: Record<string, unknown>): void {
  if (Array.isArray(record.planners)) {
    record.planners = record.planners.map((b) => (isObject(b) ? { ...b, stickyNotes: [], plannerNotes: null, scenePurposes: null } : b));
  }
  for (const key of ARC_LISTS) {
    const list = record[key];
    if (!Array.isArray(list)) continue;
    record[key] = list.map((item) => {
      if (!isObject(item)) return item;
      const { arcNotes: _dropped, ...rest } = item;
      return rest;
    });
  }
}

function withoutPhotos(record: Record<string, unknown>): void {
  if (Array.isArray(record.planners)) {
    record.planners = record.planners.map((b) => {
      if (!isObject(b)) return b;
      const { slotPhotos: _s, stackPhotos: _t, ...rest } = b;
      return rest;
    });
  }
  if (isObject(record.locationProfiles)) {
    const out: Record<string, unknown> = {};
    for (const [name, notebook] of Object.entries(record.locationProfiles)) {
      out[name] = isObject(notebook) ? { ...notebook, photo: null, gallery: [] } : notebook;
    }
    record.locationProfiles = out;
  }
  if (Array.isArray(record.objects)) {
    record.objects = record.objects.map((o) => (isObject(o) ? { ...o, photo: null, refPhotos: [] } : o));
  }
}

/** A new record without the chosen groups, stamped as a shared copy when any was chosen; `record` is not changed. */
export function stripSaveData(record: ProjectFile, groups: readonly string[], now: () => Date = () => new Date()): ProjectFile {
  const out: Record<string, unknown> = { ...record };
  // Boards are copied one level deep, so a board's lists are replaced, never edited in place.
  if (Array.isArray(out.planners)) out.planners = out.planners.map((b) => (isObject(b) ? { ...b } : b));
  for (const id of groups) {
    for (const key of TOP_LEVEL_REMOVED[id as StripGroupId] ?? []) delete out[key];
    if (id === "notes") withoutNotes(out);
    if (id === "photos") withoutPhotos(out);
  }
  if (groups.length > 0) out.sharedCopy = { at: now().toISOString(), removed: [...groups] };
  return out as ProjectFile;
}
