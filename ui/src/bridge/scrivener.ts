// Scrivener packages: choosing where one goes, reading one in, writing one.

import { openDialog, saveDialog, type FileFilter } from "./dialogs";
import { hostFileSizeBytes } from "./files";
import { displayName, joinPath, platformCall } from "./platform";

const SCRIV_FILTER: FileFilter = { name: "Scrivener Project", extensions: ["scriv"] };

/** The text shown when a chosen package holds no project file. */
export const NO_SCRIVX_MESSAGE = "That doesn't look like a Scrivener project. No .scrivx file was found inside.";

/** Largest project file read, in bytes, and largest sum of a package's document texts; both looked up before reading. */
export const MAX_SCRIVX_BYTES = 50 * 1024 * 1024;
export const MAX_SCRIV_TEXT_BYTES = 512 * 1024 * 1024;

/** A package whose project file or document texts are over the limits, left unread. */
export class ScrivTooLargeError extends Error {
  constructor() {
    super("This file is too large to import.");
  }
}

/** A package read in: its name, the project XML and the RTF of each document by its folder name. */
export interface ScrivPackage {
  name: string;
  scrivxXml: string;
  rtfByUuid: Record<string, string>;
}

/** One entry of a package to write: its path inside the package ("/"-separated; ending in "/" for a folder) and its text. */
export interface PackageFile {
  path: string;
  content: string;
}

interface DirEntry {
  name: string;
  isDir: boolean;
  isFile: boolean;
}

async function listDir(path: string): Promise<DirEntry[]> {
  const answer = await platformCall<unknown>("plugin:fs|read_dir", { path });
  if (!Array.isArray(answer)) throw new Error("the shell answered without a folder listing");
  return answer
    .filter((e): e is Record<string, unknown> => !!e && typeof e === "object" && typeof (e as { name?: unknown }).name === "string")
    .map((e) => ({ name: e.name as string, isDir: e.isDir === true, isFile: e.isFile === true }));
}

async function readText(path: string): Promise<string> {
  const text = await platformCall<string>("plugin:fs|read_text_file", { path });
  if (typeof text !== "string") throw new Error("the shell answered without text");
  return text;
}

/** The save dialog for a new package; ".scriv" is added when the chosen path lacks it. Null when cancelled; throws on failure. */
export async function hostPickScrivPath(projectName: string): Promise<string | null> {
  const path = await saveDialog([SCRIV_FILTER], `${projectName}.scriv`);
  if (!path) return null;
  return /\.scriv$/i.test(path) ? path : `${path}.scriv`;
}

/**
 * Picks a ".scriv" package and reads its project file and documents; null when
 * cancelled; throws on failure, `ScrivTooLargeError` when the sizes looked up
 * first are over the limits (nothing is then read). `onChosen` runs once a
 * package is chosen, before the reading starts.
 */
export async function hostReadScrivPackage(onChosen?: () => void): Promise<ScrivPackage | null> {
  const chosen = await openDialog([SCRIV_FILTER], { directory: true });
  if (!chosen) return null;
  onChosen?.();
  const pkg = chosen.replace(/\/+$/, "") || chosen;

  const projectEntry = (await listDir(pkg)).find((e) => /\.scrivx$/i.test(e.name));
  if (!projectEntry) throw new Error(NO_SCRIVX_MESSAGE);
  const scrivxPath = joinPath(pkg, projectEntry.name);
  const scrivxSize = await hostFileSizeBytes(scrivxPath);
  if (scrivxSize === null) throw new Error("the project file's size could not be looked up");
  if (scrivxSize > MAX_SCRIVX_BYTES) throw new ScrivTooLargeError();

  // Every document's size first, so an oversized package is refused before any text is read.
  const documents: [string, string][] = [];
  let total = 0;
  const dataDir = joinPath(pkg, "Files/Data");
  if ((await platformCall("plugin:fs|exists", { path: dataDir })) === true) {
    for (const entry of await listDir(dataDir)) {
      if (!entry.isDir) continue;
      const path = joinPath(joinPath(dataDir, entry.name), "content.rtf");
      const size = await hostFileSizeBytes(path);
      // A document without a readable content.rtf is left out.
      if (size === null) continue;
      total += size;
      if (total > MAX_SCRIV_TEXT_BYTES) throw new ScrivTooLargeError();
      documents.push([entry.name, path]);
    }
  }

  const scrivxXml = await readText(scrivxPath);
  const rtf: [string, string][] = [];
  for (const [uuid, path] of documents) {
    try {
      rtf.push([uuid, await readText(path)]);
    } catch {
      // Gone or unreadable since it was looked up: left out like a missing one.
    }
  }

  const name = displayName(pkg).replace(/\.scriv$/i, "") || "Imported Story";
  return { name, scrivxXml, rtfByUuid: Object.fromEntries(rtf) };
}

/** Writes a package through the shell; rejects with the command's error text. */
export async function hostWriteScrivPackage(path: string, files: PackageFile[]): Promise<void> {
  await platformCall("write_scriv_package", { path, files });
}
