// "New Connection": the characters and motivations being joined, and the
// four kinds of connection to choose from.

import { Modal } from "../../../kit/Modal";
import { LINK_TYPES, type LinkEntry, type LinkTypeId } from "../../matrixmodel";

export interface NewConnectionDialogProps {
  cells: readonly LinkEntry[];
  onChoose(type: LinkTypeId): void;
  onCancel(): void;
}

/** The chooser of a new connection's kind. */
export function NewConnectionDialog({ cells, onChoose, onCancel }: NewConnectionDialogProps) {
  const chars = [...new Set(cells.map((c) => c.char))];
  const n = cells.length;
  return (
    <Modal
      title="New Connection"
      subtitle={`${chars.join(" × ")} · ${n} ${n === 1 ? "motivation" : "motivations"}`}
      onDismiss={onCancel}
      width={460}
      className="qm-cmm-new"
    >
      <p className="qm-cmm-new-q">What is the dramatic tension between these motivations?</p>
      <div className="qm-cmm-new-types">
        {LINK_TYPES.map((t) => (
          <button key={t.id} type="button" className="qm-cmm-new-type" style={{ borderColor: t.color }} onClick={() => onChoose(t.id)}>
            <span className="qm-cmm-new-label" style={{ background: t.fill, color: t.ink }}>
              {t.label}
            </span>
            <span className="qm-cmm-new-desc">{t.desc}</span>
          </button>
        ))}
      </div>
      <div className="qm-cmm-new-foot">
        <button type="button" className="qm-button" onClick={onCancel}>
          Cancel
        </button>
      </div>
    </Modal>
  );
}
