// Project Info's writing font: the settings' fonts or the project's own,
// the fonts-only form for the project's, and a sample in the fonts chosen.

import { useId, type CSSProperties } from "react";
import { WRITING_FONTS } from "../../../settings";
import { useAppSettings, useTheme } from "../../../settings/hooks";
import { mergeProjectFont, projectFontOf } from "../model";
import { projectWritingFont } from "../projectFonts";
import { useProjectFont } from "./useProjectFont";
import { WritingSettingsForm } from "./WritingSettingsForm";

function fontLabel(value: string): string {
  return WRITING_FONTS.find((f) => f.value === value)?.label ?? value;
}

/** The choice between the settings' fonts and the open project's own, with the form for the project's. */
export function ProjectFontsChoice() {
  const writing = useAppSettings().writing;
  const font = useProjectFont();
  const dark = useTheme().theme === "obsidian";
  const name = useId();
  const shown = mergeProjectFont(writing, font);
  const sample: CSSProperties = { fontFamily: shown.bodyFont, fontSize: `${shown.bodySize}px`, lineHeight: shown.lineHeight };
  return (
    <div className={`qm-wsf-project ${dark ? "qm-wsf-dark" : "qm-wsf-light"}`}>
      <div className="qm-wsf-choice" role="radiogroup" aria-label="Writing font">
        <label>
          <input type="radio" name={name} checked={font === null} onChange={() => projectWritingFont.set(null)} />
          <span>
            <strong>Use the app default</strong>{" "}
            <span className="qm-wsf-hint">
              {fontLabel(writing.bodyFont)}, {writing.bodySize} px, from Settings ▸ Writing
            </span>
          </span>
        </label>
        <label>
          <input type="radio" name={name} checked={font !== null} onChange={() => projectWritingFont.set(projectFontOf(writing))} />
          <span>
            <strong>This project's own</strong>{" "}
            <span className="qm-wsf-hint">{font ? `${fontLabel(font.bodyFont)}, ${font.bodySize} px` : "Starts from the default"}</span>
          </span>
        </label>
      </div>
      {font ? (
        <WritingSettingsForm
          settings={shown}
          onChange={(next) => projectWritingFont.set(projectFontOf(next))}
          tone={dark ? "dark" : "light"}
          fontsOnly
        />
      ) : null}
      <div className="qm-wsf-sample" style={sample}>
        <h4 style={{ fontFamily: shown.h1Font, fontSize: `${shown.h1Size}px` }}>Chapter One</h4>
        <p>The quick brown fox jumps over the lazy dog, and the words you write look like this.</p>
      </div>
    </div>
  );
}
