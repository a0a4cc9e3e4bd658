// The formatting buttons of Edit mode, Typewriter and the tools of other
// owners shown while editing. The buttons keep the editor's selection.

import type { ReactNode } from "react";

/** The formats the bar applies. */
export type FormatCommand = "bold" | "italic" | "underline" | "h2" | "p";

/** What the format bar is given. */
export interface FormatBarProps {
  onFormat(cmd: FormatCommand): void;
  typewriter: boolean;
  onTypewriter(): void;
  editTools?: ReactNode;
}

/** Bold, Italic, Underline, H2 and ¶, then the writing modes. */
export function FormatBar({ onFormat, typewriter, onTypewriter, editTools }: FormatBarProps) {
  return (
    <div className="qm-ms-format" role="group" aria-label="Format">
      <span>Format:</span>
      <button type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => onFormat("bold")} aria-label="Bold">
        <b>B</b>
      </button>
      <button type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => onFormat("italic")} aria-label="Italic">
        <i>I</i>
      </button>
      <button type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => onFormat("underline")} aria-label="Underline">
        <u>U</u>
      </button>
      <button type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => onFormat("h2")}>
        H2
      </button>
      <button type="button" onMouseDown={(e) => e.preventDefault()} onClick={() => onFormat("p")}>
        ¶
      </button>
      <span>Writing mode:</span>
      <button
        type="button"
        aria-pressed={typewriter}
        title="Typewriter mode keeps the active beat centred as you write"
        onClick={onTypewriter}
      >
        Typewriter
      </button>
      {editTools}
    </div>
  );
}
