// The waveform strip's own state and its steps: the lines shown, heatmap,
// Dialogue and Connections (never both), and the focused track.

import { DEFAULT_VISIBILITY, SENSES, type SeriesId, type Visibility } from "../../../schedule";

/** What the strip shows. */
export interface StripState {
  mode: "goals" | "measured";
  visible: Visibility;
  heatmap: boolean;
  connections: boolean;
  dialogue: boolean;
  /** The key of the focused track, or null for "All Tracks". */
  focus: number | null;
}

export const INITIAL_STRIP: StripState = {
  mode: "goals",
  visible: DEFAULT_VISIBILITY,
  heatmap: false,
  connections: false,
  dialogue: false,
  focus: null,
};

/** One line shown or hidden. */
export function toggleLine(state: StripState, id: SeriesId): StripState {
  return { ...state, visible: { ...state.visible, [id]: !state.visible[id] } };
}

/** All five senses shown or hidden at once. */
export function setAllSenses(state: StripState, on: boolean): StripState {
  const visible = { ...state.visible };
  for (const s of SENSES) visible[s] = on;
  return { ...state, visible };
}

/** Dialogue on or off; turning it on turns Connections off. */
export function toggleDialogue(state: StripState): StripState {
  const dialogue = !state.dialogue;
  return { ...state, dialogue, connections: dialogue ? false : state.connections };
}

/** Connections on or off; turning them on turns Dialogue off. */
export function toggleConnections(state: StripState): StripState {
  const connections = !state.connections;
  return { ...state, connections, dialogue: connections ? false : state.dialogue };
}

/**
 * The next focus when stepping through the titled tracks (their keys in board
 * order): from "All Tracks" back goes to the last and on to the first; both
 * ends wrap around through "All Tracks".
 */
export function stepFocus(keys: readonly number[], focus: number | null, dir: -1 | 1): number | null {
  if (keys.length === 0) return null;
  const at = focus === null ? -1 : keys.indexOf(focus);
  if (at < 0) return dir === 1 ? keys[0] : keys[keys.length - 1];
  const next = at + dir;
  return next < 0 || next >= keys.length ? null : keys[next];
}
