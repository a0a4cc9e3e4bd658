// The last twelve project files this computer opened or saved, with their
// summaries, for the Welcome screen and File ▸ Open Recent. One side file,
// rewritten whole on every change; the menu follows every change.

import { isPlainObject } from "../../../kit/json";
import { parseProjectText } from "./parseProjectText";
import { projectSummary, type RecentSummary } from "./projectSummary";

/** The side file of the recent files. */
export const RECENT_FILES_FILE = "qm-recent-files-v1.json";
/** How many recent files are kept. */
export const RECENT_FILES_LIMIT = 12;

/** One recent project file. */
export interface RecentFileEntry {
  path: string;
  /** The file name with its extension. */
  name: string;
  /** ISO time of the last open or save here, the file's time after a refresh, or "". */
  savedAt: string;
  meta?: RecentSummary;
  /** Set by a refresh that found the file gone; never written to the side file. */
  notFound?: boolean;
}

/** One item of Open Recent as the shell takes it. */
export interface RecentMenuEntry {
  path: string;
  label: string;
  available: boolean;
}

/** The last path component (trailing slashes ignored). */
export function lastComponent(path: string): string {
  const trimmed = path.replace(/\/+$/, "");
  return trimmed.slice(trimmed.lastIndexOf("/") + 1);
}

/** The side file's content as the list: entries that are objects with a text path, at most twelve. */
export function normaliseRecentFiles(value: unknown): RecentFileEntry[] {
  if (!Array.isArray(value)) return [];
  const out: RecentFileEntry[] = [];
  for (const v of value) {
    if (!isPlainObject(v) || typeof v.path !== "string" || v.path === "") continue;
    if (out.some((e) => e.path === v.path)) continue;
    const entry: RecentFileEntry = {
      path: v.path,
      name: typeof v.name === "string" && v.name !== "" ? v.name : lastComponent(v.path),
      savedAt: typeof v.savedAt === "string" ? v.savedAt : "",
    };
    if (isPlainObject(v.meta)) entry.meta = v.meta as unknown as RecentSummary;
    out.push(entry);
    if (out.length === RECENT_FILES_LIMIT) break;
  }
  return out;
}

/** The list with `path` first (name and summary kept from its old entry when not given), cut to twelve. */
export function rememberedList(
  list: readonly RecentFileEntry[],
  path: string,
  name: string | null | undefined,
  meta: RecentSummary | null | undefined,
  savedAt: string,
): RecentFileEntry[] {
  const old = list.find((e) => e.path === path);
  const entry: RecentFileEntry = { path, name: name || lastComponent(path), savedAt };
  const summary = meta ?? old?.meta;
  if (summary) entry.meta = summary;
  return [entry, ...list.filter((e) => e.path !== path)].slice(0, RECENT_FILES_LIMIT);
}

/** The list as the side file holds it. */
export function recentFilesJson(list: readonly RecentFileEntry[]): unknown[] {
  return list.map((e) => {
    const out: Record<string, unknown> = { path: e.path, name: e.name, savedAt: e.savedAt };
    if (e.meta) out.meta = e.meta;
    return out;
  });
}

function parentName(path: string): string | null {
  const trimmed = path.replace(/\/+$/, "");
  const cut = trimmed.lastIndexOf("/");
  if (cut <= 0) return null;
  const parent = lastComponent(trimmed.slice(0, cut));
  return parent === "" ? null : parent;
}

/** The Open Recent items of the list: labels without ".qlmr", shared labels told apart by their folder. */
export function recentMenuEntries(list: readonly RecentFileEntry[], available: (path: string) => boolean): RecentMenuEntry[] {
  const first = list.slice(0, RECENT_FILES_LIMIT);
  const bare = first.map((e) => (e.name || lastComponent(e.path) || e.path).replace(/\.qlmr$/i, ""));
  const counts = new Map<string, number>();
  for (const l of bare) counts.set(l, (counts.get(l) ?? 0) + 1);
  return first.map((e, i) => {
    let label = bare[i];
    const parent = (counts.get(label) ?? 0) > 1 ? parentName(e.path) : null;
    if (parent !== null) label = `${label} (${parent})`;
    return { path: e.path, label, available: available(e.path) };
  });
}

/** What the recent files need from the shell. */
export interface RecentFilesHost {
  desktop: boolean;
  readJson(name: string): Promise<unknown>;
  writeJson(name: string, value: unknown): Promise<void>;
  pathExists(path: string): Promise<boolean>;
  fileModifiedMs(path: string): Promise<number | null>;
  readText(path: string): Promise<string | null>;
  setRecentMenu(entries: RecentMenuEntry[]): Promise<void>;
  now(): number;
}

/** The recent files of this computer. */
export class RecentFiles {
  private list: RecentFileEntry[] = [];
  private readonly listeners = new Set<() => void>();
  private refreshRun = 0;
  private menuRun = 0;
  private version = 0;

  constructor(private readonly host: RecentFilesHost) {}

  /** The list, newest first. */
  entries(): readonly RecentFileEntry[] {
    return this.list;
  }

  /** Calls `listener` after every change; returns the unsubscribe function. */
  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => this.listeners.delete(listener);
  }

  /** Reads the side file (desktop only) and feeds the menu. */
  async load(): Promise<void> {
    if (!this.host.desktop) return;
    this.list = normaliseRecentFiles(await this.host.readJson(RECENT_FILES_FILE));
    this.changed(false);
  }

  /** Puts a file first with its summary (or the one its old entry had); nothing for an empty path. */
  async rememberRecent(path: string, name?: string | null, meta?: RecentSummary | null): Promise<void> {
    if (!this.host.desktop || !path) return;
    this.list = rememberedList(this.list, path, name, meta, new Date(this.host.now()).toISOString());
    await this.changed(true);
  }

  /** Drops a file from the list. */
  async forgetRecent(path: string): Promise<void> {
    if (!this.list.some((e) => e.path === path)) return;
    this.list = this.list.filter((e) => e.path !== path);
    await this.changed(true);
  }

  /** Empties the list (Clear Menu). */
  async clear(): Promise<void> {
    this.list = [];
    await this.changed(true);
  }

  /** A renamed file keeps its place: its entry takes the new path and name. */
  async rename(oldPath: string, newPath: string, newName: string): Promise<void> {
    if (!this.list.some((e) => e.path === oldPath)) return;
    this.list = this.list
      .filter((e) => e.path !== newPath || newPath === oldPath)
      .map((e) => (e.path === oldPath ? { ...e, path: newPath, name: newName } : e));
    await this.changed(true);
  }

  /**
   * While the Welcome screen shows: marks files that are gone, and recomputes
   * a summary that is missing, has no books, or is older than the file. A
   * refresh overtaken by a newer one is dropped.
   */
  async refresh(): Promise<void> {
    if (!this.host.desktop || this.list.length === 0) return;
    const run = ++this.refreshRun;
    const version = this.version;
    const next: RecentFileEntry[] = [];
    let recomputed = false;
    let marked = false;
    for (const entry of this.list) {
      if (!(await this.host.pathExists(entry.path))) {
        next.push({ ...entry, notFound: true });
        marked = marked || !entry.notFound;
        continue;
      }
      const e: RecentFileEntry = { ...entry };
      delete e.notFound;
      marked = marked || entry.notFound === true;
      const mtime = await this.host.fileModifiedMs(entry.path);
      const saved = Date.parse(entry.savedAt);
      const changedElsewhere = mtime !== null && (!Number.isFinite(saved) || mtime > saved + 1000);
      if (!e.meta || !Array.isArray(e.meta.books) || changedElsewhere) {
        const text = await this.host.readText(entry.path);
        const parsed = text === null ? null : parseProjectText(text);
        const meta = parsed?.kind === "ok" ? projectSummary(parsed.record) : undefined;
        if (meta) e.meta = meta;
        if (changedElsewhere && mtime !== null) e.savedAt = new Date(mtime).toISOString();
        recomputed = true;
      }
      next.push(e);
    }
    // A change made while this ran is newer than what was read; the next refresh looks again.
    if (run !== this.refreshRun || version !== this.version) return;
    this.list = next;
    if (recomputed) await this.changed(true);
    else if (marked) await this.changed(false);
  }

  private async changed(write: boolean): Promise<void> {
    this.version++;
    for (const l of this.listeners) l();
    if (!this.host.desktop) return;
    const feed = this.feedMenu();
    if (write) await this.host.writeJson(RECENT_FILES_FILE, recentFilesJson(this.list));
    await feed;
  }

  private async feedMenu(): Promise<void> {
    const run = ++this.menuRun;
    const list = this.list.slice(0, RECENT_FILES_LIMIT);
    const available = new Map<string, boolean>();
    for (const e of list) available.set(e.path, await this.host.pathExists(e.path).catch(() => false));
    // A newer change sends its own list; this one would only undo it.
    if (run !== this.menuRun) return;
    try {
      await this.host.setRecentMenu(recentMenuEntries(list, (p) => available.get(p) === true));
    } catch {
      // The menu is only a convenience; the list itself is kept.
    }
  }
}
