// Content marks (what this computer last wrote or read at a path, kept
// across launches) and disk stamps (size and time of a file, kept for the
// page's life). Together they tell whether a project file changed elsewhere.

import { hostReadJson, hostWriteJson } from "./appData";
import { platformCall } from "./platform";

/** The data-folder file of recorded content marks: path → mark. */
export const FILE_MARKS_FILE = "qm-file-marks-v1.json";

/** The mark of a text: its UTF-16 length in base 36, "-", and its 32-bit FNV-1a hash in base 36. */
export function contentMark(text: string): string {
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 0x01000193) >>> 0;
  }
  return `${text.length.toString(36)}-${(hash >>> 0).toString(36)}`;
}

/** The marks file's content as a map of text marks; anything else reads as empty. */
export function normaliseFileMarks(value: unknown): Map<string, string> {
  const marks = new Map<string, string>();
  if (!value || typeof value !== "object" || Array.isArray(value)) return marks;
  for (const [path, mark] of Object.entries(value as Record<string, unknown>)) {
    if (typeof mark === "string") marks.set(path, mark);
  }
  return marks;
}

async function readMarks(): Promise<Map<string, string>> {
  return normaliseFileMarks(await hostReadJson(FILE_MARKS_FILE));
}

/** The mark recorded for a path, or null. */
export async function readFileMark(path: string): Promise<string | null> {
  try {
    return (await readMarks()).get(path) ?? null;
  } catch {
    return null;
  }
}

// Every update reads the whole file and writes it back whole; running them
// one after another keeps an earlier update from being overwritten by a
// later one that read the file before the earlier write landed.
let markChain: Promise<void> = Promise.resolve();

/** Records the content's mark under the path, rewriting the marks file only when the mark changed. Never throws. */
export function recordFileMark(path: string, content: string): Promise<void> {
  const mark = contentMark(content);
  const step = markChain.then(async () => {
    try {
      const marks = await readMarks();
      if (marks.get(path) === mark) return;
      marks.set(path, mark);
      await hostWriteJson(FILE_MARKS_FILE, Object.fromEntries(marks));
    } catch {
      // A lost mark only means the next open asks once more.
    }
  });
  markChain = step;
  return step;
}

const diskStamps = new Map<string, string>();

async function currentStamp(path: string): Promise<string | null> {
  try {
    const info = await platformCall<Record<string, unknown>>("plugin:fs|stat", { path });
    const size = info?.size;
    if (typeof size !== "number" || !Number.isFinite(size) || size < 0) return null;
    const mtime = info.mtimeMs;
    const ms = typeof mtime === "number" && Number.isFinite(mtime) && mtime > 0 ? Math.floor(mtime) : 0;
    return `${Math.floor(size)}:${ms}`;
  } catch {
    return null;
  }
}

/** Remembers the file's current disk stamp when the file can be examined. */
export async function noteDiskStamp(path: string): Promise<void> {
  const stamp = await currentStamp(path);
  if (stamp !== null) diskStamps.set(path, stamp);
}

/** True only when a stamp is remembered, the current one can be read, and they differ. */
export async function diskChangedSinceStamp(path: string): Promise<boolean> {
  const known = diskStamps.get(path);
  if (known === undefined) return false;
  const now = await currentStamp(path);
  return now !== null && now !== known;
}
