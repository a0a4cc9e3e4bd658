// The arcs of the open project as the page uses them: the owner of their
// project keys, their part of every board edit (so the slot map moves them
// with their cards), their undo state, the board switch, and the edits the
// arc screens make, each one undo step.

import {
  buildUidIndex,
  liveActiveBoard,
  liveBoards,
  switchArcBoard,
  type ArcItem,
  type ArcLists,
  type Board,
  type SlotScope,
  type SlotScopeSource,
  type UidIndex,
} from "../../planner/model";
import type { UndoOwner } from "../../planner/history";
import type { HandBackContext, ProjectKeyOwner } from "../../project/session";
import type { ContributedKey } from "../../project/record";
import { isPlainObject } from "../../kit/json";
import { ARC_KEYS, ArcStore, type ArcKey, type ArcRecords } from "./arcStore";
import {
  ARC_LIST_KEY,
  appendArc,
  arcRef,
  deleteArc,
  findArc,
  newArcRecord,
  patchArc,
  placesOn,
  replaceArc,
  withoutArcRefOnBoards,
  type ArcGroup,
  type ArcKind,
  type NewArcInput,
  type UidPlaces,
} from "./model";

/** What the arcs read and change of the open project. */
export interface ArcSession {
  getState(): { ready: boolean; boards: readonly Board[]; activeBoardId: string | null; activeBoard?: Board | null; loading?: boolean };
  subscribe(listener: () => void): () => void;
  updateActiveBoard(edit: (board: Board) => Board): void;
  updateEveryBoard?(edit: (board: Board) => Board): void;
  markUnsaved?(): void;
}

/** What an arc edit does besides changing the lists. */
export interface ArcEditOptions {
  /** False for an edit that is part of a step already taken (typing in a note keeps one step). Default true. */
  undo?: boolean;
}

const ARC_KINDS: readonly ArcKind[] = ["sq", "pp", "kn"];

/** The arcs of one page's session. */
export class ArcService {
  private lastActive: string | null = null;
  private following = false;

  constructor(
    private readonly session: ArcSession,
    readonly store: ArcStore,
    /** Takes one undo step of the page before an edit. */
    private readonly pushUndo: () => void = () => {},
  ) {}

  records(): ArcRecords {
    return this.store.get();
  }

  lists(): ArcLists {
    const r = this.store.get();
    return { storyQuestions: r.storyQuestions, plantPayoffs: r.plantPayoffs, knowledgeItems: r.knowledgeItems };
  }

  groups(): ArcGroup[] {
    return this.store.get().arcGroups;
  }

  subscribe(listener: () => void): () => void {
    return this.store.subscribe(listener);
  }

  /** Every board, the active one as the page holds it. */
  boards(): Board[] {
    return liveBoards(this.session.getState());
  }

  activeBoard(): Board | null {
    return liveActiveBoard(this.session.getState());
  }

  /** Where every card of every board is. */
  uidIndex(): UidIndex {
    return buildUidIndex(this.boards());
  }

  /** Where each card of the active board is, by uid. */
  places(): UidPlaces {
    const board = this.activeBoard();
    return board ? placesOn(this.uidIndex(), board.id) : placesOn(buildUidIndex([]), "");
  }

  find(kind: ArcKind, id: string): ArcItem | null {
    return findArc(this.lists(), kind, id);
  }

  // ---- edits --------------------------------------------------------------

  /** Changes the arcs as one step: an undo step first, then the change, and the project becomes unsaved. */
  edit(change: (records: ArcRecords) => Partial<ArcRecords>, options: ArcEditOptions = {}): boolean {
    const next = change(this.store.get());
    const differs = (Object.keys(next) as ArcKey[]).some((k) => next[k] !== undefined && next[k] !== this.store.get()[k]);
    if (!differs) return false;
    if (options.undo !== false) this.pushUndo();
    this.store.update(next);
    this.session.markUnsaved?.();
    return true;
  }

  /** Adds a new arc of `kind`; answers its id. Made in a panel it belongs to the active board. */
  create(kind: ArcKind, input: NewArcInput): string {
    const boardId = input.origin === "panel" && input.boardId === undefined ? (this.activeBoard()?.id ?? null) : input.boardId;
    const arc = newArcRecord(kind, { ...input, boardId });
    this.edit((r) => appendArc(r, kind, arc));
    return arc.id as string;
  }

  /** Merges changed fields into one arc. */
  patch(kind: ArcKind, id: string, patch: Readonly<Record<string, unknown>>, options?: ArcEditOptions): boolean {
    return this.edit((r) => patchArc(r, kind, id, patch), options);
  }

  /** Replaces one arc with what `fn` makes of it. */
  replace(kind: ArcKind, id: string, fn: (arc: ArcItem) => ArcItem, options?: ArcEditOptions): boolean {
    return this.edit((r) => {
      const arc = findArc(r, kind, id);
      if (!arc) return {};
      const next = fn(arc);
      // The arc is replaced whole: a field the edit took away (the last step note) goes with it.
      return next === arc ? {} : replaceArc(r, kind, id, () => ({ ...next, id }));
    }, options);
  }

  /** Deletes an arc; quick notes on every board stop pointing at it. */
  remove(kind: ArcKind, id: string): boolean {
    if (!this.find(kind, id)) return false;
    const ref = arcRef(kind, id);
    this.pushUndo();
    this.store.update(deleteArc(this.lists(), kind, id));
    const strip = (board: Board) => withoutArcRefOnBoards([board], ref)[0];
    if (this.session.updateEveryBoard) this.session.updateEveryBoard(strip);
    else this.session.updateActiveBoard(strip);
    this.session.markUnsaved?.();
    return true;
  }

  /** Replaces the arc groups. */
  setGroups(groups: ArcGroup[]): boolean {
    return this.edit(() => ({ arcGroups: groups }));
  }

  // ---- the page's parts ---------------------------------------------------

  /** The owner of the arcs' project keys. */
  owner(): ProjectKeyOwner {
    return {
      owner: "arcs",
      keys: ARC_KEYS,
      receive: (values, context: HandBackContext) => {
        this.lastActive = context.activeBoardId || null;
        this.store.receive(values as Partial<Record<ArcKey, unknown>>, context.namespace);
      },
      read: () => ({ ...this.store.get() }) as Partial<Record<ContributedKey, unknown>>,
      reset: () => {
        this.lastActive = null;
        this.store.reset();
      },
      // Parts of the page that add to a list through the session (the menu's quick add) land here.
      write: (values) => {
        const change: Partial<ArcRecords> = {};
        for (const key of ARC_KEYS)
          if (values[key] !== undefined && Array.isArray(values[key])) (change as Record<string, unknown>)[key] = values[key];
        this.store.update(change);
      },
    };
  }

  /** The arcs' part of every board edit. */
  scopeSource(): SlotScopeSource {
    return {
      id: "arcs",
      read: () => ({ arcs: this.lists() }),
      write: (scope: SlotScope) => {
        const arcs = scope.arcs;
        if (!arcs) return;
        this.store.update({ storyQuestions: arcs.storyQuestions, plantPayoffs: arcs.plantPayoffs, knowledgeItems: arcs.knowledgeItems });
      },
    };
  }

  /** The arcs as an undo step keeps them: the lists are never changed in place, so the records themselves are the copy. */
  undoOwner(): UndoOwner<ArcRecords> {
    return {
      id: "arcs",
      snapshot: () => this.store.get(),
      restore: (state) => void this.store.update(state),
    };
  }

  /** Follows the session: the arcs follow the active board. Answers the function that stops it. */
  follow(): () => void {
    return this.session.subscribe(() => {
      if (this.following) return;
      this.following = true;
      try {
        this.followBoardSwitch();
      } finally {
        this.following = false;
      }
    });
  }

  private followBoardSwitch(): void {
    const st = this.session.getState();
    if (!st.ready || st.loading) return;
    const to = st.activeBoardId;
    const from = this.lastActive;
    this.lastActive = to;
    if (from === null || to === null || from === to) return;
    const boards = this.boards();
    const fromExists = boards.some((b) => b.id === from);
    const index = buildUidIndex(boards);
    const change: Partial<ArcRecords> = {};
    const lists = this.lists();
    for (const kind of ARC_KINDS) {
      const key = ARC_LIST_KEY[kind];
      change[key] = lists[key].map((item) => (isPlainObject(item) ? switchArcBoard(kind, item, from, to, fromExists, index) : item));
    }
    this.store.update(change);
  }
}
