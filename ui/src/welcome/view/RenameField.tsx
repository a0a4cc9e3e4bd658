// The name field that renames a recent project in place: Enter renames, Esc
// keeps the old name, leaving the field renames unless an error shows or a
// rename runs.

import { useEffect, useRef, useState, type KeyboardEvent } from "react";
import { RENAME_FIELD_LABEL, RENAME_HINT, renameInput, renameStep } from "../model";

/** Props of `RenameField`. */
export interface RenameFieldProps {
  /** The name the file has now, without ".qlmr". */
  current: string;
  /** Renames; resolves with null on success, else the message to show. */
  rename(name: string): Promise<string | null>;
  /** Closes the field (after a rename, or without one). */
  onClose(): void;
}

/** The rename field of a recent tile. */
export function RenameField({ current, rename, onClose }: RenameFieldProps) {
  const [text, setText] = useState(current);
  const [error, setError] = useState<string | null>(null);
  const [busy, setBusy] = useState(false);
  const input = useRef<HTMLInputElement>(null);
  const live = useRef(true);
  // Disabling the field blurs it in the middle of a render, so the running rename is read from a ref.
  const running = useRef(false);

  useEffect(() => {
    input.current?.focus();
    input.current?.select();
    return () => {
      live.current = false;
    };
  }, []);

  const commit = async () => {
    if (running.current) return;
    const step = renameStep(text, current);
    if (step.kind === "close") {
      onClose();
      return;
    }
    running.current = true;
    setBusy(true);
    let message: string | null;
    try {
      message = await rename(step.name);
    } catch {
      message = "The file couldn't be renamed.";
    }
    running.current = false;
    if (!live.current) return;
    setBusy(false);
    if (message === null) onClose();
    else {
      setError(message);
      // The field was disabled while the rename ran; the writer corrects the name where it stands.
      requestAnimationFrame(() => input.current?.focus());
    }
  };

  const onKeyDown = (e: KeyboardEvent<HTMLInputElement>) => {
    // The tile under the field opens its project on Enter; the field's keys stay its own.
    e.stopPropagation();
    if (e.key === "Enter") {
      e.preventDefault();
      void commit();
    } else if (e.key === "Escape") {
      e.preventDefault();
      onClose();
    }
  };

  return (
    <div className="qm-welcome-rename" onClick={(e) => e.stopPropagation()}>
      <input
        ref={input}
        className="qm-welcome-rename-input"
        aria-label={RENAME_FIELD_LABEL}
        value={text}
        disabled={busy}
        spellCheck={false}
        onChange={(e) => {
          setText(renameInput(e.target.value));
          setError(null);
        }}
        onKeyDown={onKeyDown}
        onBlur={() => {
          if (error === null && !running.current) void commit();
        }}
      />
      {error === null ? (
        <div className="qm-welcome-rename-hint">{RENAME_HINT}</div>
      ) : (
        <div className="qm-welcome-rename-error" role="alert">
          {error}
        </div>
      )}
    </div>
  );
}
