import type { PanelContext } from "../../../planner/toolbar";

export interface CharacterMapViewProps {
  context: PanelContext;
  onClose(): void;
}

/** The Character Map as the Motivation Matrix window shows it. */
export function CharacterMapView(_props: CharacterMapViewProps) {
  return <p className="qm-charmap-missing">The Character Map is not available in this version yet.</p>;
}
