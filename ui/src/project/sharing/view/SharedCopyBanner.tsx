// The banner over a project opened from a shared copy: what its maker left
// out. Dismissing hides it until another such file is opened.

import { SHARED_COPY_DISMISS, SHARED_COPY_TITLE, sharedCopyText } from "../model";
// One look with the open project's other banners.
import "../../session/view/session.css";

/** "Shared copy." with the groups left out and its Dismiss button. */
export function SharedCopyBanner({ removed, onDismiss }: { removed: readonly string[]; onDismiss: () => void }) {
  return (
    <div className="qm-session-banner qm-shared-copy-banner" role="status">
      <div className="qm-session-banner-text">
        <strong>{SHARED_COPY_TITLE}</strong> <span>{sharedCopyText(removed)}</span>
      </div>
      <button type="button" className="qm-button" onClick={onDismiss}>
        {SHARED_COPY_DISMISS}
      </button>
    </div>
  );
}
