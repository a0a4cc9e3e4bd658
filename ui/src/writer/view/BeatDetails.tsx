// The Details row of the Beat Writer: the card's synopsis, folded away
// until asked for; its placeholder is the start of the prose.

import { noteHtmlToText } from "../model/noteWordCount";

/** What the details row is given. */
export interface BeatDetailsProps {
  open: boolean;
  onToggle(): void;
  synopsis: string;
  onSynopsis(text: string): void;
  /** The synopsis cannot be changed from here. */
  readOnly: boolean;
  /** The card's text at opening, for the placeholder. */
  openingText: string;
}

/** Details / Less and, while open, the synopsis field. */
export function BeatDetails({ open, onToggle, synopsis, onSynopsis, readOnly, openingText }: BeatDetailsProps) {
  const synopsisPlaceholder = (() => {
    const text = noteHtmlToText(openingText).replace(/\s+/g, " ").trim();
    return text !== "" ? text.slice(0, 100) : "Brief synopsis of this beat…";
  })();
  return (
    <div className="bw-details">
      <button type="button" className="bw-details-toggle" onClick={onToggle}>
        {open ? "Less" : "Details"}
      </button>
      {open ? (
        <textarea
          className="bw-synopsis"
          rows={1}
          value={synopsis}
          placeholder={synopsisPlaceholder}
          readOnly={readOnly}
          onChange={(e) => onSynopsis(e.target.value)}
        />
      ) : null}
    </div>
  );
}
