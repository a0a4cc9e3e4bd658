// A list of techniques in the view chosen: grid tiles with the heart, list
// rows, or quick-scan entries.

import { QuickScanEntry, TechniqueRow, TechniqueTile } from "../../library/view";
import type { TechniqueRecord } from "../../library/model";
import type { ListView } from "./ViewSwitch";

/** Props of `TechniqueList`. */
export interface TechniqueListProps {
  techniques: readonly TechniqueRecord[];
  view: ListView;
  /** Opens the technique at that place of the list. */
  onOpen(index: number): void;
}

/** The techniques as tiles, rows or quick-scan entries. */
export function TechniqueList({ techniques, view, onOpen }: TechniqueListProps) {
  if (view === "list") {
    return (
      <div className="qm-tlist-rows">
        {techniques.map((t, i) => (
          <TechniqueRow key={t.id} technique={t} showFavourite onOpen={() => onOpen(i)} />
        ))}
      </div>
    );
  }
  if (view === "scan") {
    return (
      <div className="qm-tlist-scan">
        {techniques.map((t, i) => (
          <QuickScanEntry key={t.id} technique={t} onOpen={() => onOpen(i)} />
        ))}
      </div>
    );
  }
  return (
    <div className="qm-lib-tile-grid">
      {techniques.map((t, i) => (
        <TechniqueTile key={t.id} technique={t} showFavourite onOpen={() => onOpen(i)} />
      ))}
    </div>
  );
}
