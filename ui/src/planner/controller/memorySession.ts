// A project session held in memory only: the planner page runs on it in
// tests and before a project file is involved. Saving hands the record to a
// callback instead of a file.

import type { ProjectSessionState } from "../../project/session";
import { newBoard, type Board } from "../model/board";
import type { PlannerSession } from "./PlannerController";

/** Options of `createMemorySession`. */
export interface MemorySessionOptions {
  boards?: Board[];
  activeBoardId?: string;
  path?: string | null;
  namespace?: string;
  /** Receives the boards on every save. */
  onSave?: (boards: readonly Board[]) => void;
}

/** A session over boards kept in memory, with every optional member of the page's session. */
export function createMemorySession(options: MemorySessionOptions = {}): PlannerSession {
  const first = options.boards?.length ? options.boards : [newBoard()];
  let state: ProjectSessionState = {
    ready: true,
    boards: first,
    activeBoardId: options.activeBoardId ?? first[0].id,
    currentPath: options.path ?? null,
    displayName: options.path ? (options.path.split("/").pop() ?? null) : null,
    unsaved: false,
    saveStatus: { kind: "idle", at: null, how: null },
    namespace: options.namespace ?? "memory",
  };
  const listeners = new Set<() => void>();
  const flushHooks = new Set<() => void>();
  const set = (patch: Partial<ProjectSessionState>) => {
    state = { ...state, ...patch };
    for (const l of listeners) l();
  };
  const editBoard = (id: string | null, edit: (b: Board) => Board) => {
    if (id === null) return;
    set({ boards: state.boards.map((b) => (b.id === id ? edit(b) : b)), unsaved: true });
  };
  return {
    getState: () => state,
    subscribe(listener) {
      listeners.add(listener);
      return () => listeners.delete(listener);
    },
    updateActiveBoard: (edit) => editBoard(state.activeBoardId, edit),
    updateBoard: (id, edit) => editBoard(id, edit),
    replaceBoards: (boards, activeId) => set({ boards, activeBoardId: activeId, unsaved: true }),
    appendBoard: async (board) => {
      set({ boards: [...state.boards, board], activeBoardId: board.id, unsaved: true });
      return true;
    },
    projectText: () => JSON.stringify({ version: 2, planners: state.boards }, null, 2),
    switchBoard: (id) => {
      if (state.boards.some((b) => b.id === id)) set({ activeBoardId: id });
    },
    addFlushHook(flush) {
      flushHooks.add(flush);
      return () => flushHooks.delete(flush);
    },
    async newProject() {
      const b = newBoard();
      set({ boards: [b], activeBoardId: b.id, currentPath: null, unsaved: false });
    },
    async open() {},
    async openPath() {},
    async save() {
      for (const f of flushHooks) f();
      options.onSave?.(state.boards);
      set({ unsaved: false, saveStatus: { kind: "saved", at: Date.now(), how: "manual" } });
    },
    async saveAs() {
      return false;
    },
    async close() {
      set({ ready: false });
    },
  };
}
