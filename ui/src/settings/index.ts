// The writer's settings (record, store and hook), the typefaces and writing
// fonts they choose from, the theme and the application zoom, and the main
// window's minimum width.

export {
  SETTINGS_KEY,
  SETTINGS_FILE,
  SETTINGS_GROUPS,
  SPELL_LANGS,
  WRITING_SURFACES,
  SMOOTH_SCROLLS,
  GAP_TRIGGERS,
  LINE_QUOTES,
  LINE_ELLIPSES,
  LINE_DASHES,
  BOOK_TRIMS,
  PAGE_VIEWS,
  PAPERS,
  BOOK_PTS,
  BOOK_LEADINGS,
  CHAPTER_STARTS,
  SCRIPT_PAPERS,
  AUTOSAVE_INTERVALS,
  BACKUP_SPACINGS,
  DAILY_BACKUP_DAYS,
  WRITING_DEFAULTS,
  defaultSettings,
  type AppSettings,
  type SettingsGroup,
  type GeneralSettings,
  type AppearanceSettings,
  type WritingSettings,
  type DocViewSettings,
  type AutosaveSettings,
  type PublishingSettings,
  type SharingSettings,
  type TypeUse,
  type ServiceSettings,
  type MapServiceSettings,
} from "./model/defaultSettings";
export { normaliseSettings, normaliseService } from "./model/normaliseSettings";
export { WRITING_FONTS, WRITING_FONT_GROUPS, type WritingFont, type WritingFontGroup } from "./model/writingFonts";
export {
  TYPEFACES,
  TYPEFACE_GROUPS,
  TYPEFACE_IDS,
  DEFAULT_STEM_FONT,
  NEW_STEM_LOOK,
  isTypefaceId,
  stemFontOf,
  typeface,
  typefaceStyle,
  type Typeface,
  type TypefaceGroup,
  type TypefaceStyle,
} from "./model/typeface";
export {
  STEM_PRESET_SLOTS,
  normaliseStemPresets,
  mergeStemPresets,
  type StemPreset,
  type StemPresetSlot,
} from "./model/normaliseStemPresets";
export { xHeightShare } from "./xHeightShare";
export {
  THEME_MODES,
  DARK_THEME_CLASS,
  isThemeMode,
  effectiveTheme,
  nextThemeMode,
  themeMenuId,
  type ThemeMode,
  type EffectiveTheme,
  type ThemeMenuId,
} from "./model/themeMode";
export { ZOOM_STEPS, DEFAULT_ZOOM, zoomStep, type ZoomStep } from "./model/zoomStep";
export { SIDE_PANELS, openSidePanel, minWindowWidth, type SidePanel } from "./model/minWindowWidth";
export { getSettings, updateSettings, resetSettings, subscribeSettings, initSettingsFromDisk } from "./settingsStore";
export { startZoomSync, applyZoomChoice, sendAppZoom } from "./zoomSync";
export { stemPresetsOwner, stemPresetsFeature } from "./stemPresetsOwner";
