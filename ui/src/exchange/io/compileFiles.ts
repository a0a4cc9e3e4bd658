// Where compiled files and covers go: the save dialog (or a browser
// download) for a compiled file, app-data side files (or browser storage)
// for a board's cover, and the canvas that scales a cover picture.

import { hostReadJson, hostRemoveFile, hostSaveBinaryFile, hostWriteJson, IS_DESKTOP } from "../../bridge";
import { boardKeys, getCurrentProjectNs, sideFileOf } from "../../project/namespaces";
import {
  COVER_MESSAGES,
  coverFileProblem,
  fitWithin,
  normalisePendingCovers,
  pendingCoverKey,
  PENDING_COVERS_FILE,
  takePendingCovers,
  type PendingCover,
} from "../compile/covers";
import { pageStorage } from "../../kit/storage";

const MIME: Record<string, string> = {
  docx: "application/vnd.openxmlformats-officedocument.wordprocessingml.document",
  epub: "application/epub+zip",
  html: "text/html",
  md: "text/markdown",
};

function extensionOf(name: string): string {
  const dot = name.lastIndexOf(".");
  return dot > 0 ? name.slice(dot + 1).toLowerCase() : "";
}

/** What saving needs of the shell or the browser; tests hand in their own. */
export interface SaveDeps {
  desktop: boolean;
  saveBinary(bytes: Uint8Array, name: string, filterName: string, extensions: string[]): Promise<boolean>;
  download(bytes: Uint8Array, name: string, mime: string): void;
}

function browserDownload(bytes: Uint8Array, name: string, mime: string): void {
  const url = URL.createObjectURL(new Blob([bytes as BlobPart], { type: mime }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  a.rel = "noopener";
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 0);
}

const shellSave: SaveDeps = { desktop: IS_DESKTOP, saveBinary: hostSaveBinaryFile, download: browserDownload };

/**
 * Saves a compiled file (text is written as UTF-8): true when written, false when cancelled or failed. The save
 * dialog's filter is named `filterName`, else by the file's extension.
 */
export async function downloadCompiled(
  data: Uint8Array | string,
  name: string,
  deps: SaveDeps = shellSave,
  filterName?: string,
): Promise<boolean> {
  const bytes = typeof data === "string" ? new TextEncoder().encode(data) : data;
  const ext = extensionOf(name);
  if (deps.desktop) return deps.saveBinary(bytes, name, filterName ?? ext.toUpperCase(), [ext]);
  deps.download(bytes, name, MIME[ext] ?? "text/plain");
  return true;
}

/** Where a board's cover is kept; tests hand in their own. */
export interface CoverStore {
  desktop: boolean;
  ns(): string;
  readJson(name: string): Promise<unknown>;
  writeJson(name: string, value: unknown): Promise<void>;
  remove(name: string): Promise<void>;
  local: Pick<Storage, "getItem" | "setItem" | "removeItem"> | null;
}

const shellStore: CoverStore = {
  desktop: IS_DESKTOP,
  ns: getCurrentProjectNs,
  readJson: hostReadJson,
  writeJson: hostWriteJson,
  remove: hostRemoveFile,
  local: pageStorage(),
};

/** The cover store of the project of namespace `ns`, whether or not it is the open one (the Welcome shelf's books). */
export function coverStoreOf(ns: string): CoverStore {
  return { ...shellStore, ns: () => ns };
}

function asCover(value: unknown): string | null {
  return typeof value === "string" && value.startsWith("data:") ? value : null;
}

/** The open project's cover of a board (a JPEG data URL), or null. */
export async function loadCompileCover(boardId: string, store: CoverStore = shellStore): Promise<string | null> {
  const key = boardKeys.compileCover(store.ns(), boardId);
  if (key === null) return null;
  if (store.desktop) {
    const file = sideFileOf(key);
    return file === null ? null : asCover(await store.readJson(file));
  }
  try {
    return asCover(store.local?.getItem(key));
  } catch {
    return null;
  }
}

/** Stores (or, with null, removes) the open project's cover of a board. */
export async function saveCompileCover(boardId: string, dataUrl: string | null, store: CoverStore = shellStore): Promise<void> {
  const key = boardKeys.compileCover(store.ns(), boardId);
  if (key === null) return;
  const cover = asCover(dataUrl);
  if (store.desktop) {
    const file = sideFileOf(key);
    if (file !== null) await store.writeJson(file, cover ?? "");
    return;
  }
  try {
    if (cover) store.local?.setItem(key, cover);
    else store.local?.removeItem(key);
  } catch (err) {
    console.error("Cover save failed:", err);
  }
}

/** Records that a board's cover was set or removed outside the open project (desktop only). */
export async function recordPendingCover(ns: string, boardId: string, what: PendingCover, store: CoverStore = shellStore): Promise<void> {
  if (!store.desktop || boardKeys.compileCover(ns, boardId) === null) return;
  const record = normalisePendingCovers(await store.readJson(PENDING_COVERS_FILE));
  record[pendingCoverKey(ns, boardId)] = what;
  await store.writeJson(PENDING_COVERS_FILE, record);
}

/** The pending covers of a project being opened, by board id; they are dropped from the record. */
export async function takeProjectPendingCovers(ns: string, store: CoverStore = shellStore): Promise<Record<string, PendingCover>> {
  if (!store.desktop) return {};
  const record = normalisePendingCovers(await store.readJson(PENDING_COVERS_FILE));
  const { mine, rest } = takePendingCovers(record, ns);
  if (Object.keys(mine).length) await store.writeJson(PENDING_COVERS_FILE, rest);
  return mine;
}

function loadImage(src: string): Promise<HTMLImageElement> {
  return new Promise((resolve, reject) => {
    const img = new Image();
    img.onload = () => resolve(img);
    img.onerror = () => reject(new Error(COVER_MESSAGES.load));
    img.src = src;
  });
}

function drawJpeg(img: HTMLImageElement, maxW: number, maxH: number, quality: number): string {
  const size = fitWithin(img.naturalWidth || img.width, img.naturalHeight || img.height, maxW, maxH);
  const canvas = document.createElement("canvas");
  canvas.width = size.width;
  canvas.height = size.height;
  const ctx = canvas.getContext("2d");
  if (!ctx) throw new Error(COVER_MESSAGES.canvas);
  ctx.drawImage(img, 0, 0, size.width, size.height);
  return canvas.toDataURL("image/jpeg", quality);
}

/** A picture file made a cover: JPEG or PNG under 12 MB, scaled to fit 1600 × 2560, as a JPEG data URL. */
export async function compressCoverImage(file: File): Promise<string> {
  const problem = coverFileProblem(file);
  if (problem) throw new Error(problem);
  const url = URL.createObjectURL(file);
  try {
    return drawJpeg(await loadImage(url), 1600, 2560, 0.85);
  } finally {
    URL.revokeObjectURL(url);
  }
}

/** A cover's thumbnail: scaled to fit 420 × 630, as a JPEG data URL. */
export async function makeCoverThumb(dataUrl: string): Promise<string> {
  return drawJpeg(await loadImage(dataUrl), 420, 630, 0.72);
}
