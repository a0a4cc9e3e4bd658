// Backups of project files: taking, listing, protecting and removing them,
// and the name rules the interface shares with the shell.

import { escapedBackupStem, unescapedBackupStem } from "./backupStems";
import { displayName, platformCall } from "./platform";

/** One backup file as the interface lists it. */
export interface BackupEntry {
  path: string;
  ts: number;
  tag: string | null;
  label: string | null;
  bytes: number;
}

/** The backups of one group stem. */
export interface ProjectBackups {
  stem: string;
  count: number;
  bytes: number;
  newestTs: number;
}

/** What a backup call may set; `keep` defaults to 10, `dailyDays` turns on the daily copy. */
export interface RotateOptions {
  keep?: number | null;
  tag?: string | null;
  label?: string | null;
  minGapMs?: number | null;
  content?: string | null;
  dailyDays?: number | null;
  mirrorDir?: string | null;
}

/** The project stem of a path: its display name without a final ".qlmr" (any case). */
export function backupStemOf(path: string): string {
  return displayName(path).replace(/\.qlmr$/i, "");
}

/** The backup group of a namespace id: its ASCII letters and digits, first 8; null when none. */
export function backupGroupOf(containerId: string | null | undefined): string | null {
  if (typeof containerId !== "string") return null;
  const group = containerId.replace(/[^A-Za-z0-9]/g, "").slice(0, 8);
  return group === "" ? null : group;
}

/** A group stem as shown to the user: without a trailing "@" and 1 to 8 letters or digits, the shell's escapes undone. */
export function backupDisplayName(stem: string): string {
  return unescapedBackupStem(stem.replace(/@[A-Za-z0-9]{1,8}$/, ""));
}

/** True when a group stem belongs to the open project (by its path and namespace id). */
export function backupRowIsProject(stem: string, projectPath: string | null | undefined, containerId: string | null | undefined): boolean {
  if (!projectPath) return false;
  // The summary's stems are escaped as the shell writes them into names.
  const own = escapedBackupStem(backupStemOf(projectPath));
  if (stem === own) return true;
  const group = backupGroupOf(containerId);
  return group !== null && stem === `${own}@${group}`;
}

/** A local calendar day as "YYYY-MM-DD". */
export function localDayText(at: Date): string {
  const pad = (n: number, width: number) => String(n).padStart(width, "0");
  return `${pad(at.getFullYear(), 4)}-${pad(at.getMonth() + 1, 2)}-${pad(at.getDate(), 2)}`;
}

/** The arguments of one backup call, from the source path and the options. */
export function rotateArgs(source: string, options: RotateOptions, now: Date = new Date()): Record<string, unknown> {
  const dailyDays = options.dailyDays ?? null;
  return {
    source,
    keep: options.keep ?? 10,
    tag: options.tag ?? null,
    label: options.label ?? null,
    minGapMs: options.minGapMs ?? null,
    content: options.content ?? null,
    dailyDay: dailyDays ? localDayText(now) : null,
    dailyKeep: dailyDays,
    mirrorDir: options.mirrorDir ?? null,
  };
}

function wholeNumber(value: unknown): number | null {
  return typeof value === "number" && Number.isFinite(value) && value >= 0 ? Math.floor(value) : null;
}

function textOrNull(value: unknown): string | null {
  return typeof value === "string" ? value : null;
}

/** A listed backup in the interface's form; null for a malformed entry. */
export function normaliseBackupEntry(value: unknown): BackupEntry | null {
  if (!value || typeof value !== "object") return null;
  const v = value as Record<string, unknown>;
  const ts = wholeNumber(v.ts_ms);
  if (typeof v.path !== "string" || v.path === "" || ts === null) return null;
  return { path: v.path, ts, tag: textOrNull(v.tag), label: textOrNull(v.label), bytes: wholeNumber(v.bytes) ?? 0 };
}

/** A summary row in the interface's form; null for a malformed row. */
export function normaliseProjectBackups(value: unknown): ProjectBackups | null {
  if (!value || typeof value !== "object") return null;
  const v = value as Record<string, unknown>;
  if (typeof v.stem !== "string" || v.stem === "") return null;
  return {
    stem: v.stem,
    count: wholeNumber(v.count) ?? 0,
    bytes: wholeNumber(v.bytes) ?? 0,
    newestTs: wholeNumber(v.newest_ts_ms) ?? 0,
  };
}

function listOf<T>(answer: unknown, normalise: (v: unknown) => T | null): T[] {
  if (!Array.isArray(answer)) throw new Error("the shell answered without a list");
  return answer.map(normalise).filter((e): e is T => e !== null);
}

/** Takes a backup of the project file; true when one was written, false by rule or on failure. */
export async function hostRotateQlmrBackup(source: string, options: RotateOptions = {}): Promise<boolean> {
  try {
    return (await platformCall("rotate_qlmr_backup", rotateArgs(source, options))) === true;
  } catch (err) {
    console.error("Host backup rotation error:", err);
    return false;
  }
}

/** Protects a listed backup from pruning; the protected copy's entry, or null on failure. */
export async function hostProtectBackup(entry: BackupEntry): Promise<BackupEntry | null> {
  try {
    const path = await platformCall("protect_backup", { path: entry.path });
    if (typeof path !== "string" || path === "") throw new Error("the shell answered without a path");
    return { ...entry, path, tag: "outside", label: null };
  } catch (err) {
    console.error("Host protect backup error:", err);
    return null;
  }
}

/** The backups of a project (by its path and namespace id), newest first; [] on failure. */
export async function hostListBackups(projectPath: string, containerId?: string | null): Promise<BackupEntry[]> {
  try {
    const answer = await platformCall("list_backups", { stem: backupStemOf(projectPath), group: backupGroupOf(containerId) });
    return listOf(answer, normaliseBackupEntry);
  } catch (err) {
    console.error("Host list backups error:", err);
    return [];
  }
}

/** One row per project that has backups, newest first; [] on failure. */
export async function hostBackupsSummary(): Promise<ProjectBackups[]> {
  try {
    return listOf(await platformCall("backups_summary", {}), normaliseProjectBackups);
  } catch (err) {
    console.error("Host backups summary error:", err);
    return [];
  }
}

/** Deletes every backup of one group stem; the number deleted, 0 on failure. */
export async function hostDeleteProjectBackups(stem: string): Promise<number> {
  try {
    return wholeNumber(await platformCall("delete_project_backups", { stem })) ?? 0;
  } catch (err) {
    console.error("Host delete backups error:", err);
    return 0;
  }
}
