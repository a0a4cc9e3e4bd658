// What a library page shows while its answer comes and when none comes: a
// quiet "Loading…", or a clear message with a way to try again.

import "../../../kit/modal.css";
import "./chrome.css";

/** The page's loading line. */
export function LibraryLoading({ text = "Loading…" }: { text?: string }) {
  return (
    <p className="qm-lib-loading" role="status">
      {text}
    </p>
  );
}

/** Props of `LibraryFailure`. */
export interface LibraryFailureProps {
  /** What could not be loaded ("these psychology cards"). */
  what: string;
  error: string;
  onRetry(): void;
}

/** The page's failure state. */
export function LibraryFailure({ what, error, onRetry }: LibraryFailureProps) {
  return (
    <div className="qm-lib-failure" role="alert">
      <h2>Unable to load {what}.</h2>
      <p>{error}</p>
      <p className="qm-muted">The cards come with the application; if this stays, restarting Quillmere installs them again.</p>
      <button type="button" className="qm-button qm-button-primary" onClick={onRetry}>
        Try again
      </button>
    </div>
  );
}
