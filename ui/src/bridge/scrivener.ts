// Scrivener packages: choosing where one goes, reading one in, writing one.

import { openDialog, saveDialog, type FileFilter } from "./dialogs";
import { displayName, joinPath, platformCall } from "./platform";

const SCRIV_FILTER: FileFilter = { name: "Scrivener Project", extensions: ["scriv"] };

/** The text shown when a chosen package holds no project file. */
export const NO_SCRIVX_MESSAGE = "That doesn't look like a Scrivener project. No .scrivx file was found inside.";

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

/** Picks a ".scriv" package and reads its project file and documents; null when cancelled; throws on failure. */
export async function hostReadScrivPackage(): Promise<ScrivPackage | null> {
  const chosen = await openDialog([SCRIV_FILTER], { directory: true });
  if (!chosen) return null;
  const pkg = chosen.replace(/\/+$/, "") || chosen;

  const projectEntry = (await listDir(pkg)).find((e) => /\.scrivx$/i.test(e.name));
  if (!projectEntry) throw new Error(NO_SCRIVX_MESSAGE);
  const scrivxXml = await readText(joinPath(pkg, projectEntry.name));

  const rtf: [string, string][] = [];
  const dataDir = joinPath(pkg, "Files/Data");
  if ((await platformCall("plugin:fs|exists", { path: dataDir })) === true) {
    for (const entry of await listDir(dataDir)) {
      if (!entry.isDir) continue;
      try {
        rtf.push([entry.name, await readText(joinPath(joinPath(dataDir, entry.name), "content.rtf"))]);
      } catch {
        // A document without a readable content.rtf is left out.
      }
    }
  }

  const name = displayName(pkg).replace(/\.scriv$/i, "") || "Imported Story";
  return { name, scrivxXml, rtfByUuid: Object.fromEntries(rtf) };
}

/** Writes a package through the shell; rejects with the command's error text. */
export async function hostWriteScrivPackage(path: string, files: PackageFile[]): Promise<void> {
  await platformCall("write_scriv_package", { path, files });
}
