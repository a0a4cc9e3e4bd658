// The review of untagged mentions: every finding ticked to begin with, a
// row per name with its count of cards, and Apply for the ticked ones. The
// backdrop, Escape and × close it without changes.

import { useMemo, useState } from "react";
import { Modal } from "../../kit/Modal";
import {
  CHARACTER_MENTION_OPTIONS,
  findingKey,
  matchCountText,
  mentionsHeadline,
  selectionSummary,
  type MentionFinding,
  type MentionOptions,
} from "../model";
import "./mentionsDialog.css";

export interface MentionsDialogProps<M> {
  findings: readonly MentionFinding<M>[];
  /** The words of the review; the characters' by default. */
  options?: Partial<MentionOptions>;
  /** The ticked findings (never none); the dialog closes after. */
  onApply(selected: MentionFinding<M>[]): void;
  onClose(): void;
}

export function MentionsDialog<M>({ findings, options, onApply, onClose }: MentionsDialogProps<M>) {
  const { title, noun, hint } = { ...CHARACTER_MENTION_OPTIONS, ...options };
  const [selected, setSelected] = useState<ReadonlySet<string>>(() => new Set(findings.map(findingKey)));
  const chosen = useMemo(() => findings.filter((f) => selected.has(findingKey(f))), [findings, selected]);
  const toggle = (key: string) =>
    setSelected((s) => {
      const next = new Set(s);
      if (!next.delete(key)) next.add(key);
      return next;
    });
  const apply = () => {
    if (chosen.length > 0) onApply(chosen);
    onClose();
  };
  return (
    <Modal title={title} subtitle={mentionsHeadline(findings.length, noun)} onDismiss={onClose} closeButton width={480}>
      {findings.length > 0 ? (
        <>
          <p className="qm-mentions-hint">{hint}</p>
          <ul className="qm-mentions-list">
            {findings.map((f) => {
              const key = findingKey(f);
              return (
                <li key={key}>
                  <label className="qm-mentions-row">
                    <input type="checkbox" checked={selected.has(key)} onChange={() => toggle(key)} />
                    <span className="qm-mentions-name">{f.name}</span>
                    <span className="qm-mentions-count">{matchCountText(f.matches.length)}</span>
                  </label>
                </li>
              );
            })}
          </ul>
        </>
      ) : null}
      <div className="qm-modal-actions qm-mentions-footer">
        <span className="qm-mentions-summary">{selectionSummary(findings, selected, noun)}</span>
        <button type="button" className="qm-button" onClick={onClose}>
          Cancel
        </button>
        <button type="button" className="qm-button qm-button-primary" disabled={chosen.length === 0} onClick={apply}>
          Apply
        </button>
      </div>
    </Modal>
  );
}
