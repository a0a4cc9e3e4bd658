// The head of a Timeframes or Heatmap grid: an empty corner over the title
// column, the acts over the story columns and the scene labels under them.

import type { ArcAct } from "../model";
import { ArcActBand } from "./ArcActBand";
import { ArcSceneStrip } from "./ArcSceneStrip";

/** Props of the grid's head. */
export interface ArcGridHeadProps {
  acts: readonly ArcAct[];
  pitch: number;
  /** The story columns. */
  story: number;
  /** One label per drawn column. */
  labels: readonly string[];
  /** The "Not placed yet" columns after the story. */
  unplaced?: number;
}

/** The corner, the act band (with "Not placed yet" over the extra columns) and the scene strip. */
export function ArcGridHead({ acts, pitch, story, labels, unplaced = 0 }: ArcGridHeadProps) {
  return (
    <div className="qm-arcr-head">
      <div className="qm-arcr-corner" />
      <div>
        <div className="qm-arcr-acts-row">
          <ArcActBand acts={acts} pitch={pitch} columns={story} />
          {unplaced > 0 && (
            <div className="qm-arcr-unplaced-head" style={{ width: unplaced * pitch }}>
              Not placed yet
            </div>
          )}
        </div>
        <ArcSceneStrip labels={labels} pitch={pitch} />
      </div>
    </div>
  );
}
