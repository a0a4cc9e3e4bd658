// The two banners of the open project: a file from before namespaces was
// brought up to date, and autosave is paused after an outside change.

import { OK_LABEL, PAUSED_RESUME, PAUSED_TEXT, PAUSED_TITLE, PROJECT_UPDATED_TEXT, PROJECT_UPDATED_TITLE } from "../model/sessionTexts";

/** "Project updated." with its OK button. */
export function ProjectUpdatedBanner({ onOk }: { onOk: () => void }) {
  return (
    <div className="qm-session-banner" role="status">
      <div className="qm-session-banner-text">
        <strong>{PROJECT_UPDATED_TITLE}</strong> <span>{PROJECT_UPDATED_TEXT}</span>
      </div>
      <button type="button" className="qm-button" onClick={onOk}>
        {OK_LABEL}
      </button>
    </div>
  );
}

/** "Autosave is off for this file." with the button that resumes saving. */
export function AutosavePausedBanner({ onResume }: { onResume: () => void }) {
  return (
    <div className="qm-session-banner qm-session-banner-warn" role="status">
      <div className="qm-session-banner-text">
        <strong>{PAUSED_TITLE}</strong> <span>{PAUSED_TEXT}</span>
      </div>
      <button type="button" className="qm-button" onClick={onResume}>
        {PAUSED_RESUME}
      </button>
    </div>
  );
}
