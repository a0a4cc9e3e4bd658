// The writing settings as the form edits them: the ranges of its controls,
// what "Reset to defaults" keeps, and where a changed record goes when the
// open project keeps fonts of its own (the seven type keys to the project,
// the rest to the settings).

import { WRITING_DEFAULTS, type WritingSettings } from "../../../settings";

/** The seven keys a project may keep as its own fonts. */
export const PROJECT_FONT_KEYS = ["bodyFont", "bodySize", "h1Font", "h1Size", "h2Font", "h2Size", "lineHeight"] as const;

export type ProjectFontKey = (typeof PROJECT_FONT_KEYS)[number];

/** A project's own fonts: the seven type keys of the writing settings. */
export type ProjectFont = Pick<WritingSettings, ProjectFontKey>;

/** A control's range and step. */
export interface FormRange {
  readonly min: number;
  readonly max: number;
  readonly step: number;
}

/** The ranges of the form's number fields and sliders. */
export const FORM_RANGES = {
  bodySize: { min: 12, max: 20, step: 1 },
  h1Size: { min: 16, max: 36, step: 1 },
  h2Size: { min: 14, max: 28, step: 1 },
  lineHeight: { min: 1.3, max: 2.2, step: 0.05 },
  editorZoom: { min: 75, max: 150, step: 5 },
  sensoryThreshold: { min: 50, max: 500, step: 25 },
} as const satisfies Record<string, FormRange>;

/** What "Reset to defaults" leaves as it is: the header's state and Line Editing's own choices. */
export const KEPT_ON_RESET = [
  "headerExpanded",
  "lineEdit",
  "lineChecksOff",
  "lineIgnore",
  "lineQuotes",
  "lineEllipsis",
  "lineDash",
] as const;

/** The writing defaults with the kept keys taken from `current`. */
export function writingDefaultsKeeping(current: WritingSettings): WritingSettings {
  const next: WritingSettings = { ...WRITING_DEFAULTS, lineChecksOff: [], lineIgnore: [] };
  const kept = next as unknown as Record<string, unknown>;
  for (const key of KEPT_ON_RESET) kept[key] = current[key];
  return next;
}

/** The seven type keys of a writing record. */
export function projectFontOf(writing: ProjectFont): ProjectFont {
  const out = {} as Record<ProjectFontKey, unknown>;
  for (const key of PROJECT_FONT_KEYS) out[key] = writing[key];
  return out as ProjectFont;
}

/** The writing settings as an editor shows them: the project's fonts, when it has them, over the settings. */
export function mergeProjectFont(writing: WritingSettings, font: ProjectFont | null): WritingSettings {
  return font ? { ...writing, ...projectFontOf(font) } : writing;
}

/** Where a changed record goes: the settings' writing group, and the project's fonts (null when the project has none). */
export interface RoutedWriting {
  writing: WritingSettings;
  font: ProjectFont | null;
}

/**
 * Splits a record the form changed (drawn from `mergeProjectFont(settings, font)`):
 * without project fonts it all goes to the settings; with them the seven
 * type keys go to the project and the settings keep their own.
 */
export function routeWritingChange(settings: WritingSettings, changed: WritingSettings, font: ProjectFont | null): RoutedWriting {
  if (!font) return { writing: changed, font: null };
  return { writing: { ...changed, ...projectFontOf(settings) }, font: projectFontOf(changed) };
}

/** A line height as the form keeps it: on its 0.05 steps, inside its range. */
export function formLineHeight(value: number): number {
  const { min, max } = FORM_RANGES.lineHeight;
  const stepped = Math.round(value * 20) / 20;
  return Math.min(max, Math.max(min, Math.round(stepped * 100) / 100));
}
