// The Export button of the Manuscript header and its menu: compiling (when
// the planner offers it), OPML, a Scrivener project and Markdown.

/** What the export menu is given; a compile entry shows only when its handler is. */
export interface ExportMenuProps {
  open: boolean;
  onToggle(): void;
  onClose(): void;
  screenplay: boolean;
  onCompile?(): void;
  onCompileForReview?(): void;
  onScrivener?(): void;
  onExport(kind: "opml" | "md"): void;
}

/** The button and, while open, its menu. */
export function ExportMenu({ open, onToggle, onClose, screenplay, onCompile, onCompileForReview, onScrivener, onExport }: ExportMenuProps) {
  return (
    <span className="qm-ms-popover-host">
      <button type="button" title="Export this manuscript" aria-expanded={open} onClick={onToggle}>
        Export
      </button>
      {open && (
        <span className="qm-ms-popover qm-ms-export" role="menu">
          {onCompile && (
            <button type="button" role="menuitem" onClick={() => (onClose(), onCompile())}>
              <strong>Compile Manuscript…</strong>
              <small>
                {screenplay ? "Final Draft, Fountain, Word or a print-ready PDF" : "Word, EPUB, plain text or a print-ready PDF"}
              </small>
            </button>
          )}
          {onCompileForReview && (
            <button type="button" role="menuitem" onClick={() => (onClose(), onCompileForReview())}>
              <strong>Compile for Review…</strong>
              <small>Word with per-beat anchors, for edits to come back in</small>
            </button>
          )}
          <button type="button" role="menuitem" onClick={() => onExport("opml")}>
            <strong>OPML</strong>
            <small>Outline for Scrivener</small>
          </button>
          {onScrivener && (
            <button type="button" role="menuitem" onClick={() => (onClose(), onScrivener())}>
              <strong>Scrivener Project</strong>
              <small>The whole project as a .scriv for Scrivener</small>
            </button>
          )}
          <button type="button" role="menuitem" onClick={() => onExport("md")}>
            <strong>Markdown</strong>
            <small>This view as a .md file</small>
          </button>
        </span>
      )}
    </span>
  );
}
