// Shared plumbing of the bridge: the guarded call, error texts, path and
// Base64 helpers, and the shell's well-known folders.

import { IS_DESKTOP } from "./desktop";
import { invoke } from "./transport";

/** Calls a shell command or platform operation; outside the desktop build it fails like a missing shell. */
export async function platformCall<T = unknown>(cmd: string, args: Record<string, unknown> = {}): Promise<T> {
  if (!IS_DESKTOP) throw new Error("the desktop shell is not available");
  return invoke<T>(cmd, args);
}

/** The text of a rejection: the shell rejects with its error text, the transport with an Error. */
export function errorText(err: unknown): string {
  if (typeof err === "string") return err;
  if (err instanceof Error) return err.message;
  return String(err);
}

/** The last "/"-separated part of a path (trailing slashes ignored). */
export function displayName(path: string): string {
  const trimmed = path.replace(/\/+$/, "");
  const cut = trimmed.lastIndexOf("/");
  return cut < 0 ? trimmed : trimmed.slice(cut + 1);
}

/** True when the path ends in ".qlmr" in any letter case. */
export function hasQlmrExtension(path: string): boolean {
  return /\.qlmr$/i.test(path);
}

/** True for a file name that may live directly in the data folder: no folders, no hidden names. */
export function isBareDataName(name: unknown): name is string {
  return typeof name === "string" && name.length > 0 && name.length <= 255 && !name.startsWith(".") && !/[/\\\u0000]/.test(name);
}

/** A non-empty path text from a dialog answer, else null (cancelled). */
export function chosenPath(answer: unknown): string | null {
  return typeof answer === "string" && answer.length > 0 ? answer : null;
}

/** Bytes as Base64, the way the shell's byte operations carry them. */
export function bytesToBase64(bytes: Uint8Array): string {
  let binary = "";
  const chunk = 0x8000;
  for (let i = 0; i < bytes.length; i += chunk) {
    binary += String.fromCharCode(...bytes.subarray(i, i + chunk));
  }
  return btoa(binary);
}

/** Base64 text back to bytes. */
export function base64ToBytes(text: string): Uint8Array {
  const binary = atob(text);
  const out = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) out[i] = binary.charCodeAt(i);
  return out;
}

/** The shell's folders: the data folder and the user's usual places. */
export interface PlatformDirs {
  appLocalData: string;
  home: string;
  download: string;
  document: string;
  desktop: string;
}

let dirsPromise: Promise<PlatformDirs> | null = null;

function normaliseDirs(value: unknown): PlatformDirs {
  const v = (value && typeof value === "object" ? value : {}) as Record<string, unknown>;
  const text = (k: string) => (typeof v[k] === "string" ? (v[k] as string) : "");
  return {
    appLocalData: text("appLocalData"),
    home: text("home"),
    download: text("download"),
    document: text("document"),
    desktop: text("desktop"),
  };
}

/** The shell's folders, asked once per page; a failed answer is asked again next time. */
export function platformDirs(): Promise<PlatformDirs> {
  if (!dirsPromise) {
    const asked = platformCall("plugin:path|dirs").then(normaliseDirs);
    dirsPromise = asked;
    asked.catch(() => {
      if (dirsPromise === asked) dirsPromise = null;
    });
  }
  return dirsPromise;
}

/** Forgets the cached folders (tests start each case from a fresh shell). */
export function forgetPlatformDirs(): void {
  dirsPromise = null;
}

/** `folder` and `name` joined by exactly one "/". */
export function joinPath(folder: string, name: string): string {
  return folder.endsWith("/") ? folder + name : `${folder}/${name}`;
}
