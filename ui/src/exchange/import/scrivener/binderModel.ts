// What a Scrivener project reads into: its binder as nodes, the top-level
// groups with the role each is routed by, and the sentences a failed read shows.

/** One item of the binder with its text as note HTML. */
export interface BinderNode {
  uuid: string;
  type: string;
  /** Trimmed; "(untitled)" when empty. */
  title: string;
  icon: string | null;
  html: string;
  children: BinderNode[];
}

export type GroupRole = "manuscript" | "exclude" | "characters" | "locations" | "board";

export interface BinderGroup {
  node: BinderNode;
  role: GroupRole;
}

/** A project read in: its name and its top-level groups. */
export interface ScrivProjectRead {
  name: string;
  groups: BinderGroup[];
}

export const SCRIVX_UNPARSED = "Could not parse the Scrivener .scrivx file.";
export const NO_BINDER = "No <Binder> found in the .scrivx file.";
export const SCRIV_UNREADABLE = "Could not read that Scrivener project.";
export const UNTITLED = "(untitled)";

/** Why a project was not read, with the sentence to show. */
export class ScrivImportError extends Error {}
