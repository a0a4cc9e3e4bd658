// The panel's header: its title, the Character Map, the mention scan, the
// wide view and closing.

import { MentionScanButton } from "../../mentions/view";
import type { PanelContext } from "../../../planner/toolbar";
import { openCharacterMap } from "../engineRequests";

export interface EngineHeaderProps {
  /** The planner page; without it the map and the mention scan, which work on the page, are not offered. */
  context: PanelContext | null;
  onExpand(): void;
  onClose(): void;
}

export function EngineHeader({ context, onExpand, onClose }: EngineHeaderProps) {
  return (
    <header className="qm-engine-header">
      <h2>Character Engine</h2>
      <div className="qm-engine-headtools">
        {context ? (
          <>
            <button
              type="button"
              className="qm-engine-tool"
              title="Open the Character Map"
              aria-label="Open the Character Map"
              onClick={openCharacterMap}
            >
              <svg viewBox="0 0 24 24" width="16" height="16" fill="none" stroke="currentColor" strokeWidth="1.8" aria-hidden="true">
                <circle cx="6" cy="7" r="2.5" />
                <circle cx="18" cy="6" r="2.5" />
                <circle cx="12" cy="18" r="2.5" />
                <path d="M8.2 8.3l2.6 7.4M15.9 7.5l-2.8 8.3M8.5 6.8h7" />
              </svg>
            </button>
            <MentionScanButton context={context} />
          </>
        ) : null}
        <button
          type="button"
          className="qm-engine-tool"
          title="Expand character view"
          aria-label="Expand character view"
          onClick={onExpand}
        >
          <svg viewBox="0 0 24 24" width="16" height="16" fill="none" stroke="currentColor" strokeWidth="1.8" aria-hidden="true">
            <path d="M14 4h6v6M10 20H4v-6M20 4l-7 7M4 20l7-7" />
          </svg>
        </button>
        <button
          type="button"
          className="qm-engine-tool"
          title="Close Character Engine"
          aria-label="Close Character Engine"
          onClick={onClose}
        >
          ✕
        </button>
      </div>
    </header>
  );
}
