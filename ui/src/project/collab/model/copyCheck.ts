// Whether an opened text is a collaboration copy that may belong to a project
// on this computer: what the check at open needs before it asks the registry.

import { isPlainObject } from "../../../kit/json";
import { collaboratorNameOf } from "./collaboratorBlock";
import { OWNER_FALLBACK, WHO_FALLBACK } from "./collabTexts";

/** A collaboration copy's namespace and whose copy it is. */
export interface CollabCopyMark {
  containerId: string;
  /** The collaborator's name trimmed, else "Your collaborator". */
  who: string;
}

/** The mark of a collaboration copy, or null when the text is not one (or not JSON). */
export function collabCopyMark(text: string): CollabCopyMark | null {
  let record: unknown;
  try {
    record = JSON.parse(text);
  } catch {
    return null;
  }
  if (!isPlainObject(record) || !isPlainObject(record.collaborator)) return null;
  const id = record.containerId;
  if (typeof id !== "string" || id === "") return null;
  return { containerId: id, who: collaboratorNameOf(record.collaborator) ?? WHO_FALLBACK };
}

/** The last part of a path. */
export function fileNameOf(path: string): string {
  return path.slice(path.lastIndexOf("/") + 1);
}

/** The owning file's name the card shows: without ".qlmr", else "your project". */
export function ownerNameOf(path: string): string {
  return fileNameOf(path).replace(/\.qlmr$/i, "") || OWNER_FALLBACK;
}
