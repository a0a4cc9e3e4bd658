// The Motivation Matrix's Dialogue view drawn by the Dialogue report: the
// same cells, sections and actions as in the Reports window, read from the
// board the Matrix shows.

import { useMemo, type ReactNode } from "react";
import { MatrixDialogueSlot, type MatrixDialogueProps } from "../../characters/matrix/view";
import { DialogueReport } from "../../clinic/reports/dialogue/view";
import { NO_ARCS, reportData } from "../../clinic/reports/window/model";
import "./matrixDialogue.css";

const noReport = () => {};

export function MatrixDialogueReport({ board, cast, bios, colours, actions, onScene, memory, remember }: MatrixDialogueProps) {
  const data = useMemo(
    () => ({ ...reportData({ board, arcs: NO_ARCS, characters: cast, bios, charColors: colours }), castActions: actions }),
    [board, cast, bios, colours, actions],
  );
  return (
    <div className="qm-rp-tokens qm-cmm-dialogue-report">
      <DialogueReport data={data} onScene={onScene} onOpenReport={noReport} memory={memory} remember={remember} />
    </div>
  );
}

/** Gives the Matrix window its Dialogue view on every page. */
export function MatrixDialogueProvider({ children }: { children: ReactNode }) {
  return <MatrixDialogueSlot.Provider value={MatrixDialogueReport}>{children}</MatrixDialogueSlot.Provider>;
}
