// The writer's edits reaching the open project: the active board replaced by
// a pure edit, a board switch, the chapter → act map, and the owners of
// project keys plugging in. An edit marks the project unsaved only after the
// writer has interacted, so a page settling after a load is no change.

import { LIVE_FIELDS, buildUidIndex, readBoardIntoPage, type Board } from "../../../planner/model";
import type { ContributedKey, WritingFont } from "../../record";
import type { WritingStyle } from "../../../writer/model";
import { BOARD_RELATIVE_KEYS, switchBoardRefs } from "./localiseProjectRefs";
import type { HandBackContext, ProjectKeyOwner } from "./projectOwners";
import type { SessionStore } from "./sessionStore";

/** The edits of the open project and the board switch. */
export class SessionEdits {
  constructor(private readonly session: SessionStore) {}

  noteInteraction(): void {
    this.session.interacted = true;
    this.session.lastInputTime = this.session.clock.now();
    this.session.letHeldNoticesGo();
  }

  markUnsaved(): void {
    if (!this.session.ready) return;
    this.session.noteEdit();
    this.session.publish();
  }

  updateActiveBoard(edit: (board: Board) => Board): void {
    const s = this.session;
    if (!s.ready || s.loading || !s.live) return;
    const next = edit(s.live);
    if (next === s.live) return;
    s.live = next;
    if (s.interacted) s.noteEdit();
    s.store.commitLive({ live: next });
    s.publish();
  }

  /**
   * Rewrites every board, the active one in its live form; the board list is
   * written once. A rename or removal of a name across the project goes here.
   */
  updateEveryBoard(edit: (board: Board) => Board): void {
    const s = this.session;
    if (!s.ready || s.loading || !s.live) return;
    const activeId = s.store.activeId;
    const live = edit(s.live);
    let changed = live !== s.live;
    const next = s.store.freshest().planners.map((b) => {
      if (b.id === activeId) return b;
      const after = edit(b);
      if (after !== b) changed = true;
      return after;
    });
    if (!changed) return;
    s.live = live;
    // The live fields and the active board's quick notes go into its record, so the list is written once, now.
    s.store.updateBoards(() =>
      next.map((b) => {
        if (b.id !== activeId) return b;
        const out: Board = { ...b, stickyNotes: live.stickyNotes };
        for (const f of LIVE_FIELDS) if (f in live) out[f] = live[f];
        return out;
      }),
    );
    if (s.interacted) s.noteEdit();
    s.publish();
  }

  /**
   * Replaces one board by a pure edit of it: the active board goes the live
   * road, another board is rewritten in the stored list (cards sent to or
   * taken from another board).
   */
  updateBoard(id: string, edit: (board: Board) => Board): void {
    const s = this.session;
    if (!s.ready || s.loading || !s.live) return;
    if (id === s.store.activeId) {
      this.updateActiveBoard(edit);
      return;
    }
    const current = s.store.freshest().planners.find((b) => b.id === id);
    if (!current) return;
    const next = edit(current);
    if (next === current) return;
    s.store.updateBoards((boards) => boards.map((b) => (b.id === id ? next : b)));
    if (s.interacted) s.noteEdit();
    s.publish();
  }

  /**
   * Puts a whole new board list in place (boards deleted, reordered, renamed,
   * or every board replaced by Start Fresh) and makes `activeId` the active
   * board, read into the page unless it is the same record as before. An
   * empty list, or one whose ids repeat, changes nothing; an unknown active
   * id falls back to the first board. The list is stored at once.
   */
  replaceBoards(boards: readonly Board[], activeId: string): void {
    const s = this.session;
    if (!s.ready || s.loading || !s.live || boards.length === 0) return;
    if (new Set(boards.map((b) => b.id)).size !== boards.length) {
      s.log("A board list with a repeated id was refused; nothing was changed.");
      return;
    }
    const before = s.store.freshest();
    const incoming = boards.find((b) => b.id === activeId) ?? boards[0];
    const previousId = before.activeId;
    const previousRecord = before.planners.find((b) => b.id === previousId);
    // The namespace stays: this is the same project with other boards.
    s.store.open(boards, incoming.id, s.store.containerId);
    if (incoming.id !== previousId || incoming !== previousRecord) {
      s.live = readBoardIntoPage(incoming);
      if (previousId !== null && previousId !== incoming.id) {
        this.switchHeldRefs(
          previousId,
          incoming.id,
          boards.some((b) => b.id === previousId),
        );
      }
    }
    s.noteEdit();
    s.publish();
  }

  /** Changes a key no owner holds, or one whose owner takes outside writes; false (and nothing changed) otherwise. */
  setHeldValue(key: ContributedKey, value: unknown): boolean {
    const s = this.session;
    if (!s.ready || !s.owners.setHeld(key, value)) return false;
    if (s.interacted) s.noteEdit();
    s.publish();
    return true;
  }

  switchBoard(boardId: string): void {
    void this.switchTo(boardId);
  }

  /** Switches to a board; true when the store switched. */
  async switchTo(boardId: string, added?: Board): Promise<boolean> {
    const s = this.session;
    if (!s.ready || !s.live) return false;
    const from = s.store.activeId;
    const ok = await s.store.switchBoard(
      boardId,
      { live: s.live },
      (incoming, info) => {
        s.live = readBoardIntoPage(incoming);
        if (info.previousId !== null) this.switchHeldRefs(info.previousId, incoming.id, info.previousExists);
      },
      added,
    );
    if (ok && from !== boardId) s.publish();
    return ok;
  }

  /** Adds a board of three slots after the others and switches to it; its id, or undefined while a switch is running. */
  async addBoard(options: { name?: string; backstage?: boolean; style?: WritingStyle | null }): Promise<string | undefined> {
    const s = this.session;
    if (!s.ready || !s.live) return undefined;
    const from = s.store.activeId;
    const id = await s.store.addBoard(options, { live: s.live }, (incoming, info) => {
      s.live = readBoardIntoPage(incoming);
      if (info.previousId !== null) this.switchHeldRefs(info.previousId, incoming.id, info.previousExists);
    });
    if (id === undefined) return undefined;
    if (from !== id) s.noteEdit();
    s.publish();
    return id;
  }

  /** Appends a board after the others and makes it active; the active board's live state goes into its record first. */
  async appendBoard(board: Board): Promise<boolean> {
    const s = this.session;
    if (!s.ready || s.loading || s.store.boards.some((b) => b.id === board.id)) return false;
    const ok = await this.switchTo(board.id, board);
    if (ok && s.interacted) {
      s.noteEdit();
      s.publish();
    }
    return ok;
  }

  /** Values held for owners not plugged in yet follow the active board like the owners' own. */
  private switchHeldRefs(fromId: string, toId: string, fromExists: boolean): void {
    const owners = this.session.owners;
    const held: Partial<Record<(typeof BOARD_RELATIVE_KEYS)[number], unknown>> = {};
    for (const key of BOARD_RELATIVE_KEYS) {
      const v = owners.heldValue(key);
      if (v !== undefined) held[key] = v;
    }
    if (Object.keys(held).length === 0) return;
    const index = buildUidIndex(this.session.store.freshest().planners);
    const switched = switchBoardRefs(held, fromId, toId, fromExists, index);
    for (const [key, value] of Object.entries(switched)) owners.setHeld(key as ContributedKey, value);
  }

  registerOwner(owner: ProjectKeyOwner): () => void {
    return this.session.owners.register(owner, this.session.ready ? this.handBackContext() : undefined);
  }

  private handBackContext(): HandBackContext {
    const s = this.session;
    return { namespace: s.namespace, path: s.currentPath, activeBoardId: s.store.activeId ?? "", record: {} };
  }

  getChapterActMap(): Readonly<Record<string, string>> {
    return this.session.chapterActMap;
  }

  setChapterActMap(map: Readonly<Record<string, string>>): void {
    const s = this.session;
    s.chapterActMap = { ...map };
    if (s.interacted) s.noteEdit();
    s.publish();
  }

  setWritingFont(font: WritingFont | null): void {
    const s = this.session;
    s.writingFont = font ? { ...font } : null;
    s.noteEdit();
    s.publish();
  }
}
