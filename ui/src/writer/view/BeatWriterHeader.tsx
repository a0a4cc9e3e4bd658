// The top of the Beat Writer: the card's title, Manuscript or Research, the
// page colour and Close; in Focus only the title, the page colour and the
// way out of Focus.

import type { useWritingSurface } from "./useWritingSurface";

/** What the header is given. */
export interface BeatWriterHeaderProps {
  focus: boolean;
  title: string;
  onTitle(text: string): void;
  /** The card's title cannot be changed from here. */
  titleReadOnly: boolean;
  /** Enter in the title goes on to the prose. */
  onTitleDone(): void;
  researchBeat: boolean;
  /** The board's name for a chapter, for the mode buttons' titles. */
  group: string;
  onMode(mode: "writing" | "research"): void;
  /** The card's mode cannot be changed from here. */
  modeLocked: boolean;
  surface: ReturnType<typeof useWritingSurface>;
  onExitFocus(): void;
  onClose(): void;
}

/** The header row of the sheet. */
export function BeatWriterHeader({
  focus,
  title,
  onTitle,
  titleReadOnly,
  onTitleDone,
  researchBeat,
  group,
  onMode,
  modeLocked,
  surface,
  onExitFocus,
  onClose,
}: BeatWriterHeaderProps) {
  return (
    <header className="bw-top">
      {focus ? (
        <>
          <span className="bw-focus-title">
            {title || "Untitled scene"}
            {researchBeat ? <span className="bw-muted"> · Research, not counted in goals</span> : null}
          </span>
          <span className="bw-grow" />
          <button type="button" className="bw-button" title={surface.title} onClick={surface.next}>
            <span className={`bw-swatch bw-swatch-${surface.shown}`} />
          </button>
          <button type="button" className="bw-button" title="Exit focus mode and bring back the toolbar" onClick={onExitFocus}>
            Exit focus
          </button>
        </>
      ) : (
        <>
          <input
            className="bw-title"
            value={title}
            placeholder="Untitled scene"
            onChange={(e) => onTitle(e.target.value)}
            onKeyDown={(e) => e.key === "Enter" && (e.preventDefault(), onTitleDone())}
            readOnly={titleReadOnly}
          />
          <div className="bw-mode" role="group" aria-label="Manuscript or research">
            <button
              type="button"
              className={`bw-seg ${!researchBeat ? "bw-seg-on" : ""}`}
              title={`Manuscript mode: this beat is included in ${group.toLowerCase()} and document view`}
              onClick={() => onMode("writing")}
              disabled={modeLocked}
            >
              Manuscript
            </button>
            <button
              type="button"
              className={`bw-seg ${researchBeat ? "bw-seg-on" : ""}`}
              title={`Research mode: left out of ${group.toLowerCase()} and document view`}
              onClick={() => onMode("research")}
              disabled={modeLocked}
            >
              Research
            </button>
          </div>
          <button type="button" className="bw-button bw-icon" title={surface.title} aria-label="Page colour" onClick={surface.next}>
            <span className={`bw-swatch bw-swatch-${surface.shown}`} />
          </button>
          <button
            type="button"
            className="bw-button bw-close"
            title="Close the Beat Writer (Esc)"
            aria-label="Close the Beat Writer (Esc)"
            onClick={onClose}
          >
            ✕
          </button>
        </>
      )}
    </header>
  );
}
