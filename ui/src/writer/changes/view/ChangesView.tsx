// Changes in the Beat Writer: what was added and removed since the card was
// opened, in place of the editor, with the way back to either text.

import { useMemo } from "react";
import { noteChanges } from "../model";
import "./changes.css";

export const CHANGES_TOOL_TITLE = "Track Changes: see everything you've added or removed since opening this note";

export interface ChangesViewProps {
  /** The note as it was when the card was opened. */
  opening: string;
  /** The editor's note as it stands. */
  current: string;
  onClose(): void;
  onRevert(): void;
}

export function ChangesView({ opening, current, onClose, onRevert }: ChangesViewProps) {
  const changes = useMemo(() => noteChanges(opening, current), [opening, current]);
  return (
    <section className="bw-changes" aria-label="Changes">
      <header className="bw-changes-head">
        <h3>Changes this session</h3>
        <span>vs. note when you opened it</span>
      </header>
      {changes.kind === "empty" ? (
        <p className="bw-changes-note">Nothing to compare. This note is empty.</p>
      ) : changes.kind === "unchanged" ? (
        <p className="bw-changes-note">
          No changes yet. Start writing, then click <strong>Track Changes</strong> again to see your edits highlighted.
        </p>
      ) : (
        // Built from the two texts escaped, with only the difference's own marks around them.
        <div className="bw-changes-body" dangerouslySetInnerHTML={{ __html: changes.html }} />
      )}
      <footer className="bw-changes-actions">
        <button type="button" className="bw-tool" title="Hide changes and return to editing" onClick={onClose}>
          Continue editing
        </button>
        <button
          type="button"
          className="bw-tool"
          title="Discard all changes and restore the note to how it was when you opened it"
          disabled={changes.kind !== "changed"}
          onClick={onRevert}
        >
          Revert to original
        </button>
        <button type="button" className="bw-tool bw-tool-on" title="Keep your changes and close this view" onClick={onClose}>
          Keep changes
        </button>
      </footer>
    </section>
  );
}
