// The sheet "What this file includes" that Save As shows after the file is
// chosen: a tick per group the project holds, and what saving will do with
// the ticks as they stand.

import { useState } from "react";
import { Modal } from "../../../kit/Modal";
import { SHEET_CANCEL, SHEET_INTRO, SHEET_TITLE, sheetSummary, untickedGroups, type KeptGroups, type StripGroupId } from "../model";
import type { IncludesQuestion } from "../includesSheet";
import { StripGroupChecklist } from "./StripGroupChecklist";

/** Props of `IncludesSheetDialog`. */
export interface IncludesSheetDialogProps {
  question: IncludesQuestion;
  /** The unticked groups, or null for Cancel (and a click outside). */
  onAnswer(unticked: StripGroupId[] | null): void;
}

/** The sheet over the page; its ticks start from the question's. */
export function IncludesSheetDialog({ question, onAnswer }: IncludesSheetDialogProps) {
  const [kept, setKept] = useState<KeptGroups>(question.kept);
  const summary = sheetSummary(question.offered, kept);
  return (
    <Modal title={SHEET_TITLE} subtitle={question.fileName} onDismiss={() => onAnswer(null)} width={520} className="qm-includes-sheet">
      <p>{SHEET_INTRO}</p>
      <StripGroupChecklist
        groups={question.offered}
        kept={kept}
        label={SHEET_TITLE}
        onChange={(id, keep) => setKept((before) => ({ ...before, [id]: keep }))}
      />
      <p className={summary.copy ? "qm-includes-note qm-includes-note-copy" : "qm-includes-note"}>{summary.note}</p>
      <div className="qm-modal-actions qm-includes-actions">
        <span className="qm-includes-count">{summary.count}</span>
        <button type="button" className="qm-button" onClick={() => onAnswer(null)}>
          {SHEET_CANCEL}
        </button>
        <button type="button" className="qm-button qm-button-primary" onClick={() => onAnswer(untickedGroups(question.offered, kept))}>
          {summary.confirm}
        </button>
      </div>
    </Modal>
  );
}
