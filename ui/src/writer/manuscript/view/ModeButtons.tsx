// The Review, Pages and Edit buttons of the Manuscript header.

import type { Mode } from "./useModeSwitch";

/** What the mode buttons are given. */
export interface ModeButtonsProps {
  mode: Mode;
  /** Pages is offered only when the planner can build the book. */
  hasPages: boolean;
  screenplay: boolean;
  onMode(mode: Mode): void;
}

/** One button per mode, the current one pressed. */
export function ModeButtons({ mode, hasPages, screenplay, onMode }: ModeButtonsProps) {
  const modeTitles: Record<Mode, string> = {
    review: "Review: read the manuscript. Nothing can be changed.",
    pages: screenplay
      ? "Pages: the script on US Letter or A4, broken into pages as Final Draft breaks it. Click a passage to edit it."
      : "Pages: the book laid out at a print size. Click a passage to edit it.",
    edit: "Edit: change the text, tag it, and capture from it.",
  };
  return (
    <div className="qm-ms-modes" role="group" aria-label="Mode">
      {(["review", "pages", "edit"] as const)
        .filter((m) => m !== "pages" || hasPages)
        .map((m) => (
          <button key={m} type="button" aria-pressed={mode === m} title={modeTitles[m]} onClick={() => onMode(m)}>
            {m === "review" ? "Review" : m === "pages" ? "Pages" : "Edit"}
          </button>
        ))}
    </div>
  );
}
