// Content marks (what this computer last wrote or read at a path, kept
// across launches) and disk stamps (size and time of a file, kept for the
// page's life). Together they tell whether a project file changed elsewhere.

import { hostReadJson, hostWriteJson } from "./appData";
import { platformCall } from "./platform";

/**
 * The data-folder file of recorded content marks: path → mark, or path →
 * {mark, writing} while a write of the text marked `writing` is unfinished.
 * Once the write ends the entry is a plain mark again, the form older
 * versions read.
 */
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

/** What is recorded for a path: the mark of what it last held, and of a text begun there and perhaps not finished. */
export interface FileMarkEntry {
  mark: string;
  writing: string | null;
}

/** The marks file's content as a map of entries; a malformed entry is dropped, anything else reads as empty. */
export function normaliseFileMarks(value: unknown): Map<string, FileMarkEntry> {
  const marks = new Map<string, FileMarkEntry>();
  if (!value || typeof value !== "object" || Array.isArray(value)) return marks;
  for (const [path, entry] of Object.entries(value as Record<string, unknown>)) {
    if (typeof entry === "string") marks.set(path, { mark: entry, writing: null });
    else if (entry && typeof entry === "object" && typeof (entry as FileMarkEntry).mark === "string") {
      const { mark, writing } = entry as FileMarkEntry;
      marks.set(path, { mark, writing: typeof writing === "string" ? writing : null });
    }
  }
  return marks;
}

async function readMarks(): Promise<Map<string, FileMarkEntry>> {
  return normaliseFileMarks(await hostReadJson(FILE_MARKS_FILE));
}

/**
 * The marks a file at the path may have and still be what this computer left
 * there: the recorded one and, after a write that was cut off, the one of the
 * text being written. Empty when nothing is recorded or the file cannot be read.
 */
export async function readFileMarks(path: string): Promise<string[]> {
  try {
    const entry = (await readMarks()).get(path);
    if (!entry) return [];
    return entry.writing === null ? [entry.mark] : [entry.mark, entry.writing];
  } catch {
    return [];
  }
}

// Every update reads the whole file and writes it back whole; running them
// one after another keeps an earlier update from being overwritten by a
// later one that read the file before the earlier write landed.
let markChain: Promise<void> = Promise.resolve();

/** Runs `change` on the recorded entries and writes them back when it says they changed. Never throws. */
function updateMarks(change: (marks: Map<string, FileMarkEntry>) => boolean): Promise<void> {
  const step = markChain.then(async () => {
    try {
      const marks = await readMarks();
      if (!change(marks)) return;
      const out: Record<string, string | FileMarkEntry> = {};
      for (const [path, entry] of marks) out[path] = entry.writing === null ? entry.mark : entry;
      await hostWriteJson(FILE_MARKS_FILE, out);
    } catch {
      // A lost mark only means the next open asks once more.
    }
  });
  markChain = step;
  return step;
}

/** Records `mark` as what the path holds, ending any unfinished write; rewrites the file only when that changes it. */
export function recordMark(path: string, mark: string): Promise<void> {
  return updateMarks((marks) => {
    const entry = marks.get(path);
    if (entry?.mark === mark && entry.writing === null) return false;
    marks.set(path, { mark, writing: null });
    return true;
  });
}

/** Records the content's mark under the path. Never throws. */
export function recordFileMark(path: string, content: string): Promise<void> {
  return recordMark(path, contentMark(content));
}

/**
 * Notes, before a write, the mark of the text about to be written next to the
 * recorded one, so that a file found holding that text after a crash before
 * `recordMark` is still known as this computer's. A path with nothing recorded
 * needs no note: an open with no mark to compare takes nothing as changed.
 * Never throws.
 */
export function noteWritingMark(path: string, mark: string): Promise<void> {
  return updateMarks((marks) => {
    const entry = marks.get(path);
    if (!entry || entry.mark === mark || entry.writing === mark) return false;
    marks.set(path, { mark: entry.mark, writing: mark });
    return true;
  });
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
