// The toolbar's board button and the Add menu's Board ask the page's Boards
// popover to open through here, and a track header's style choice reaches
// the change-of-style question; the page listens while a project shows.

import type { WritingStyle } from "../../../writer/model";

/** How the popover opens: on its list, or straight on the New Board kind chooser. */
export type BoardsRequest = { chooser: boolean };

type Listener = (request: BoardsRequest) => void;

const listeners = new Set<Listener>();

/** Calls `fn` with every request; returns the unsubscribe function. */
export function onBoardsRequest(fn: Listener): () => void {
  listeners.add(fn);
  return () => void listeners.delete(fn);
}

/** Asks for the Boards popover; true when a popover heard it. */
export function requestBoards(request: BoardsRequest = { chooser: false }): boolean {
  for (const fn of [...listeners]) fn(request);
  return listeners.size > 0;
}

/** A track header's choice of a writing style (null: follow the board's). */
export interface TrackStyleRequest {
  track: number;
  style: WritingStyle | null;
}

const trackListeners = new Set<(request: TrackStyleRequest) => void>();

/** Calls `fn` with every track-style choice; returns the unsubscribe function. */
export function onTrackStyleRequest(fn: (request: TrackStyleRequest) => void): () => void {
  trackListeners.add(fn);
  return () => void trackListeners.delete(fn);
}

/** Hands a track's style choice to the page's question; false when no page listens (the caller applies it). */
export function requestTrackStyle(request: TrackStyleRequest): boolean {
  for (const fn of [...trackListeners]) fn(request);
  return trackListeners.size > 0;
}
