// The saved views' operations as pure functions over the list, the default
// id and the active id, and over the board's track layout.

import { newViewId, UNTITLED_VIEW, type NewTrackPolicy, type SavedView, type ViewTrack } from "./savedView";
import type { BoardLayout, TrackLayout } from "./trackLayout";

/** The views of a project with the page's active view. */
export interface ViewsState {
  readonly views: readonly SavedView[];
  readonly defaultViewId: string | null;
  /** The view last applied or saved (page state). */
  readonly activeId: string | null;
}

export const NO_VIEWS: ViewsState = { views: [], defaultViewId: null, activeId: null };

/** Every current track's height (its own, else the master height) and hidden flag, by title. */
export function captureView(layout: BoardLayout): Record<string, ViewTrack> {
  const out: Record<string, ViewTrack> = {};
  for (const t of layout.tracks) out[t.title] = { height: t.height ?? layout.master, hidden: t.hidden };
  return out;
}

/**
 * The layout after applying a view: a track it names takes its height and
 * hidden flag; one it does not name keeps its height and is hidden under the
 * "hide" policy, shown under "show".
 */
export function applyView(view: SavedView, layout: BoardLayout): TrackLayout[] {
  return layout.tracks.map((t) => {
    const entry = Object.prototype.hasOwnProperty.call(view.tracks, t.title) ? view.tracks[t.title] : undefined;
    if (entry) return { ...t, height: entry.height, hidden: entry.hidden };
    return { ...t, hidden: view.newTrackPolicy === "hide" };
  });
}

/** True when a track the view names now differs from it in height or hidden flag. */
export function isModified(view: SavedView, layout: BoardLayout): boolean {
  const now = captureView(layout);
  return Object.entries(view.tracks).some(([title, saved]) => {
    const cur = now[title];
    return cur !== undefined && (cur.height !== saved.height || cur.hidden !== saved.hidden);
  });
}

/** What a new view is made from. */
export interface NewViewInput {
  name: string;
  policy?: NewTrackPolicy;
  board: { id: string; name: string };
  layout: BoardLayout;
  now?: number;
  id?: string;
}

/** A new view of the current layout at the end of the list, made active. */
export function saveCurrentAsView(state: ViewsState, input: NewViewInput): ViewsState {
  const now = input.now ?? Date.now();
  const view: SavedView = {
    id: input.id ?? newViewId(now),
    name: input.name.trim() || UNTITLED_VIEW,
    boardId: input.board.id,
    boardName: input.board.name,
    tracks: captureView(input.layout),
    newTrackPolicy: input.policy ?? "hide",
    createdAt: now,
  };
  return { ...state, views: [...state.views, view], activeId: view.id };
}

/** The active view's tracks replaced by the current layout. */
export function updateActiveView(state: ViewsState, layout: BoardLayout): ViewsState {
  if (state.activeId === null || !state.views.some((v) => v.id === state.activeId)) return state;
  const tracks = captureView(layout);
  return { ...state, views: state.views.map((v) => (v.id === state.activeId ? { ...v, tracks } : v)) };
}

/** A view renamed to the trimmed name; an empty name keeps the old one. */
export function renameView(state: ViewsState, id: string, name: string): ViewsState {
  const trimmed = name.trim();
  if (trimmed === "") return state;
  return { ...state, views: state.views.map((v) => (v.id === id ? { ...v, name: trimmed } : v)) };
}

/** A view removed; the active and default ids that named it are cleared. */
export function deleteView(state: ViewsState, id: string): ViewsState {
  return {
    views: state.views.filter((v) => v.id !== id),
    defaultViewId: state.defaultViewId === id ? null : state.defaultViewId,
    activeId: state.activeId === id ? null : state.activeId,
  };
}

/** The view made the project's default, or the default cleared when it already is. */
export function toggleDefaultView(state: ViewsState, id: string): ViewsState {
  if (!state.views.some((v) => v.id === id)) return state;
  return { ...state, defaultViewId: state.defaultViewId === id ? null : id };
}

/** The view moved to the target's position. */
export function moveView(state: ViewsState, id: string, targetId: string): ViewsState {
  const from = state.views.findIndex((v) => v.id === id);
  const to = state.views.findIndex((v) => v.id === targetId);
  if (from < 0 || to < 0 || from === to) return state;
  const views = [...state.views];
  const [moved] = views.splice(from, 1);
  views.splice(to, 0, moved);
  return { ...state, views };
}

/** The board a view belongs to: the one with its id, else the first with its name; null when neither is there. */
export function boardOfView(view: SavedView, boards: readonly { id: string; name: string }[]): string | null {
  const byId = view.boardId !== "" ? boards.find((b) => b.id === view.boardId) : undefined;
  if (byId) return byId.id;
  const byName = boards.find((b) => b.name === view.boardName);
  return byName ? byName.id : null;
}

/** What selecting a view does now. */
export type SelectStep = { kind: "wait" } | { kind: "apply" } | { kind: "switch"; boardId: string };

/** Selecting a view: nothing while a board switch runs; a switch first when the view belongs to another board. */
export function selectStep(
  view: SavedView,
  boards: readonly { id: string; name: string }[],
  activeBoardId: string | null,
  switching: boolean,
): SelectStep {
  if (switching) return { kind: "wait" };
  const target = boardOfView(view, boards);
  return target !== null && target !== activeBoardId ? { kind: "switch", boardId: target } : { kind: "apply" };
}

/** A view belongs to a board by id, or by name when it has no id. */
function ofBoard(view: SavedView, board: { id: string; name: string }): boolean {
  return view.boardId !== "" ? view.boardId === board.id : view.boardName === board.name;
}

/**
 * A track renamed on a board: its entry moves to the new title in that
 * board's views. Views of other boards keep theirs, since a title there
 * names another board's track.
 */
export function renameTrackInViews(
  views: readonly SavedView[],
  board: { id: string; name: string },
  from: string,
  to: string,
): readonly SavedView[] {
  if (from === to) return views;
  let changed = false;
  const next = views.map((v) => {
    if (!ofBoard(v, board) || !Object.prototype.hasOwnProperty.call(v.tracks, from)) return v;
    changed = true;
    const tracks: Record<string, ViewTrack> = {};
    for (const [title, entry] of Object.entries(v.tracks)) if (title !== to) tracks[title === from ? to : title] = entry;
    return { ...v, tracks };
  });
  return changed ? next : views;
}
