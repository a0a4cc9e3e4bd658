// Saving a file straight into the user's Downloads folder under a free name.

import { joinPath, platformCall, platformDirs, bytesToBase64 } from "./platform";

/** What can be saved: text (written as UTF-8), bytes, or a blob. */
export type DownloadData = string | Uint8Array | ArrayBuffer | Blob;

const HIGHEST_NUMBER = 999;

// The nine characters that no file or folder name may carry on any of the
// systems a writer shares files with, plus control characters.
const UNSAFE_NAME_CHARS = /[\\/:*?"<>|\u0000-\u001f\u007f]/g;

/** A folder or file name with each unsafe character replaced by "-"; null when it names no real entry ("", ".", ".."). */
export function safeDownloadName(name: string): string | null {
  const cleaned = name.replace(UNSAFE_NAME_CHARS, "-");
  return cleaned === "" || cleaned === "." || cleaned === ".." ? null : cleaned;
}

/** The name split at its last "." (unless that dot is the first character): base and extension, the extension with its dot. */
export function splitFileName(name: string): { base: string; ext: string } {
  const dot = name.lastIndexOf(".");
  return dot > 0 ? { base: name.slice(0, dot), ext: name.slice(dot) } : { base: name, ext: "" };
}

/** The names tried in turn: the name itself, then "<base> 2<ext>" up to "<base> 999<ext>". */
export function* candidateNames(name: string): Generator<string> {
  yield name;
  const { base, ext } = splitFileName(name);
  for (let n = 2; n <= HIGHEST_NUMBER; n++) yield `${base} ${n}${ext}`;
}

async function dataBytes(data: Exclude<DownloadData, string>): Promise<Uint8Array> {
  if (data instanceof Uint8Array) return data;
  if (data instanceof ArrayBuffer) return new Uint8Array(data);
  return new Uint8Array(await data.arrayBuffer());
}

/**
 * Writes the data into Downloads (or a sub-folder of it) under the first free name and answers the
 * path relative to Downloads; null on failure. The MIME type only matters to a browser download.
 */
export async function saveToDownloads(
  data: DownloadData,
  fileName: string,
  _mimeType?: string,
  folder?: string | null,
): Promise<string | null> {
  try {
    const name = safeDownloadName(fileName);
    if (!name) throw new Error(`refused: ${JSON.stringify(fileName)} cannot name a file`);
    let sub = "";
    if (folder) {
      const cleaned = safeDownloadName(folder);
      if (!cleaned) throw new Error(`refused: ${JSON.stringify(folder)} cannot name a folder`);
      sub = cleaned;
    }
    const { download } = await platformDirs();
    if (!download) throw new Error("the Downloads folder is unknown");
    const target = sub ? joinPath(download, sub) : download;
    await platformCall("plugin:fs|mkdir", { path: target });

    let free: string | null = null;
    for (const candidate of candidateNames(name)) {
      if ((await platformCall("plugin:fs|exists", { path: joinPath(target, candidate) })) !== true) {
        free = candidate;
        break;
      }
    }
    // Never replace a file the user already has: with every number taken, give up.
    if (!free) throw new Error(`"${name}" and its numbered names up to ${HIGHEST_NUMBER} are all taken`);

    const path = joinPath(target, free);
    if (typeof data === "string") {
      await platformCall("plugin:fs|write_text_file", { path, content: data });
    } else {
      await platformCall("plugin:fs|write_file", { path, dataB64: bytesToBase64(await dataBytes(data)) });
    }
    return sub ? `${sub}/${free}` : free;
  } catch (err) {
    console.error("Save to Downloads failed:", err);
    return null;
  }
}
