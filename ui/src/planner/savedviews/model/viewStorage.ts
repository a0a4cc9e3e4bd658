// How the views of a project are kept: as {views, defaultViewId} in the
// namespace's browser-storage key and its side file, and as the project
// file's `savedViews` and `defaultViewId`. Older files kept views on each
// board; those are lifted into the project's list when nothing else has any.

import type { Board } from "../../model";
import { liftBoardViews } from "../../../project/session";
import { isPlainObject } from "../../../kit/json";
import { normaliseSavedViews, type SavedView } from "./savedView";

/** The views and the default id as every store of them holds them. */
export interface StoredViews {
  views: SavedView[];
  defaultViewId: string | null;
}

/** A list with its default, the default dropped when no view has that id. */
function withDefault(views: SavedView[], defaultViewId: unknown): StoredViews {
  const id = typeof defaultViewId === "string" && views.some((v) => v.id === defaultViewId) ? defaultViewId : null;
  return { views, defaultViewId: id };
}

/** A stored {views, defaultViewId} record, or null when it holds no view. */
export function readStoredViews(raw: unknown): StoredViews | null {
  if (!isPlainObject(raw)) return null;
  const views = normaliseSavedViews(raw.views);
  return views.length > 0 ? withDefault(views, raw.defaultViewId) : null;
}

/** What opening a project finds, in the order it is trusted. */
export interface ViewSources {
  /** The project file's `savedViews` and `defaultViewId`. */
  fileViews: unknown;
  fileDefault: unknown;
  /** The file's boards, which older files kept their views on. */
  boards: readonly Board[];
  /** The namespace's browser-storage record and side file, as read (undefined when absent). */
  browser?: unknown;
  sideFile?: unknown;
}

/**
 * The views a project opens with: the file's own list, else the board
 * records' (older files), else the namespace's browser copy, else its side
 * file; none at all gives an empty list.
 */
export function chooseViews(src: ViewSources): StoredViews {
  const lifted = liftBoardViews(src.fileViews, src.fileDefault, src.boards);
  const fromFile = normaliseSavedViews(lifted.savedViews);
  if (fromFile.length > 0) return withDefault(fromFile, lifted.defaultViewId);
  return readStoredViews(src.browser) ?? readStoredViews(src.sideFile) ?? { views: [], defaultViewId: null };
}
