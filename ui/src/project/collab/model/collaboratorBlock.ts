// The two keys a collaboration copy carries, read like every other key: a
// block of the wrong shape is dropped, so it is never written back as it came.

import { isPlainObject } from "../../../kit/json";
import type { BaseSnapshot, CollaboratorBlock } from "../../merge/model";

/** The longest name and notes kept; a file is outside input. */
export const COLLAB_NAME_MAX = 200;
export const COLLAB_NOTES_MAX = 20_000;

function text(value: unknown, max: number): string {
  return typeof value === "string" ? value.slice(0, max) : "";
}

/** The `collaborator` block of a file, or null when it is not an object. */
export function normaliseCollaborator(value: unknown): CollaboratorBlock | null {
  if (!isPlainObject(value)) return null;
  const block: CollaboratorBlock = { name: text(value.name, COLLAB_NAME_MAX), createdAt: text(value.createdAt, 64) };
  const notes = text(value.sessionNotes, COLLAB_NOTES_MAX);
  if (notes.trim() !== "") block.sessionNotes = notes;
  return block;
}

/** The `baseSnapshot` of a file, or null when it is not an object. */
export function normaliseBaseSnapshot(value: unknown): BaseSnapshot | null {
  return isPlainObject(value) ? value : null;
}

/** The collaborator's name a block shows, trimmed; null without one. */
export function collaboratorNameOf(value: unknown): string | null {
  const block = normaliseCollaborator(value);
  const name = block?.name.trim() ?? "";
  return name === "" ? null : name;
}
