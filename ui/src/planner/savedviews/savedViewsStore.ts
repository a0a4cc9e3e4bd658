// The saved views of the open project: the list, the default id, the active
// view and its dismissed change mark. Every change is written at once to the
// namespace's browser-storage key and, on the desktop, its side file; the
// project file's keys go through `owner()`. Storage failures keep the list
// in memory: the next save writes it to the file.

import { readJson, type KeyValueStorage } from "../../kit/storage";
import { projectKeys, sideFileOf } from "../../project/namespaces";
import type { HandBackContext, ProjectKeyOwner } from "../../project/session";
import type { Board } from "../model";
import {
  NO_VIEWS,
  applyView,
  captureView,
  deleteView,
  isModified,
  moveView,
  renameTrackInViews,
  renameView,
  saveCurrentAsView,
  selectStep,
  toggleDefaultView,
  updateActiveView,
  type ViewsState,
} from "./model/viewOperations";
import { chooseViews, type StoredViews } from "./model/viewStorage";
import type { NewTrackPolicy, SavedView } from "./model/savedView";
import type { TrackLayoutPort } from "./model/trackLayout";

/** The namespace's side file on the desktop. */
export interface ViewSideFiles {
  read(name: string): Promise<unknown>;
  write(name: string, value: unknown): Promise<void>;
}

/** The boards a selection may switch between, and the switch. */
export interface BoardSwitcher {
  boards(): readonly { id: string; name: string }[];
  activeBoardId(): string | null;
  /** True while a board switch runs or a project loads. */
  busy(): boolean;
  switchBoard(id: string): void;
}

/** What the views' screens draw: the state, with whether the active view's change mark shows. */
export interface ViewsSnapshot extends ViewsState {
  /** The active view differs from the layout, and the difference was not dismissed. */
  changed: boolean;
}

export class SavedViewsStore {
  private state: ViewsState = NO_VIEWS;
  private namespace = "";
  /** The layout (as captured) at which the change mark was dismissed. */
  private dismissedAt: string | null = null;
  /** A view waiting for its board's switch to finish. */
  private pending: { id: string; boardId: string } | null = null;
  /** Namespaces whose default view was already selected on this page. */
  private readonly defaultsShown = new Set<string>();
  private readonly listeners = new Set<() => void>();
  private snapshot: ViewsSnapshot = { ...NO_VIEWS, changed: false };

  constructor(
    private readonly storage: KeyValueStorage | null,
    private readonly files: ViewSideFiles | null,
  ) {}

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  /** The state as of the last change; the change mark as of the last `refresh`. */
  get(): ViewsSnapshot {
    return this.snapshot;
  }

  /** Recomputes the change mark against the layout now (the page calls it whenever the layout may have moved). */
  refresh(port: TrackLayoutPort): void {
    const changed = this.changedNow(port);
    if (changed !== this.snapshot.changed) {
      this.snapshot = { ...this.snapshot, changed };
      this.emit();
    }
  }

  // The operations of the views' screens

  saveCurrent(port: TrackLayoutPort, board: { id: string; name: string }, name: string, policy: NewTrackPolicy = "hide"): void {
    const layout = port.read();
    if (!layout) return;
    this.dismissedAt = null;
    this.change(saveCurrentAsView(this.state, { name, policy, board, layout }), port);
  }

  updateActive(port: TrackLayoutPort): void {
    const layout = port.read();
    if (!layout) return;
    this.dismissedAt = null;
    this.change(updateActiveView(this.state, layout), port);
  }

  /** Hides the active view's change mark until the layout changes again. */
  dismissChange(port: TrackLayoutPort): void {
    const layout = port.read();
    this.dismissedAt = layout ? JSON.stringify(captureView(layout)) : null;
    this.refresh(port);
  }

  rename(id: string, name: string): void {
    this.change(renameView(this.state, id, name));
  }

  remove(id: string): void {
    this.change(deleteView(this.state, id));
  }

  toggleDefault(id: string): void {
    this.change(toggleDefaultView(this.state, id));
  }

  move(id: string, targetId: string): void {
    this.change(moveView(this.state, id, targetId));
  }

  /** A track renamed on a board: that board's views follow it. */
  renameTrack(board: { id: string; name: string }, from: string, to: string): void {
    const views = renameTrackInViews(this.state.views, board, from, to);
    if (views !== this.state.views) this.change({ ...this.state, views });
  }

  /**
   * Selects a view: applied at once on its own board; on another board, that
   * board is switched to and the view applied once the switch is done
   * (`settle`). Nothing happens while a switch runs.
   */
  select(id: string, port: TrackLayoutPort, boards: BoardSwitcher): boolean {
    const view = this.state.views.find((v) => v.id === id);
    if (!view) return false;
    if (this.pending !== null) return true;
    const step = selectStep(view, boards.boards(), boards.activeBoardId(), boards.busy());
    if (step.kind === "switch") {
      this.pending = { id, boardId: step.boardId };
      boards.switchBoard(step.boardId);
      this.settle(port, boards);
    } else if (step.kind === "apply") this.apply(view, port);
    return true;
  }

  /** Applies a view waiting for its board once that board is the active one and the switch is done. */
  settle(port: TrackLayoutPort, boards: BoardSwitcher): void {
    const p = this.pending;
    if (!p || boards.busy() || boards.activeBoardId() !== p.boardId || !port.read()) return;
    this.pending = null;
    const view = this.state.views.find((v) => v.id === p.id);
    if (view) this.apply(view, port);
  }

  /** Selects the default view once per namespace, when the page shows a board. */
  showDefaultOnce(port: TrackLayoutPort, boards: BoardSwitcher): void {
    if (this.namespace === "" || this.defaultsShown.has(this.namespace) || !port.read()) return;
    this.defaultsShown.add(this.namespace);
    const id = this.state.defaultViewId;
    if (id !== null) this.select(id, port, boards);
  }

  // The project file

  /** The owner of the project keys `savedViews` and `defaultViewId`. */
  owner(): ProjectKeyOwner {
    return {
      owner: "savedviews",
      keys: ["savedViews", "defaultViewId"],
      receive: (values, context) => this.receive(values, context),
      read: () => ({
        savedViews: this.state.views.map((v) => ({ ...v, tracks: { ...v.tracks } })),
        defaultViewId: this.state.defaultViewId,
      }),
      reset: () => {
        this.namespace = "";
        this.pending = null;
        this.dismissedAt = null;
        this.change(NO_VIEWS, undefined, false);
      },
    };
  }

  /** A project opened: its views from the file, else from the namespace's copies; then those copies are written. */
  async receive(
    values: { savedViews?: unknown; defaultViewId?: unknown },
    context: Pick<HandBackContext, "namespace" | "record">,
  ): Promise<void> {
    const ns = context.namespace;
    const key = projectKeys.savedViews(ns);
    const file = key !== null ? sideFileOf(key) : null;
    const boards = Array.isArray(context.record.planners) ? (context.record.planners as Board[]) : [];
    const src = { fileViews: values.savedViews, fileDefault: values.defaultViewId, boards };
    let chosen = chooseViews({ ...src, browser: key !== null && this.storage ? readJson(this.storage, key) : undefined });
    if (chosen.views.length === 0 && this.files && file !== null) {
      const text = await this.files.read(file).catch(() => undefined);
      chosen = chooseViews({ ...src, sideFile: text });
    }
    this.namespace = ns;
    this.pending = null;
    this.dismissedAt = null;
    this.change({ ...chosen, activeId: null });
  }

  // Inside

  private apply(view: SavedView, port: TrackLayoutPort): void {
    const layout = port.read();
    if (!layout) return;
    port.write(applyView(view, layout));
    this.dismissedAt = null;
    this.state = { ...this.state, activeId: view.id };
    this.snapshot = { ...this.state, changed: this.changedNow(port) };
    this.emit();
  }

  private changedNow(port: TrackLayoutPort): boolean {
    const view = this.state.views.find((v) => v.id === this.state.activeId);
    const layout = port.read();
    if (!view || !layout || !isModified(view, layout)) return false;
    return this.dismissedAt !== JSON.stringify(captureView(layout));
  }

  private change(next: ViewsState, port?: TrackLayoutPort, persist = true): void {
    this.state = next;
    this.snapshot = { ...next, changed: port ? this.changedNow(port) : this.snapshot.changed && next.activeId !== null };
    if (persist) this.persist();
    this.emit();
  }

  private persist(): void {
    const key = projectKeys.savedViews(this.namespace);
    if (this.namespace === "" || key === null) return;
    const stored: StoredViews = { views: [...this.state.views], defaultViewId: this.state.defaultViewId };
    try {
      this.storage?.setItem(key, JSON.stringify(stored));
    } catch {
      // A full storage keeps the views in memory; the file keeps them at the next save.
    }
    const file = sideFileOf(key);
    if (this.files && file !== null) void this.files.write(file, stored).catch(() => undefined);
  }

  private emit(): void {
    for (const l of [...this.listeners]) l();
  }
}
