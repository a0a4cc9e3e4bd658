// The quick-add dialog over the page: a name (or a question) for a new entry
// of the kind the menu asked for. Enter or "Add" adds it and opens the panel
// where it lives, when that panel is there; Escape, "Cancel" or a press on
// the backdrop closes it. A text of spaces adds nothing and keeps it open.

import { useEffect, useState, type KeyboardEvent } from "react";
import { Modal } from "../../../kit/Modal";
import type { PanelId } from "../../toolbar";
import { onQuickAddRequest } from "..";
import { QUICK_ADD_KINDS, type QuickAddKind } from "../model";
import "./quickadd.css";

/** Props of `QuickAddDialog`. */
export interface QuickAddDialogProps {
  /** Adds the entry; the panel that shows it, or null when nothing was added. */
  add(kind: QuickAddKind, text: string): PanelId | null;
  /** True when the page has the panel (its owner is in this version). */
  hasPanel(id: PanelId): boolean;
  /** Opens a panel of the page (it joins the open panel list). */
  openPanel(id: PanelId): void;
}

/** The quick-add dialog: drawn while a kind is asked for. */
export function QuickAddDialog({ add: addEntry, hasPanel, openPanel }: QuickAddDialogProps) {
  const [kind, setKind] = useState<QuickAddKind | null>(null);
  const [text, setText] = useState("");
  // Every request opens its kind with an empty field, also over an open dialog.
  const [opened, setOpened] = useState(0);
  useEffect(
    () =>
      onQuickAddRequest((k) => {
        setKind(k);
        setText("");
        setOpened((n) => n + 1);
      }),
    [],
  );

  if (kind === null) return null;
  const info = QUICK_ADD_KINDS[kind];
  const close = () => {
    setKind(null);
    setText("");
  };
  const add = () => {
    const panel = addEntry(kind, text);
    if (panel === null) return;
    close();
    // A panel whose owner is not in this version stays shut.
    if (hasPanel(panel)) openPanel(panel);
  };
  const onKeyDown = (e: KeyboardEvent<HTMLInputElement>) => {
    if (e.key === "Enter") {
      e.preventDefault();
      add();
    }
  };

  return (
    <Modal key={opened} title={info.title} onDismiss={close} width={340} className="qm-quickadd">
      <input
        className="qm-quickadd-field"
        type="text"
        value={text}
        placeholder={info.placeholder}
        aria-label={info.placeholder}
        autoComplete="off"
        spellCheck={kind === "sq"}
        data-autofocus
        onChange={(e) => setText(e.target.value)}
        onKeyDown={onKeyDown}
      />
      <div className="qm-modal-actions">
        <button type="button" className="qm-button" onClick={close}>
          Cancel
        </button>
        <button type="button" className="qm-button qm-button-primary" onClick={add}>
          Add
        </button>
      </div>
    </Modal>
  );
}
