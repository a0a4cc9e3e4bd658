// Save for Collaboration: who is sending, what they changed, and what the
// copy leaves out. The project itself keeps everything.

import { useId } from "react";
import { Modal } from "../../../kit/Modal";
import type { SaveCollabForm } from "../collabStore";
import {
  SAVE_COLLAB_CANCEL,
  SAVE_COLLAB_INCLUDES,
  SAVE_COLLAB_INCLUDES_HINT,
  SAVE_COLLAB_INTRO,
  SAVE_COLLAB_NAME,
  SAVE_COLLAB_NAME_PLACEHOLDER,
  SAVE_COLLAB_NOTES,
  SAVE_COLLAB_NOTES_PLACEHOLDER,
  SAVE_COLLAB_OPTIONAL,
  SAVE_COLLAB_SAVE,
  SAVE_COLLAB_TITLE,
} from "../model";
import type { StripGroupId } from "../../sharing/model";
import { StripGroupChecklist } from "../../sharing/view";

/** Props of `SaveCollabDialog`. */
export interface SaveCollabDialogProps {
  form: SaveCollabForm;
  onName(name: string): void;
  onNotes(notes: string): void;
  onGroup(id: StripGroupId, keep: boolean): void;
  onCancel(): void;
  onSave(): void;
}

/** The dialog; a click outside it closes it. */
export function SaveCollabDialog({ form, onName, onNotes, onGroup, onCancel, onSave }: SaveCollabDialogProps) {
  const nameId = useId();
  const notesId = useId();
  const canSave = form.name.trim() !== "" && !form.busy;
  return (
    <Modal title={SAVE_COLLAB_TITLE} onDismiss={onCancel} width={680} className="qm-collab-save">
      <p>{SAVE_COLLAB_INTRO}</p>
      <form
        onSubmit={(e) => {
          e.preventDefault();
          if (canSave) onSave();
        }}
      >
        <label className="qm-collab-field-label" htmlFor={nameId}>
          {SAVE_COLLAB_NAME}
        </label>
        <input
          id={nameId}
          className="qm-collab-input qm-collab-name"
          value={form.name}
          placeholder={SAVE_COLLAB_NAME_PLACEHOLDER}
          maxLength={200}
          data-autofocus
          onChange={(e) => onName(e.target.value)}
        />
        <label className="qm-collab-field-label" htmlFor={notesId}>
          {SAVE_COLLAB_NOTES} <span className="qm-collab-optional">{SAVE_COLLAB_OPTIONAL}</span>
        </label>
        <textarea
          id={notesId}
          className="qm-collab-input qm-collab-notes"
          rows={3}
          value={form.notes}
          placeholder={SAVE_COLLAB_NOTES_PLACEHOLDER}
          onChange={(e) => onNotes(e.target.value)}
        />
        <h3 className="qm-collab-includes">{SAVE_COLLAB_INCLUDES}</h3>
        <p className="qm-collab-includes-hint">{SAVE_COLLAB_INCLUDES_HINT}</p>
        <StripGroupChecklist kept={form.ticks} onChange={onGroup} label={SAVE_COLLAB_INCLUDES} />
        <div className="qm-modal-actions">
          <button type="button" className="qm-button" onClick={onCancel} disabled={form.busy}>
            {SAVE_COLLAB_CANCEL}
          </button>
          <button type="submit" className="qm-button qm-button-primary" disabled={!canSave}>
            {SAVE_COLLAB_SAVE}
          </button>
        </div>
      </form>
    </Modal>
  );
}
