// The writer's custom templates: one list for the computer, kept in browser
// storage and written into every saved project. On the desktop a snapshot's
// board text lives in a side file of its own, so the stored list stays small.
// Storage failures leave the list in memory as it is.

import { readJson, type KeyValueStorage } from "../../../../kit/storage";
import {
  mergeCustomTemplates,
  normaliseCustomTemplate,
  parseSnapshotBoard,
  sideFileName,
  templateFromBoard,
  type CustomTemplate,
} from "./customTemplate";
import type { Board } from "../../../../planner/model";

export const CUSTOM_TEMPLATES_KEY = "qm-custom-templates-v1";

/** The data-folder files a desktop build keeps snapshots' board texts in. */
export interface SideFiles {
  read(name: string): Promise<unknown>;
  write(name: string, value: unknown): Promise<void>;
  remove(name: string): Promise<void>;
}

/** Reads a raw list, keeping the records that read as custom templates (one per id). */
export function readCustomTemplates(raw: unknown): CustomTemplate[] {
  if (!Array.isArray(raw)) return [];
  const seen = new Set<string>();
  const out: CustomTemplate[] = [];
  for (const r of raw) {
    const t = normaliseCustomTemplate(r);
    if (t && !seen.has(t.id)) {
      seen.add(t.id);
      out.push(t);
    }
  }
  return out;
}

export class CustomTemplateStore {
  private list: CustomTemplate[] = [];
  /** Ids whose side file already holds their board text. */
  private readonly written = new Set<string>();
  private readonly listeners = new Set<() => void>();

  constructor(
    private readonly storage: KeyValueStorage | null,
    /** Side files on the desktop; null keeps board texts in the stored list. */
    private readonly files: SideFiles | null,
  ) {
    this.list = readCustomTemplates(storage ? readJson(storage, CUSTOM_TEMPLATES_KEY) : undefined);
  }

  get(): readonly CustomTemplate[] {
    return this.list;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  /**
   * Desktop start: board texts still in the stored list move to their side
   * files; the others are read from theirs, so a project saved next carries
   * every snapshot whole.
   */
  async loadSideFiles(): Promise<void> {
    const files = this.files;
    if (!files) return;
    const moving = this.list.some((t) => t.plannerData !== undefined);
    for (const t of this.list) {
      const name = sideFileName(t.id);
      if (!t.includesCards || name === null || t.plannerData !== undefined) continue;
      const text = await files.read(name);
      const board = parseSnapshotBoard(text);
      if (!board) continue;
      this.replace(t.id, { ...t, plannerData: text as string });
      this.written.add(t.id);
    }
    if (moving) await this.persist();
  }

  /** Saves the board as a template at the end of the list; answers it. */
  async save(board: Board, form: { name: string; description: string; includeCards: boolean }): Promise<CustomTemplate | null> {
    if (form.name.trim() === "") return null;
    const t = templateFromBoard(board, form);
    this.list = [...this.list, t];
    this.emit();
    await this.persist();
    return t;
  }

  /** Removes a template, its stored entry and its side file. */
  async remove(id: string): Promise<void> {
    if (!this.list.some((t) => t.id === id)) return;
    this.list = this.list.filter((t) => t.id !== id);
    this.emit();
    await this.persist();
    const name = sideFileName(id);
    this.written.delete(id);
    if (this.files && name) await this.files.remove(name).catch(() => undefined);
  }

  /** A snapshot's board: from memory, else from its side file; null when missing or unreadable. */
  async snapshotBoard(t: CustomTemplate): Promise<Board | null> {
    if (!t.includesCards) return null;
    const own = this.list.find((x) => x.id === t.id)?.plannerData ?? t.plannerData;
    if (own !== undefined) return parseSnapshotBoard(own);
    const name = sideFileName(t.id);
    if (!this.files || !name) return null;
    return parseSnapshotBoard(await this.files.read(name).catch(() => null));
  }

  /** A project's templates joined into the list (the writer's copies win); stored when anything was added or filled. */
  async receive(raw: unknown): Promise<void> {
    const carried = readCustomTemplates(raw);
    if (carried.length === 0) return;
    const merged = mergeCustomTemplates(this.list, carried);
    const changed = merged.length !== this.list.length || merged.some((t, i) => t !== this.list[i]);
    if (!changed) return;
    this.list = merged;
    this.emit();
    await this.persist();
  }

  /** The complete list, board texts included, as a project file carries it. */
  forProject(): CustomTemplate[] {
    return this.list.map((t) => ({ ...t }));
  }

  private replace(id: string, next: CustomTemplate): void {
    this.list = this.list.map((t) => (t.id === id ? next : t));
  }

  /** Writes side files first (desktop), then the list without their board texts. Failures are ignored. */
  private async persist(): Promise<void> {
    let stored: CustomTemplate[] = this.list;
    if (this.files) {
      for (const t of this.list) {
        const name = sideFileName(t.id);
        if (t.plannerData === undefined || name === null || this.written.has(t.id)) continue;
        const ok = await this.files.write(name, t.plannerData).then(
          () => true,
          () => false,
        );
        if (ok) this.written.add(t.id);
      }
      stored = this.list.map(({ plannerData: _data, ...rest }) => rest);
    }
    try {
      this.storage?.setItem(CUSTOM_TEMPLATES_KEY, JSON.stringify(stored));
    } catch {
      // A full storage keeps the list in memory for this run.
    }
  }

  private emit(): void {
    for (const l of [...this.listeners]) l();
  }
}
