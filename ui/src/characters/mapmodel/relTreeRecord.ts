// The Character Map's record (project key `charRelTree`): relationships,
// titles, node positions, groups and the last arrangement.

/** Where a moment happens: a scene of a board, or nothing yet. */
export interface MomentScene {
  board?: string;
  uid?: string;
  slot?: number;
  stack?: number | null;
}

/** A turning point of a relationship. */
export interface RelationshipMoment extends MomentScene {
  id: string;
  title: string;
  note: string;
  color: string | null;
}

export interface Relationship {
  id: string;
  /** Two or more names, each once. */
  chars: string[];
  label: string;
  type: RelationshipTypeId;
  customTypeLabel?: string;
  arcStart?: string;
  arcEnd?: string;
  /** One way, from the first to the second; only for two characters. */
  directed?: true;
  moments?: RelationshipMoment[];
}

export interface ClusterRect {
  x: number;
  y: number;
  w: number;
  h: number;
}

export interface ClusterHull {
  pts: [number, number][];
  label: { x: number; y: number };
}

export interface ClusterSector {
  cx: number;
  cy: number;
  r0: number;
  r1: number;
  a0: number;
  a1: number;
  g0: number;
  g1: number;
}

/** A group drawn as a zone; at most one of the three shapes. */
export interface CharacterCluster {
  id: string;
  name: string;
  chars: string[];
  color: string;
  manualRect?: ClusterRect;
  hull?: ClusterHull;
  sector?: ClusterSector;
}

export interface SphereBand {
  tier: string;
  r0: number;
  r1: number;
}

export interface MapSphere {
  cx: number;
  cy: number;
  core: number;
  outer: number;
  bands: SphereBand[];
}

export interface Point {
  x: number;
  y: number;
}

export interface CharRelTree {
  relationships: Relationship[];
  charTitles: Record<string, string>;
  nodePositions: Record<string, Point>;
  clusters: CharacterCluster[];
  view?: "onion" | "topdown";
  spread?: number;
  sphere?: MapSphere;
  display?: "map" | "cards";
  photoSize?: "small" | "large";
  notLinked?: [string, string][];
}

export type RelationshipTypeId = "familial" | "romantic" | "professional" | "antagonistic" | "mentor" | "other";

export interface RelationshipType {
  readonly id: RelationshipTypeId;
  readonly label: string;
  readonly color: string;
  readonly fill: string;
}

export const RELATIONSHIP_TYPES: readonly RelationshipType[] = [
  { id: "familial", label: "Familial", color: "#f59e0b", fill: "#ffcc55" },
  { id: "romantic", label: "Romantic", color: "#ec4899", fill: "#cd6c84" },
  { id: "professional", label: "Professional", color: "#0ea5e9", fill: "#81a6c6" },
  { id: "antagonistic", label: "Antagonistic", color: "#ef4444", fill: "#9b0f06" },
  { id: "mentor", label: "Mentor", color: "#8b5cf6", fill: "#1d3866" },
  { id: "other", label: "Other", color: "#94a3b8", fill: "#4a4a4a" },
];

/** The type of an id; an unknown one is "other", the type new relationships get. */
export function relationshipType(id: unknown): RelationshipType {
  return RELATIONSHIP_TYPES.find((t) => t.id === id) ?? RELATIONSHIP_TYPES[RELATIONSHIP_TYPES.length - 1];
}

export const CLUSTER_COLOURS: readonly string[] = ["#6366f1", "#ec4899", "#f59e0b", "#22c55e", "#06b6d4", "#ef4444", "#8b5cf6", "#f97316"];

/** Node colours by tier; protagonists use the main colour. */
export const MAP_TIER_COLOURS = { main: "#8baede", secondary: "#22d3ee", extras: "#94a3b8" } as const;

/** The limits of the map's texts. */
export const REL_TREE_LIMITS = {
  charTitle: 80,
  label: 120,
  customTypeLabel: 60,
  arcEnd: 100,
  momentTitle: 120,
  momentNote: 1000,
  clusterName: 60,
} as const;

/** The members of a relationship as the map writes them by default: the names joined with ", ". */
export function relationshipLabel(rel: Pick<Relationship, "label" | "chars">): string {
  return rel.label.trim() !== "" ? rel.label : rel.chars.join(", ");
}

export function emptyRelTree(): CharRelTree {
  return { relationships: [], charTitles: {}, nodePositions: {}, clusters: [] };
}
