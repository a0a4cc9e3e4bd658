// The map's edits of its record: relationships from the "+ Link" form, their
// texts, members and moments, character titles and groups. Every typed text
// is stored through `sanitiseShortText` with its field's limit.

import { sanitiseShortText } from "./sanitiseShortText";
import type { IdSource } from "./recordReading";
import {
  CLUSTER_COLOURS,
  REL_TREE_LIMITS as L,
  type CharacterCluster,
  type CharRelTree,
  type MomentScene,
  type Relationship,
  type RelationshipMoment,
  type RelationshipTypeId,
} from "./relTreeRecord";

/** What the "+ Link" form holds. */
export interface RelationshipForm {
  chars: readonly string[];
  label: string;
  type: RelationshipTypeId;
  customTypeLabel: string;
  arcStart: string;
  arcEnd: string;
  directed: boolean;
}

const typed = (text: string, limit: number) => sanitiseShortText(text.replace(/\r\n?|\n/g, " "), limit).trim();

/** "Add Connection": the relationship the form stores, or null with fewer than two characters. */
export function relationshipFromForm(form: RelationshipForm, ids: IdSource): Relationship | null {
  const chars = [...new Set(form.chars)];
  if (chars.length < 2) return null;
  const rel: Relationship = { id: ids(""), chars, label: typed(form.label, L.label) || chars.join(", "), type: form.type };
  const custom = typed(form.customTypeLabel, L.customTypeLabel);
  if (form.type === "other" && custom !== "") rel.customTypeLabel = custom;
  const arcStart = typed(form.arcStart, L.arcEnd);
  if (arcStart !== "") rel.arcStart = arcStart;
  const arcEnd = typed(form.arcEnd, L.arcEnd);
  if (arcEnd !== "") rel.arcEnd = arcEnd;
  if (form.directed && chars.length === 2) rel.directed = true;
  return rel;
}

/** "Flip": the two characters of a one-way relationship the other way round. */
export function flipped(chars: readonly string[]): string[] {
  return chars.length === 2 ? [chars[1], chars[0]] : [...chars];
}

const mapRelationship = (tree: CharRelTree, id: string, change: (r: Relationship) => Relationship): CharRelTree => ({
  ...tree,
  relationships: tree.relationships.map((r) => (r.id === id ? change(r) : r)),
});

export function addRelationship(tree: CharRelTree, rel: Relationship): CharRelTree {
  return { ...tree, relationships: [...tree.relationships, rel] };
}

export function deleteRelationship(tree: CharRelTree, id: string): CharRelTree {
  return { ...tree, relationships: tree.relationships.filter((r) => r.id !== id) };
}

/** The label as typed: one line, cut to 120; blank gives back the names joined by ", ". */
export function setRelationshipLabel(tree: CharRelTree, id: string, text: string): CharRelTree {
  return mapRelationship(tree, id, (r) => ({ ...r, label: typed(text, L.label) || r.chars.join(", ") }));
}

/** "Starts:" and "Ends:"; blank removes them. */
export function setRelationshipArc(tree: CharRelTree, id: string, end: "arcStart" | "arcEnd", text: string): CharRelTree {
  return mapRelationship(tree, id, (r) => {
    const out = { ...r };
    const value = typed(text, L.arcEnd);
    if (value === "") delete out[end];
    else out[end] = value;
    return out;
  });
}

/** A type button: the custom label stays only with "other". */
export function setRelationshipType(tree: CharRelTree, id: string, type: RelationshipTypeId, customLabel?: string): CharRelTree {
  return mapRelationship(tree, id, (r) => {
    const out: Relationship = { ...r, type };
    const custom = type === "other" ? typed(customLabel ?? r.customTypeLabel ?? "", L.customTypeLabel) : "";
    if (custom !== "") out.customTypeLabel = custom;
    else delete out.customTypeLabel;
    return out;
  });
}

/** Member editing: fewer than two changes nothing; one way only stays with exactly two. */
export function setRelationshipMembers(tree: CharRelTree, id: string, chars: readonly string[]): CharRelTree {
  const members = [...new Set(chars)];
  if (members.length < 2) return tree;
  return mapRelationship(tree, id, (r) => {
    const out: Relationship = { ...r, chars: members };
    if (members.length !== 2) delete out.directed;
    return out;
  });
}

const mapMoments = (tree: CharRelTree, relId: string, change: (list: RelationshipMoment[]) => RelationshipMoment[]) =>
  mapRelationship(tree, relId, (r) => ({ ...r, moments: change(r.moments ?? []) }));

/** "+ Add a moment": an empty idea at the end, or at a place among the others ("Add a moment here"). */
export function addMoment(tree: CharRelTree, relId: string, ids: IdSource, at?: number, scene: MomentScene = {}): CharRelTree {
  const moment: RelationshipMoment = { id: ids("mom-"), title: "", note: "", color: null, ...scene };
  return mapMoments(tree, relId, (list) => {
    const next = [...list];
    next.splice(at ?? next.length, 0, moment);
    return next;
  });
}

/** A moment's title (one line, 120) or note (1000), as typed. */
export function setMomentText(tree: CharRelTree, relId: string, momentId: string, field: "title" | "note", text: string): CharRelTree {
  const value = field === "title" ? typed(text, L.momentTitle) : sanitiseShortText(text, L.momentNote);
  return mapMoments(tree, relId, (list) => list.map((m) => (m.id === momentId ? { ...m, [field]: value } : m)));
}

/** Places a moment in a scene ("Link to a scene", or the slot "Make it a scene" made). */
export function placeMoment(
  tree: CharRelTree,
  relId: string,
  momentId: string,
  scene: Required<Pick<MomentScene, "board" | "slot">> & MomentScene,
): CharRelTree {
  return mapMoments(tree, relId, (list) => list.map((m) => (m.id === momentId ? { ...withoutScene(m), ...scene } : m)));
}

function withoutScene(m: RelationshipMoment): RelationshipMoment {
  const out = { ...m };
  delete out.board;
  delete out.uid;
  delete out.slot;
  delete out.stack;
  return out;
}

/** "Unlink": the moment becomes an idea again. */
export function unlinkMoment(tree: CharRelTree, relId: string, momentId: string): CharRelTree {
  return mapMoments(tree, relId, (list) => list.map((m) => (m.id === momentId ? withoutScene(m) : m)));
}

export function deleteMoment(tree: CharRelTree, relId: string, momentId: string): CharRelTree {
  return mapMoments(tree, relId, (list) => list.filter((m) => m.id !== momentId));
}

/** A moment with a title or a note asks "Delete this moment?" first. */
export function momentDeleteAsks(m: Pick<RelationshipMoment, "title" | "note">): boolean {
  return m.title.trim() !== "" || m.note.trim() !== "";
}

/** The temperature chooser: choosing the current colour again clears it. */
export function toggleMomentColour(tree: CharRelTree, relId: string, momentId: string, colour: string | null): CharRelTree {
  return mapMoments(tree, relId, (list) => list.map((m) => (m.id === momentId ? { ...m, color: colour === m.color ? null : colour } : m)));
}

/** "Character title": one line of at most 80; blank removes it. */
export function setCharTitle(tree: CharRelTree, name: string, text: string): CharRelTree {
  const charTitles = { ...tree.charTitles };
  const value = typed(text, L.charTitle);
  if (value === "") delete charTitles[name];
  else charTitles[name] = value;
  return { ...tree, charTitles };
}

/** What the group form holds. */
export interface GroupForm {
  name: string;
  chars: readonly string[];
  color: string;
}

/** "Create Group" and "Save Changes" need a name and at least two members. */
export function groupFormReady(form: GroupForm): boolean {
  return typed(form.name, L.clusterName) !== "" && new Set(form.chars).size >= 2;
}

const groupFields = (form: GroupForm) => ({
  name: typed(form.name, L.clusterName),
  chars: [...new Set(form.chars)],
  color: CLUSTER_COLOURS.includes(form.color) ? form.color : CLUSTER_COLOURS[0],
});

/** A new group ("cl-" and the time); it gets no shape until the next arrangement. Null when the form is not ready. */
export function addCluster(tree: CharRelTree, form: GroupForm, now: number = Date.now()): CharRelTree | null {
  if (!groupFormReady(form)) return null;
  const cluster: CharacterCluster = { id: `cl-${now}`, ...groupFields(form) };
  return { ...tree, clusters: [...tree.clusters, cluster] };
}

/** Saving an edited group; its shape stays. Null when the form is not ready. */
export function updateCluster(tree: CharRelTree, id: string, form: GroupForm): CharRelTree | null {
  if (!groupFormReady(form)) return null;
  return { ...tree, clusters: tree.clusters.map((c) => (c.id === id ? { ...c, ...groupFields(form) } : c)) };
}

export function deleteCluster(tree: CharRelTree, id: string): CharRelTree {
  return { ...tree, clusters: tree.clusters.filter((c) => c.id !== id) };
}
