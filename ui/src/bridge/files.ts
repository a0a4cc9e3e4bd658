// Reading and writing files the user chose, project files by path, and the
// print page.

import { openDialog, PROJECT_FILTER, saveDialog, type FileFilter } from "./dialogs";
import { contentMark, noteDiskStamp, noteWritingMark, recordFileMark, recordMark } from "./fileMarks";
import { base64ToBytes, bytesToBase64, displayName, hasQlmrExtension, platformCall } from "./platform";
import { postAhead } from "./postAhead";

/** A file chosen in a dialog and read as text. */
export interface OpenedFile {
  name: string;
  path: string;
  content: string;
}

/** A file read as text, by name. */
export interface NamedText {
  name: string;
  content: string;
}

/** A file read as bytes, by name. */
export interface NamedBytes {
  name: string;
  bytes: Uint8Array;
}

/** Where a dialog save went; `refused` when the chosen path was the one to keep. */
export interface SavedFile {
  name: string;
  path: string;
  refused?: true;
}

async function readText(path: string): Promise<string> {
  const text = await platformCall<string>("plugin:fs|read_text_file", { path });
  if (typeof text !== "string") throw new Error("the shell answered without text");
  return text;
}

async function writeText(path: string, content: string): Promise<void> {
  await platformCall("plugin:fs|write_text_file", { path, content });
}

async function writeBytes(path: string, bytes: Uint8Array): Promise<void> {
  await platformCall("plugin:fs|write_file", { path, dataB64: bytesToBase64(bytes) });
}

async function openText(filter: FileFilter): Promise<NamedText | null> {
  const path = await openDialog([filter]);
  if (!path) return null;
  return { name: displayName(path), content: await readText(path) };
}

/** The open dialog for one project file, read as text; null when cancelled or on failure. */
export async function hostOpenFile(): Promise<OpenedFile | null> {
  try {
    const path = await openDialog([PROJECT_FILTER]);
    if (!path) return null;
    return { name: displayName(path), path, content: await readText(path) };
  } catch (err) {
    console.error("Host open error:", err);
    return null;
  }
}

/** The file at a path, read as text; null on failure. */
export async function hostReadFileAtPath(path: string): Promise<NamedText | null> {
  try {
    return { name: displayName(path), content: await readText(path) };
  } catch (err) {
    console.error("Host read file at path error:", err);
    return null;
  }
}

/**
 * The save dialog with the project filter, then a plain write of the content; picking `currentPath`
 * writes nothing and answers `refused`. Null when cancelled or on failure.
 */
export async function hostSaveFile(content: string, defaultPath: string, currentPath?: string | null): Promise<SavedFile | null> {
  try {
    const path = await saveDialog([PROJECT_FILTER], defaultPath);
    if (!path) return null;
    const name = displayName(path);
    if (currentPath && path === currentPath) return { name, path, refused: true };
    await writeText(path, content);
    if (hasQlmrExtension(path)) await recordFileMark(path, content);
    return { name, path };
  } catch (err) {
    console.error("Host save error:", err);
    return null;
  }
}

/**
 * Writes a project file atomically, once `after` (a step that must come
 * first, such as the backup of what the file holds) has settled; when it
 * fails nothing is written. For a ".qlmr" path the text's mark is noted as
 * being written first, while `after` still runs, and recorded as the file's
 * after the write, then the disk stamp is taken: a crash between the write and
 * the record leaves a file that is still known as this computer's. False on
 * failure.
 */
export async function hostWriteToPath(content: string, path: string, after?: Promise<unknown>): Promise<boolean> {
  // The text crosses to the shell while the step before the write runs.
  const posted = postAhead(content);
  const mark = hasQlmrExtension(path) ? contentMark(content) : null;
  const noted = mark !== null ? noteWritingMark(path, mark) : null;
  try {
    await after;
  } catch (err) {
    console.error("Host write to path: the step before the write failed:", err);
    return false;
  }
  await noted;
  try {
    await platformCall("save_file_atomic", { path, content: await posted });
  } catch (err) {
    // The note stays: a write that failed late may still have replaced the file.
    console.error("Host write to path error:", err);
    return false;
  }
  if (mark !== null) {
    await recordMark(path, mark);
    await noteDiskStamp(path);
  }
  return true;
}

/** The open dialog for one Word document, read as bytes; null when cancelled or on failure. */
export async function hostOpenDocxFile(): Promise<NamedBytes | null> {
  try {
    const path = await openDialog([{ name: "Word document", extensions: ["docx"] }]);
    if (!path) return null;
    const b64 = await platformCall<string>("plugin:fs|read_file", { path });
    if (typeof b64 !== "string") throw new Error("the shell answered without bytes");
    return { name: displayName(path), bytes: base64ToBytes(b64) };
  } catch (err) {
    console.error("Host open docx error:", err);
    return null;
  }
}

/** A Word document chosen to be read: its bytes, or why they were not read. */
export type CheckedBytes =
  { kind: "bytes"; name: string; bytes: Uint8Array } | { kind: "too-large"; name: string } | { kind: "failed"; name: string };

/** The open dialog for one Word document, its size looked up first: one over `maxBytes` (or of unknown size) stays unread. Null when cancelled. */
export async function hostOpenDocxWithin(maxBytes: number): Promise<CheckedBytes | null> {
  const picked = await pickWithin({ name: "Word document", extensions: ["docx"] }, maxBytes);
  if (picked === null || "kind" in picked) return picked;
  try {
    const b64 = await platformCall<string>("plugin:fs|read_file", { path: picked.path });
    if (typeof b64 !== "string") throw new Error("the shell answered without bytes");
    return { kind: "bytes", name: picked.name, bytes: base64ToBytes(b64) };
  } catch (err) {
    console.error("Host read docx error:", err);
    return { kind: "failed", name: picked.name };
  }
}

/** The open dialog for an outline export (OPML, XML, Markdown), read as text; null when cancelled or on failure. */
export async function hostOpenScrivenerFile(): Promise<NamedText | null> {
  try {
    return await openText({ name: "Scrivener Export", extensions: ["opml", "xml", "md", "markdown"] });
  } catch (err) {
    console.error("Host open scrivener error:", err);
    return null;
  }
}

/** The open dialog for a screenplay (Fountain or Final Draft), read as text; null when cancelled or on failure. */
export async function hostOpenScriptFile(): Promise<NamedText | null> {
  try {
    return await openText({ name: "Fountain or Final Draft", extensions: ["fountain", "spmd", "fdx"] });
  } catch (err) {
    console.error("Host open script error:", err);
    return null;
  }
}

/** A file chosen to be brought in: its text, or why it was not read. */
export type CheckedText =
  { kind: "text"; name: string; content: string } | { kind: "too-large"; name: string } | { kind: "failed"; name: string };

/** Why a chosen file was left unread. */
type Unread = { kind: "too-large"; name: string } | { kind: "failed"; name: string };

/**
 * The open dialog with one filter, the chosen file's size looked up first: the
 * path to read, or why it is left unread (over `maxBytes`, or of unknown size).
 * Null when cancelled.
 */
async function pickWithin(filter: FileFilter, maxBytes: number): Promise<{ path: string; name: string } | Unread | null> {
  let path: string | null;
  try {
    path = await openDialog([filter]);
  } catch (err) {
    console.error("Host open dialog error:", err);
    return { kind: "failed", name: "" };
  }
  if (!path) return null;
  const name = displayName(path);
  const size = await hostFileSizeBytes(path);
  if (size === null) return { kind: "failed", name };
  if (size > maxBytes) return { kind: "too-large", name };
  return { path, name };
}

/**
 * The open dialog with one filter, the chosen file's size looked up first: a
 * file over `maxBytes` (or of unknown size) is left unread. Null when cancelled.
 */
export async function hostOpenTextWithin(filter: FileFilter, maxBytes: number): Promise<CheckedText | null> {
  const picked = await pickWithin(filter, maxBytes);
  if (picked === null || "kind" in picked) return picked;
  try {
    return { kind: "text", name: picked.name, content: await readText(picked.path) };
  } catch (err) {
    console.error("Host read error:", err);
    return { kind: "failed", name: picked.name };
  }
}

/** The save dialog with one filter, then the text written as UTF-8; cancelling or failing does nothing more. */
export async function hostSaveTextFile(content: string, defaultPath: string, filterName: string, extensions: string[]): Promise<void> {
  try {
    const path = await saveDialog([{ name: filterName, extensions }], defaultPath);
    if (path) await writeText(path, content);
  } catch (err) {
    console.error("Host save text file error:", err);
  }
}

/** The save dialog with one filter, then the bytes written; true when written, false when cancelled or on failure. */
export async function hostSaveBinaryFile(
  bytes: Uint8Array | ArrayBuffer,
  defaultPath: string,
  filterName: string,
  extensions: string[],
): Promise<boolean> {
  try {
    const path = await saveDialog([{ name: filterName, extensions }], defaultPath);
    if (!path) return false;
    await writeBytes(path, bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes));
    return true;
  } catch (err) {
    console.error("Host save binary file error:", err);
    return false;
  }
}

/** Whether the path exists; false on any failure. */
export async function hostPathExists(path: string): Promise<boolean> {
  try {
    return (await platformCall("plugin:fs|exists", { path })) === true;
  } catch {
    return false;
  }
}

/**
 * Whether two paths name one file, links followed (a folder reached through a link, a second
 * name of the file); false when either is missing, null when the shell could not tell.
 */
export async function hostSameFile(path: string, other: string): Promise<boolean | null> {
  try {
    return (await platformCall("plugin:fs|same_file", { path, other })) === true;
  } catch {
    return null;
  }
}

/** The file's modification time in milliseconds since the epoch; null when unknown or on failure. */
export async function hostFileModifiedMs(path: string): Promise<number | null> {
  try {
    const info = await platformCall<Record<string, unknown>>("plugin:fs|stat", { path });
    const ms = info?.mtimeMs;
    return typeof ms === "number" && Number.isFinite(ms) && ms > 0 ? ms : null;
  } catch {
    return null;
  }
}

/** The file's size in bytes, read without opening it; null when unknown or on failure. */
export async function hostFileSizeBytes(path: string): Promise<number | null> {
  try {
    const info = await platformCall<Record<string, unknown>>("plugin:fs|stat", { path });
    const size = info?.size;
    return typeof size === "number" && Number.isFinite(size) && size >= 0 ? size : null;
  } catch {
    return null;
  }
}

/** The data-folder file that the print page is written to before it is opened. */
export const PRINT_EXPORT_FILE = "print-export.html";

/** Writes the page as "print-export.html" in the data folder and opens it with the default application; a label argument some callers pass is ignored. */
export async function hostExportHtmlAndPrint(html: string, _label?: string): Promise<void> {
  try {
    await platformCall("plugin:appdata|write_text", { name: PRINT_EXPORT_FILE, content: html });
    await platformCall("open_file_with_default_app", {});
  } catch (err) {
    console.error("Host export HTML error:", err);
  }
}
