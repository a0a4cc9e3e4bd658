// The Beat Writer's Writing Settings: the form over the sheet, in the page's
// colours. With project fonts the type goes to the project and the note says so.

import { useEffect, useRef } from "react";
import { useAppSettings } from "../../../settings/hooks";
import { mergeProjectFont } from "../model";
import { storeWritingChange } from "../writingChange";
import { useProjectFont } from "./useProjectFont";
import { WritingSettingsForm } from "./WritingSettingsForm";

/** What the dialog says when the open project keeps its own fonts. */
export const PROJECT_FONTS_NOTE =
  "This project has its own fonts, so changes here are this project’s. Its default is in File ▸ Project Info.";

/** Props of `WritingSettingsDialog`. */
export interface WritingSettingsDialogProps {
  tone: "light" | "dark";
  onClose(): void;
}

/** The Writing Settings dialog. */
export function WritingSettingsDialog({ tone, onClose }: WritingSettingsDialogProps) {
  const writing = useAppSettings().writing;
  const font = useProjectFont();
  const card = useRef<HTMLDivElement>(null);
  useEffect(() => card.current?.focus(), []);
  return (
    <div
      className="bw-wsd-scrim"
      onMouseDown={(e) => {
        if (e.target === e.currentTarget) onClose();
      }}
    >
      <div
        ref={card}
        className="bw-wsd"
        role="dialog"
        aria-label="Writing Settings"
        tabIndex={-1}
        onKeyDown={(e) => {
          if (e.key !== "Escape") return;
          // The Beat Writer behind closes on Escape too; this one goes first, alone.
          e.preventDefault();
          e.stopPropagation();
          onClose();
        }}
      >
        <div className="bw-wsd-head">
          <h2>Writing Settings</h2>
        </div>
        <div className="bw-wsd-body">
          <WritingSettingsForm
            settings={mergeProjectFont(writing, font)}
            onChange={storeWritingChange}
            tone={tone}
            note={font ? PROJECT_FONTS_NOTE : undefined}
          />
        </div>
        <div className="bw-wsd-foot">
          <button type="button" className="bw-wsd-close" onClick={onClose}>
            Close
          </button>
        </div>
      </div>
    </div>
  );
}
