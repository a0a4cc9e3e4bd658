// The save status at the bottom left of the planner.

/** The line, with an amber warning sign when the last save failed. */
export function SaveStatusLine({ line }: { line: { text: string; warn: boolean } | null }) {
  if (!line) return null;
  return (
    <div className={line.warn ? "qm-save-status qm-save-status-warn" : "qm-save-status"} role="status" aria-live="polite">
      {line.warn ? (
        <svg className="qm-save-status-sign" viewBox="0 0 16 16" aria-hidden="true">
          <path d="M8 1.5 15 14H1z" fill="currentColor" />
          <path d="M8 6v4M8 11.6v.9" stroke="#fff" strokeWidth="1.5" strokeLinecap="round" />
        </svg>
      ) : null}
      <span>{line.text}</span>
    </div>
  );
}
