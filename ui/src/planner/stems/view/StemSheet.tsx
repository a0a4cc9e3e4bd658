// The stem sheet: a 3:4 card in the stem's theme on which its line is set as
// large as it fits, editable in place when the caller lets it be.

import { useMemo, useRef } from "react";
import { typeface, typefaceStyle } from "../../../settings";
import { blueprintBackground, gridSteps, stemTheme } from "../model";
import { fitToBox, useBoxSize, useFontsLoaded } from "./useFitSize";

export interface StemSheetProps {
  text: string;
  color: string | null;
  font: string;
  done?: boolean;
  /** Makes the line editable; called with each change. */
  onEdit?(text: string): void;
  placeholder?: string;
}

export function StemSheet({ text, color, font, done, onEdit, placeholder = "Write the line…" }: StemSheetProps) {
  const sheet = useRef<HTMLDivElement>(null);
  const box = useRef<HTMLDivElement>(null);
  const outer = useBoxSize(sheet);
  const inner = useBoxSize(box);
  const loaded = useFontsLoaded();
  const theme = stemTheme(color);
  const face = typeface(font);
  const size = useMemo(() => {
    void loaded;
    const w = outer.width;
    return fitToBox(text || placeholder, font, inner, { min: Math.max(10, 0.042 * w), max: Math.max(10, 0.17 * w) }, face.line).size;
  }, [text, placeholder, font, inner, outer.width, face.line, loaded]);
  const grid = theme.id === "blueprint" ? blueprintBackground(gridSteps(outer.width || 435).minor) : {};
  const style = { ...typefaceStyle(font), fontSize: `${size}px`, lineHeight: face.line, color: theme.ink };
  return (
    <div ref={sheet} className={`qm-stemsheet${done ? " is-done" : ""}`} style={{ background: theme.paper, ...grid }} data-theme={theme.id}>
      {theme.strip ? <span className="qm-stemsheet-strip" style={{ background: theme.strip }} /> : null}
      <div ref={box} className="qm-stemsheet-box">
        {onEdit ? (
          <textarea
            className="qm-stemsheet-text"
            spellCheck
            aria-label="The line"
            placeholder={placeholder}
            value={text}
            style={style}
            onChange={(e) => onEdit(e.target.value)}
          />
        ) : (
          <div className="qm-stemsheet-text" style={style}>
            {text}
          </div>
        )}
      </div>
    </div>
  );
}
