// The four tiles at the top of the Welcome screen.

import { IconPaths } from "../../kit/Icon";

/** Shown on the Story Examples tile while no example ships with the application. */
export const STORY_EXAMPLES_NOT_YET = "Story Examples are not available in this version yet.";

const FOLDER = ["M3 6.5A1.5 1.5 0 0 1 4.5 5h4.2l2 2.2h8.8A1.5 1.5 0 0 1 21 8.7v9.8a1.5 1.5 0 0 1-1.5 1.5h-15A1.5 1.5 0 0 1 3 18.5z"];
const BOOK = ["M12 6.5C10 5 7 4.5 3 4.5v14c4 0 7 .5 9 2 2-1.5 5-2 9-2v-14c-4 0-7 .5-9 2z", "M12 6.5v14"];
const SHELF = ["M4 4h4v16H4z", "M10 4h4v16h-4z", "M16.5 4.6l3.8-1 3.2 15.5-3.8 1z"];
const PLUS = ["M12 5v14", "M5 12h14"];
const CHEVRON = ["M6 9l6 6 6-6"];

/** The id of the Story Examples section the tile opens and closes. */
export const EXAMPLES_SECTION_ID = "qm-welcome-examples";

/** Props of `WelcomeTiles`. */
export interface WelcomeTilesProps {
  onNewProject(): void;
  onOpen(): void;
  onGuide(): void;
  /** Opens or closes the Story Examples section; without it the tile stays disabled. */
  onExamples?: () => void;
  /** Whether the Story Examples section is open. */
  examplesOpen?: boolean;
}

/** New Project, Open…, How-to Guide and Story Examples. */
export function WelcomeTiles({ onNewProject, onOpen, onGuide, onExamples, examplesOpen = false }: WelcomeTilesProps) {
  return (
    <div className="qm-welcome-tiles">
      <button type="button" className="qm-welcome-tile qm-welcome-tile-new" onClick={onNewProject}>
        <span className="qm-welcome-tile-badge" aria-hidden="true">
          <IconPaths paths={PLUS} size={18} strokeWidth={2.4} />
        </span>
        <span className="qm-welcome-tile-title">New Project</span>
        <span className="qm-welcome-tile-text">
          Novel, series, screenplay, stage play, non-fiction or game.
          <br />
          Start blank, or from a starter.
        </span>
      </button>
      <button type="button" className="qm-welcome-tile" onClick={onOpen}>
        <span className="qm-welcome-tile-badge" aria-hidden="true">
          <IconPaths paths={FOLDER} size={18} />
        </span>
        <span className="qm-welcome-tile-title">Open…</span>
        <span className="qm-welcome-tile-text">A project from your Mac.</span>
      </button>
      <button type="button" className="qm-welcome-tile" onClick={onGuide}>
        <span className="qm-welcome-tile-badge" aria-hidden="true">
          <IconPaths paths={BOOK} size={18} />
        </span>
        <span className="qm-welcome-tile-title">How-to Guide</span>
        <span className="qm-welcome-tile-text">Learn by doing: a whole workflow, from blank page to finished draft.</span>
      </button>
      {onExamples ? (
        <button
          type="button"
          className={examplesOpen ? "qm-welcome-tile qm-welcome-tile-examples is-open" : "qm-welcome-tile qm-welcome-tile-examples"}
          aria-expanded={examplesOpen}
          aria-controls={EXAMPLES_SECTION_ID}
          onClick={onExamples}
        >
          <span className="qm-welcome-tile-badge" aria-hidden="true">
            <IconPaths paths={SHELF} size={18} />
          </span>
          <span className="qm-welcome-tile-title">
            Story Examples
            <span className="qm-welcome-tile-chevron" aria-hidden="true">
              <IconPaths paths={CHEVRON} size={16} strokeWidth={2.2} />
            </span>
          </span>
          <span className="qm-welcome-tile-text">Finished stories that show what Quillmere can really do.</span>
        </button>
      ) : (
        <button type="button" className="qm-welcome-tile qm-welcome-tile-off" disabled title={STORY_EXAMPLES_NOT_YET}>
          <span className="qm-welcome-tile-badge" aria-hidden="true">
            <IconPaths paths={SHELF} size={18} />
          </span>
          <span className="qm-welcome-tile-title">Story Examples</span>
          <span className="qm-welcome-tile-text">{STORY_EXAMPLES_NOT_YET}</span>
        </button>
      )}
    </div>
  );
}
