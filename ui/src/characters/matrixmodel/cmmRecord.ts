// The Motivation Matrix's record (project key `cmmState`): story threads,
// connections between motivation entries, perceptions and the story notes
// set aside; and the kinds of connection.

/** One motivation entry a connection joins. */
export interface LinkEntry {
  char: string;
  /** A motivation type id. */
  type: string;
  entryId: string;
}

export type LinkTypeId = "clash" | "complement" | "mirror" | "trigger";

export interface MotivationLink {
  id: string;
  groupId?: string;
  entries: LinkEntry[];
  /** Null when the stored kind is not one this version knows. */
  linkType: LinkTypeId | null;
  name: string;
  notes: string;
  isWritten: boolean;
}

export interface MatrixGroup {
  id: string;
  name: string;
  chars: string[];
}

export interface PerceptionResponse {
  id: string;
  char: string;
  text: string;
  linkType: LinkTypeId | null;
}

export interface PerceptionItem {
  id: string;
  groupId: string | null;
  focalChar: string;
  focalType: string;
  focalEntryId: string;
  responses: PerceptionResponse[];
}

export interface CmmState {
  groups: MatrixGroup[];
  /** Newest first. */
  links: MotivationLink[];
  focusItems?: PerceptionItem[];
  dismissedNotes?: string[];
}

export interface LinkType {
  readonly id: LinkTypeId;
  readonly label: string;
  readonly color: string;
  readonly desc: string;
  readonly fill: string;
  readonly ink: string;
  readonly verb: string;
}

export const LINK_TYPES: readonly LinkType[] = [
  {
    id: "clash",
    label: "Clash",
    color: "#ef4444",
    desc: "Direct opposition: confrontation or avoidance",
    fill: "#9b0f06",
    ink: "#fff",
    verb: "clashes with",
  },
  {
    id: "complement",
    label: "Complement",
    color: "#22c55e",
    desc: "Unexpected alignment: unlikely common ground",
    fill: "#99b898",
    ink: "#1d1d1d",
    verb: "complements",
  },
  {
    id: "mirror",
    label: "Mirror",
    color: "#81a6c6",
    desc: "Reflects the same truth: mutual exposure",
    fill: "#1d3866",
    ink: "#fff",
    verb: "mirrors",
  },
  {
    id: "trigger",
    label: "Trigger",
    color: "#f59e0b",
    desc: "One awakens the other: a catalytic force",
    fill: "#ffcc55",
    ink: "#1d1d1d",
    verb: "is set off by",
  },
];

/** The kind of a stored id, or null for anything else. */
export function linkTypeOf(id: unknown): LinkType | null {
  return LINK_TYPES.find((t) => t.id === id) ?? null;
}

/** The types every character should have ("Needs work" lacks one of them). */
export const CORE_MOTIVATION_TYPES: readonly string[] = ["what", "need", "fear", "lie"];

const MOTIVE_WORDS: Readonly<Record<string, string>> = {
  what: "want",
  need: "need",
  fear: "fear",
  lie: "lie",
  ghosts: "ghost",
  strategy: "strategy",
  stakes: "stakes",
  threshold: "threshold",
  trajectory: "trajectory",
};

/** A motive's name: "<name> facing the lie", else "<name>’s <word>". */
export function motiveName(name: string, type: string): string {
  if (type === "facing-lie") return `${name} facing the lie`;
  return `${name}’s ${MOTIVE_WORDS[type] ?? type}`;
}

/** Stored texts of the matrix are cut to these lengths. */
export const CMM_LIMITS = { groupName: 120, linkName: 200, notes: 20000, response: 20000 } as const;

export const NEW_GROUP_NAME = "New Group";

export function emptyCmmState(): CmmState {
  return { groups: [], links: [] };
}
