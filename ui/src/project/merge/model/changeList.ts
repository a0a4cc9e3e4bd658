// What comparing a collaborator's copy with the open project gives: the change
// list the merge dialog shows, and the copy held for applying what is ticked.

/** The name and notes a collaboration copy travels with. */
export interface CollaboratorBlock {
  name: string;
  /** ISO time the copy was made. */
  createdAt: string;
  /** Only when non-empty after trimming. */
  sessionNotes?: string;
}

export type ChangeKind =
  | "char-new"
  | "char-entries"
  | "char-bio"
  | "char-facts"
  | "char-backstory"
  | "char-notes"
  | "char-color"
  | "char-photo"
  | "char-refs"
  | "char-tier"
  | "loc-new"
  | "loc-entries"
  | "loc-notes"
  | "loc-photo"
  | "loc-refs"
  | "sq-new"
  | "sq-changed"
  | "pp-new"
  | "pp-changed"
  | "note-new"
  | "note-changed"
  | "cmm-group-new"
  | "cmm-link-new"
  | "cmm-focus-new"
  | "rel-changed"
  | "ki-new"
  | "ki-changed"
  | "obj-new"
  | "obj-changed"
  | "sq-removed"
  | "pp-removed"
  | "ki-removed"
  | "note-removed"
  | "obj-removed"
  | "beat-versions"
  | "arc-groups"
  | "elements-moved"
  | "timeline"
  | "loc-map"
  | "chapter-act-map"
  | "board-new"
  | "slot-added"
  | "slot-changed"
  | "card-dots"
  | "board-settings"
  | "board-structure";

/** One difference between the copy and the project, as the dialog lists it. */
export interface ChangeItem {
  /** Decimal counter from "0", in creation order. */
  id: string;
  kind: ChangeKind;
  label: string;
  /** The board's name, for board rows. */
  board?: string;
  /** The board's id, for board rows: patches are gathered by it, never by name. */
  boardId?: string;
  detail?: string;
  /**
   * What the item takes: ids (a "new" row carries its one item's id), slot indices as decimal texts,
   * card uids, beat ids, "sq:"/"pp:"/"ki:"/"note:" texts for moves, or "arcGroups".
   */
  affected?: string[];
  /** A character, location or object name. */
  subject?: string;
}

export interface ChangeList {
  collaborator: CollaboratorBlock;
  items: ChangeItem[];
}

/** The fingerprint of a project as it was when a collaboration copy was made; opaque outside this folder. */
export type BaseSnapshot = Record<string, unknown>;

/** A copy accepted for merging: its list, both sides' records and the fingerprints it was compared through. */
export interface MergeCopy {
  list: ChangeList;
  /** The copy after the load rules (shape, strict ids, sanitised HTML), with its collaborator block. */
  theirs: Record<string, unknown>;
  /** The open project's record when the comparison was made. */
  mine: Record<string, unknown>;
  /** The fingerprint of `mine`. */
  base: BaseSnapshot;
  /** The fingerprint the copy was sent with; null for a file that arrived unmarked. */
  sent: BaseSnapshot | null;
}

export type MergeRead = { ok: true; copy: MergeCopy } | { ok: false; error: string };
