// Which record stands after a project was read: the file's, or the mirror
// kept beside it when the mirror is a verified continuation of it.

import { entriesOf, verifyWritingRecord, type WritingRecord } from "./writingRecord";

/** "mirror": the mirror becomes the record; "write-file": the file's record replaces the mirror; "none": nothing to do. */
export type AdoptionStep = "mirror" | "write-file" | "none";

/** True when `mirror` has more entries than `file` and agrees with every one of the file's hashes. */
export function mirrorExtends(file: unknown, mirror: unknown): boolean {
  const own = entriesOf(file);
  const theirs = entriesOf(mirror);
  if (theirs.length <= own.length) return false;
  for (let i = 0; i < own.length; i++) {
    if (typeof own[i] !== "object" || own[i] === null || typeof theirs[i] !== "object" || theirs[i] === null) return false;
    if (own[i].hash !== theirs[i].hash) return false;
  }
  return true;
}

/** The step to take for a file's record (or null) and the mirror read beside it (or null). */
export async function adoptionStep(file: WritingRecord | null, mirror: unknown): Promise<AdoptionStep> {
  if (mirror !== null && mirrorExtends(file, mirror) && (await verifyWritingRecord(mirror)).ok) return "mirror";
  return file !== null ? "write-file" : "none";
}
