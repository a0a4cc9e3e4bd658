// The keys of a project file in the order the record builder writes them, who
// owns each, and how the subsystems that own keys hand their values in.

/** Every top-level key of a project file, in writer order. */
export const PROJECT_FILE_KEYS = [
  "version",
  "containerId",
  "savedAt",
  "planners",
  "activeId",
  "charProfiles",
  "charNotes",
  "locationProfiles",
  "charColors",
  "storyQuestions",
  "plantPayoffs",
  "cmmState",
  "charRelTree",
  "charPhotos",
  "charRefPhotos",
  "objects",
  "slotPhotos",
  "stackPhotos",
  "beatSnapshots",
  "beatVersions",
  "customTemplates",
  "chapterActMap",
  "slotActTags",
  "stackActTags",
  "storyDateZones",
  "storyDays",
  "sdtManual",
  "arcGroups",
  "savedBy",
  "features",
  "locationMap",
  "knowledgeItems",
  "charBios",
  "charFacts",
  "charBackstory",
  "extraChars",
  "extraLocations",
  "transit",
  "trackOrder",
  "charOrder",
  "charPillOrder",
  "writingRecord",
  "trackWritingRecord",
  "lineSheet",
  "writingFont",
  "savedViews",
  "defaultViewId",
  "exportSnapshots",
  "stemPresets",
  "stemStudio",
  "sharedCopy",
  "collaborator",
  "baseSnapshot",
] as const;

export type ProjectFileKey = (typeof PROJECT_FILE_KEYS)[number];

/** An owner of project keys, by interface folder. */
export type KeyOwner = "project" | "planner" | "writer" | "characters" | "clinic" | "locations" | "schedule" | "exchange";

/** The interface folder that owns each key. */
export const PROJECT_KEY_OWNER: Readonly<Record<ProjectFileKey, KeyOwner>> = Object.freeze({
  version: "project",
  containerId: "project",
  savedAt: "project",
  planners: "planner",
  activeId: "planner",
  charProfiles: "characters",
  charNotes: "characters",
  locationProfiles: "locations",
  charColors: "characters",
  storyQuestions: "clinic",
  plantPayoffs: "clinic",
  cmmState: "characters",
  charRelTree: "characters",
  charPhotos: "characters",
  charRefPhotos: "characters",
  objects: "planner",
  slotPhotos: "planner",
  stackPhotos: "planner",
  beatSnapshots: "writer",
  beatVersions: "writer",
  customTemplates: "clinic",
  chapterActMap: "planner",
  slotActTags: "planner",
  stackActTags: "planner",
  storyDateZones: "schedule",
  storyDays: "clinic",
  sdtManual: "schedule",
  arcGroups: "clinic",
  savedBy: "project",
  features: "project",
  locationMap: "locations",
  knowledgeItems: "clinic",
  charBios: "characters",
  charFacts: "characters",
  charBackstory: "characters",
  extraChars: "characters",
  extraLocations: "locations",
  transit: "planner",
  trackOrder: "planner",
  charOrder: "characters",
  charPillOrder: "characters",
  writingRecord: "clinic",
  trackWritingRecord: "clinic",
  lineSheet: "writer",
  writingFont: "project",
  savedViews: "planner",
  defaultViewId: "planner",
  exportSnapshots: "exchange",
  stemPresets: "exchange",
  stemStudio: "exchange",
  sharedCopy: "project",
  collaborator: "project",
  baseSnapshot: "project",
});

/** Keys the record builder works out itself (from the board list, storage and the project's own state). */
export const BUILDER_KEYS = [
  "version",
  "containerId",
  "savedAt",
  "planners",
  "activeId",
  "slotPhotos",
  "stackPhotos",
  "beatSnapshots",
  "chapterActMap",
  "slotActTags",
  "stackActTags",
  "savedBy",
  "features",
  "writingFont",
  "sharedCopy",
] as const satisfies readonly ProjectFileKey[];

/** Keys the save flow adds behind everything else; the builder never writes them. */
export const SAVE_FLOW_KEYS = ["collaborator", "baseSnapshot"] as const satisfies readonly ProjectFileKey[];

type BuilderKey = (typeof BUILDER_KEYS)[number];
type SaveFlowKey = (typeof SAVE_FLOW_KEYS)[number];

/** A key whose value a subsystem hands in. */
export type ContributedKey = Exclude<ProjectFileKey, BuilderKey | SaveFlowKey>;

const emptyList = () => [];
const emptyMap = () => ({});

/**
 * What a contributed key holds when its owner gives nothing: the default the
 * owner specifies. Undefined (`stemStudio`) means the key is left out.
 */
export const CONTRIBUTED_KEY_DEFAULTS: Readonly<Record<ContributedKey, () => unknown>> = Object.freeze({
  charProfiles: emptyMap,
  charNotes: emptyMap,
  locationProfiles: emptyMap,
  charColors: emptyMap,
  storyQuestions: emptyList,
  plantPayoffs: emptyList,
  cmmState: () => ({ groups: [], links: [] }),
  charRelTree: () => ({ relationships: [], charTitles: {}, nodePositions: {}, clusters: [] }),
  charPhotos: emptyMap,
  charRefPhotos: emptyMap,
  objects: emptyList,
  beatVersions: emptyMap,
  customTemplates: emptyList,
  storyDateZones: emptyList,
  storyDays: emptyMap,
  sdtManual: emptyMap,
  arcGroups: emptyList,
  locationMap: () => ({ worlds: [], places: {}, routes: [] }),
  knowledgeItems: emptyList,
  charBios: emptyMap,
  charFacts: emptyMap,
  charBackstory: emptyMap,
  extraChars: emptyList,
  extraLocations: emptyList,
  transit: emptyList,
  trackOrder: emptyList,
  charOrder: () => ({ mode: "manual", zones: { main: [], secondary: [], extras: [] } }),
  charPillOrder: emptyList,
  writingRecord: () => null,
  trackWritingRecord: () => false,
  lineSheet: () => ({ words: [], allowed: [], noAsk: [] }),
  savedViews: emptyList,
  defaultViewId: () => null,
  exportSnapshots: emptyList,
  stemPresets: () => [null, null, null, null, null, null],
  stemStudio: () => undefined,
});

/** A subsystem's hand-in of its keys: the keys it owns and a reader of their live values. */
export interface ProjectKeyContributor {
  /** Names the owner in error texts. */
  readonly owner: string;
  readonly keys: readonly ContributedKey[];
  /** The live values; a key that is missing or undefined takes its default. */
  read(): Partial<Record<ContributedKey, unknown>>;
}

/** The set of contributors, each key owned by exactly one. */
export class ProjectKeyRegistry {
  private readonly byKey = new Map<ContributedKey, ProjectKeyContributor>();
  private readonly list: ProjectKeyContributor[] = [];

  /** Adds a contributor; returns the function that removes it again. A key claimed twice is a programming error. */
  register(contributor: ProjectKeyContributor): () => void {
    for (const key of contributor.keys) {
      if (!(key in CONTRIBUTED_KEY_DEFAULTS)) throw new Error(`${contributor.owner}: "${key}" is not a contributed project key`);
      const other = this.byKey.get(key);
      if (other) throw new Error(`${contributor.owner}: "${key}" is already owned by ${other.owner}`);
    }
    for (const key of contributor.keys) this.byKey.set(key, contributor);
    this.list.push(contributor);
    return () => {
      const i = this.list.indexOf(contributor);
      if (i < 0) return;
      this.list.splice(i, 1);
      for (const key of contributor.keys) if (this.byKey.get(key) === contributor) this.byKey.delete(key);
    };
  }

  /** The registered contributors, in registration order. */
  contributors(): readonly ProjectKeyContributor[] {
    return this.list;
  }
}

/** Every contributed key's live value, its default where the owner gave none. */
export function collectContributions(contributors: readonly ProjectKeyContributor[]): Record<ContributedKey, unknown> {
  const out = {} as Record<ContributedKey, unknown>;
  for (const c of contributors) {
    const values = c.read();
    for (const key of c.keys) if (values[key] !== undefined) out[key] = values[key];
  }
  for (const key of Object.keys(CONTRIBUTED_KEY_DEFAULTS) as ContributedKey[]) {
    if (!(key in out)) out[key] = CONTRIBUTED_KEY_DEFAULTS[key]();
  }
  return out;
}
