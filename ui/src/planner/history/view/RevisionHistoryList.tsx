// The small panel listing the active board's kept revisions, newest first,
// each restorable.

import { useEffect, useRef } from "react";
import { revisionAge, type RevisionSnapshot } from "../model/revisions";
import "./history.css";

/** Props of the Revision History list. */
export interface RevisionHistoryListProps {
  /** The board's revisions, oldest first. */
  entries: readonly RevisionSnapshot[];
  onRestore: (snapshot: RevisionSnapshot) => void;
  onClose: () => void;
  /** The clock the ages are read against (default now). */
  now?: number;
}

/** The Revision History panel; a press outside it or Escape closes it. */
export function RevisionHistoryList({ entries, onRestore, onClose, now }: RevisionHistoryListProps) {
  const panel = useRef<HTMLDivElement>(null);
  const close = useRef(onClose);
  close.current = onClose;
  useEffect(() => {
    const onDown = (e: MouseEvent) => {
      if (panel.current && !panel.current.contains(e.target as Node)) close.current();
    };
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") close.current();
    };
    document.addEventListener("mousedown", onDown);
    document.addEventListener("keydown", onKey);
    return () => {
      document.removeEventListener("mousedown", onDown);
      document.removeEventListener("keydown", onKey);
    };
  }, []);
  const at = now ?? Date.now();
  const newestFirst = [...entries].reverse();
  return (
    <div className="qm-history" ref={panel} role="dialog" aria-label="Revision History">
      <div className="qm-history-head">
        <span className="qm-history-title">Revision History</span>
        <button type="button" className="qm-history-close" aria-label="Close" onClick={onClose}>
          ✕
        </button>
      </div>
      {newestFirst.length === 0 ? (
        <p className="qm-history-empty">No history yet. Your edits are saved automatically.</p>
      ) : (
        <ul className="qm-history-list">
          {newestFirst.map((e) => (
            <li key={`${e.ts}-${e.label}`} className="qm-history-row">
              <span className="qm-history-label">{e.label}</span>
              <span className="qm-history-age">{revisionAge(e.ts, at)}</span>
              <button type="button" className="qm-history-restore" onClick={() => onRestore(e)}>
                Restore
              </button>
            </li>
          ))}
        </ul>
      )}
    </div>
  );
}
