// The arcs as the Dashboard's arc panels work on them: the mirror of the
// planner's three lists and boards, changed the way the planner's arcs
// service changes them, each changed list sent back whole. Typing waits for
// the writer to pause; adding and removing go at once. A list with an edit
// still waiting keeps it when the planner's older copy arrives.

import {
  ARC_LIST_KEY,
  appendArc,
  deleteArc,
  findArc,
  newArcRecord,
  patchArc,
  placesOn,
  replaceArc,
  type ArcKind,
  type ArcRecords,
  type NewArcInput,
  type UidPlaces,
} from "../../../clinic/arcs";
import type { ArcSideService } from "../../../clinic/arcs/view";
import { buildUidIndex, type ArcItem, type ArcLists, type Board, type UidIndex } from "../../../planner/model";
import type { ArcRecord, DashboardMessage } from "../../../schedule";

/** How long a typed change waits after the last key before its list is sent. */
export const ARC_TEXT_WAIT_MS = 600;

const KINDS: readonly ArcKind[] = ["sq", "pp", "kn"];
const TYPE: Record<ArcKind, "sq-update" | "pp-update" | "kn-update"> = { sq: "sq-update", pp: "pp-update", kn: "kn-update" };

export interface MirrorTimers {
  set(run: () => void, ms: number): unknown;
  clear(id: unknown): void;
}

const REAL_TIMERS: MirrorTimers = {
  set: (run, ms) => setTimeout(run, ms),
  clear: (id) => clearTimeout(id as ReturnType<typeof setTimeout>),
};

export class MirrorArcService implements ArcSideService {
  private lists: ArcRecords = { storyQuestions: [], plantPayoffs: [], knowledgeItems: [], arcGroups: [] };
  private allBoards: Board[] = [];
  private activeId = "";
  private index: UidIndex = buildUidIndex([]);
  private readonly waiting = new Map<ArcKind, unknown>();
  private readonly listeners = new Set<() => void>();

  constructor(
    private readonly send: (m: DashboardMessage) => void,
    private readonly timers: MirrorTimers = REAL_TIMERS,
  ) {}

  /** Takes the planner's lists and boards; a list with an edit waiting keeps the Dashboard's copy. */
  sync(from: ArcLists, boards: readonly Board[], activeBoardId: string): void {
    let changed = false;
    const next = { ...this.lists };
    for (const kind of KINDS) {
      const key = ARC_LIST_KEY[kind];
      if (this.waiting.has(kind) || from[key] === this.lists[key]) continue;
      next[key] = from[key];
      changed = true;
    }
    if (boards !== this.allBoards || activeBoardId !== this.activeId) {
      this.allBoards = [...boards];
      this.activeId = activeBoardId;
      this.index = buildUidIndex(this.allBoards);
      changed = true;
    }
    if (!changed) return;
    this.lists = next;
    this.emit();
  }

  /** Sends every waiting list now (the panel is going, or a request needs the planner to have them). */
  flush(): void {
    for (const kind of [...this.waiting.keys()]) this.sendList(kind);
  }

  records(): ArcRecords {
    return this.lists;
  }

  subscribe(listener: () => void): () => void {
    this.listeners.add(listener);
    return () => void this.listeners.delete(listener);
  }

  boards(): Board[] {
    return this.allBoards;
  }

  uidIndex(): UidIndex {
    return this.index;
  }

  places(): UidPlaces {
    return placesOn(this.index, this.activeId);
  }

  create(kind: ArcKind, input: NewArcInput): string {
    const boardId = input.origin === "panel" && input.boardId === undefined ? this.activeId || null : input.boardId;
    const arc = newArcRecord(kind, { ...input, boardId });
    this.edit(kind, (l) => appendArc(l, kind, arc), "now");
    return arc.id as string;
  }

  patch(kind: ArcKind, id: string, patch: Readonly<Record<string, unknown>>): boolean {
    // A status is chosen, not typed: it goes at once.
    return this.edit(kind, (l) => patchArc(l, kind, id, patch), "status" in patch ? "now" : "later");
  }

  replace(kind: ArcKind, id: string, fn: (arc: ArcItem) => ArcItem): boolean {
    const arc = findArc(this.lists, kind, id);
    if (!arc) return false;
    const next = fn(arc);
    return next !== arc && this.edit(kind, (l) => replaceArc(l, kind, id, () => ({ ...next, id })), "later");
  }

  remove(kind: ArcKind, id: string): boolean {
    if (!findArc(this.lists, kind, id)) return false;
    return this.edit(kind, (l) => deleteArc(l, kind, id), "now");
  }

  private edit(kind: ArcKind, change: (lists: ArcLists) => ArcLists, at: "now" | "later"): boolean {
    const key = ARC_LIST_KEY[kind];
    const list = change(this.lists)[key];
    if (list === this.lists[key]) return false;
    this.lists = { ...this.lists, [key]: list };
    this.emit();
    const was = this.waiting.get(kind);
    if (was !== undefined) this.timers.clear(was);
    if (at === "now") this.sendList(kind);
    else
      this.waiting.set(
        kind,
        this.timers.set(() => this.sendList(kind), ARC_TEXT_WAIT_MS),
      );
    return true;
  }

  private sendList(kind: ArcKind): void {
    const was = this.waiting.get(kind);
    if (was !== undefined) this.timers.clear(was);
    this.waiting.delete(kind);
    this.send({ type: TYPE[kind], payload: this.lists[ARC_LIST_KEY[kind]] as ArcRecord[] });
  }

  private emit(): void {
    for (const l of [...this.listeners]) l();
  }
}
