// The record Save As writes when material is left out: stripped, and given a
// namespace of its own. With the project's own `containerId` the copy would
// open on this computer in the project's storage and bring back everything
// that was left out of it; a fresh id belongs to no file here.

import type { ProjectFile } from "../../record";
import { stripSaveData } from "./stripGroups";

/** The shared copy of `record` without the `unticked` groups, under the fresh namespace `newId()` gives. */
export function sharedCopyRecord(record: ProjectFile, unticked: readonly string[], newId: () => string, now?: () => Date): ProjectFile {
  const copy = stripSaveData(record, unticked, now);
  if (unticked.length > 0) copy.containerId = newId();
  return copy;
}
