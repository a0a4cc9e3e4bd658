// The platform's open and save dialogs, and the pickers built on them.

import { chosenPath, displayName, platformCall } from "./platform";

/** One file-type filter of a dialog. */
export interface FileFilter {
  name: string;
  extensions: string[];
}

/** The filter of every project dialog. */
export const PROJECT_FILTER: FileFilter = { name: "Scene Planner Project", extensions: ["qlmr"] };

/** A chosen save path with its display name. */
export interface PickedPath {
  name: string;
  path: string;
}

/** Opens the open dialog for one file (or folder); the path, or null when cancelled. Throws on failure. */
export async function openDialog(filters: FileFilter[], options: { directory?: boolean; title?: string } = {}): Promise<string | null> {
  const args: Record<string, unknown> = { filters };
  if (options.directory) args.directory = true;
  if (options.title) args.title = options.title;
  return chosenPath(await platformCall("plugin:dialog|open", args));
}

/** Opens the save dialog; the path, or null when cancelled. Throws on failure. */
export async function saveDialog(filters: FileFilter[], defaultPath?: string): Promise<string | null> {
  const args: Record<string, unknown> = { filters };
  if (defaultPath) args.defaultPath = defaultPath;
  return chosenPath(await platformCall("plugin:dialog|save", args));
}

/** The save dialog with the project filter; {name, path}, or null when cancelled or on failure. */
export async function hostPickSavePath(defaultPath: string): Promise<PickedPath | null> {
  try {
    const path = await saveDialog([PROJECT_FILTER], defaultPath);
    return path ? { name: displayName(path), path } : null;
  } catch (err) {
    console.error("Host pick save path error:", err);
    return null;
  }
}

/** The save dialog for a PDF; the path, or null when cancelled or on failure. */
export async function hostPickPdfPath(defaultPath: string): Promise<string | null> {
  try {
    return await saveDialog([{ name: "PDF", extensions: ["pdf"] }], defaultPath);
  } catch (err) {
    console.error("Host pick PDF path error:", err);
    return null;
  }
}

/** The folder dialog; the folder's path, or null when cancelled or on any failure. */
export async function hostPickFolder(): Promise<string | null> {
  try {
    return await openDialog([], { directory: true });
  } catch {
    return null;
  }
}

/** The title of the dialog that chooses an earlier draft to compare. */
export const COMPARE_DIALOG_TITLE = "Choose an Earlier Draft to Compare";

/** The open dialog for an earlier project (project files and JSON) to compare against; the path, or null when cancelled or on failure. */
export async function hostPickCompareFile(): Promise<string | null> {
  try {
    return await openDialog([PROJECT_FILTER, { name: "JSON", extensions: ["json"] }], { title: COMPARE_DIALOG_TITLE });
  } catch {
    return null;
  }
}
