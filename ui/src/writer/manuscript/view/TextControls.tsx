// The reading size and line spacing fields of the Manuscript header.

import { setFontSize, setSpacing } from "./docViewSettings";

/** What the text controls show. */
export interface TextControlsProps {
  fontSize: number;
  lineSpacing: number;
}

/** Size and Line spacing, written to the settings as they change. */
export function TextControls({ fontSize, lineSpacing }: TextControlsProps) {
  return (
    <span className="qm-ms-text-controls">
      <label>
        Size
        <input type="number" min={12} max={24} step={1} value={fontSize} onChange={(e) => setFontSize(Number(e.target.value))} />
      </label>
      <label>
        Line spacing
        <input type="number" min={1.2} max={3} step={0.2} value={lineSpacing} onChange={(e) => setSpacing(Number(e.target.value))} />
      </label>
    </span>
  );
}
