// What every state of the map's side panel is given.

import type { PanelContext } from "../../../planner/toolbar";
import type { MapBoards } from "../model";
import type { CharMapState } from "./useCharMap";

export interface MapPanelProps {
  m: CharMapState;
  context: PanelContext;
  boards: MapBoards;
  selection: readonly string[];
  setSelection(names: string[]): void;
  selectRel(id: string | null): void;
  /** Opens the "+ Link" form with these characters chosen. */
  startLink(chars: readonly string[]): void;
}
