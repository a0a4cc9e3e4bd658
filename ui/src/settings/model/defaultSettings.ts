// The writer's settings record: its groups, the lists its choices come from,
// and its defaults. One record per user, never part of a project.

import type { ThemeMode } from "./themeMode";
import { DEFAULT_ZOOM, type ZoomStep } from "./zoomStep";
import { STEM_PRESET_SLOTS, type StemPresetSlot } from "./normaliseStemPresets";
import { DEFAULT_STEM_FONT } from "./typeface";

/** Browser-storage key of the record. */
export const SETTINGS_KEY = "qm-settings-v1";

/** The data-folder file the record is mirrored to; the shell reads the theme and zoom from it before the first paint. */
export const SETTINGS_FILE = "qm-settings-v1.json";

export const SPELL_LANGS = ["en-GB", "en-US"] as const;
export const WRITING_SURFACES = ["light", "paper", "warm", "sepia", "dark"] as const;
export const SMOOTH_SCROLLS = ["off", "gentle", "buttery"] as const;
export const GAP_TRIGGERS = ["xxxx", "tk", "custom"] as const;
export const LINE_QUOTES = ["any", "double", "single"] as const;
export const LINE_ELLIPSES = ["any", "char", "dots"] as const;
export const LINE_DASHES = ["any", "em", "en"] as const;
/** Trim sizes of the book pages, in inches (width x height) or ISO names. */
export const BOOK_TRIMS = [
  "5x8",
  "5.06x7.81",
  "5.25x8",
  "5.5x8.5",
  "6x9",
  "6.14x9.21",
  "6.69x9.61",
  "7x10",
  "7.44x9.69",
  "7.5x9.25",
  "8x10",
  "8.25x6",
  "8.25x8.25",
  "8.5x8.5",
  "8.5x11",
  "a4",
  "a5",
] as const;
export const PAGE_VIEWS = ["single", "spread"] as const;
export const PAGE_FITS = ["fit-width", "fit-page"] as const;
export const PAPERS = ["cream", "white"] as const;
/** Body sizes of the book pages, in points. */
export const BOOK_PTS = [10, 10.5, 11, 11.5, 12] as const;
export const BOOK_LEADINGS = ["tight", "normal", "loose"] as const;
export const CHAPTER_STARTS = ["right", "left"] as const;
/** Paper of screenplay pages. */
export const SCRIPT_PAPERS = ["letter", "a4"] as const;
/** Autosave's longest gaps, in minutes. */
export const AUTOSAVE_INTERVALS = [5, 10, 15, 30, 60] as const;
/** Least minutes between two rolling backups. */
export const BACKUP_SPACINGS = [10, 20, 30, 60] as const;
/** How many days of daily backups are kept. */
export const DAILY_BACKUP_DAYS = [7, 14, 30, 90] as const;

/** The Line Editing checks in their table order, with the group each belongs to. */
export const LINE_CHECK_GROUPS = {
  dialogue: "errors",
  speakers: "errors",
  mechanics: "errors",
  slips: "errors",
  names: "errors",
  spelling: "errors",
  tense: "errors",
  filler: "style",
  filter: "style",
  echo: "style",
  stacked: "style",
  hedge: "style",
  tag: "style",
  cliche: "style",
  house: "house",
} as const;

export type LineCheckId = keyof typeof LINE_CHECK_GROUPS;

/** The shared-copy groups a writer can keep or strip, one flag each. */
export const SHARING_KEYS = ["versions", "writingRecord", "exportHistory", "notes", "characters", "photos"] as const;

export type SharingKey = (typeof SHARING_KEYS)[number];

export interface GeneralSettings {
  spellLang: (typeof SPELL_LANGS)[number];
}

export interface AppearanceSettings {
  themeMode: ThemeMode;
  writingSurface: (typeof WRITING_SURFACES)[number];
  smoothScroll: (typeof SMOOTH_SCROLLS)[number];
  shelfPinned: boolean;
  shelfRows: number;
  stemFont: string;
  stemPresets: StemPresetSlot[];
  zoom: ZoomStep;
}

export interface WritingSettings {
  bodyFont: string;
  bodySize: number;
  h1Font: string;
  h1Size: number;
  h2Font: string;
  h2Size: number;
  lineHeight: number;
  editorZoom: number;
  smartQuotes: boolean;
  sensoryThreshold: number;
  longSentence: number;
  gapTrigger: (typeof GAP_TRIGGERS)[number];
  gapCustom: string;
  headerExpanded: boolean;
  lineEdit: boolean;
  continuity: boolean;
  lineChecksOff: LineCheckId[];
  lineQuotes: (typeof LINE_QUOTES)[number];
  lineEllipsis: (typeof LINE_ELLIPSES)[number];
  lineDash: (typeof LINE_DASHES)[number];
  lineIgnore: string[];
}

export interface DocViewSettings {
  fontSize: number;
  lineSpacing: number;
  pageTrim: (typeof BOOK_TRIMS)[number];
  pageView: (typeof PAGE_VIEWS)[number];
  pageZoom: (typeof PAGE_FITS)[number] | number;
  paper: (typeof PAPERS)[number];
  bookFont: string | null;
  bookPt: (typeof BOOK_PTS)[number];
  bookLeading: (typeof BOOK_LEADINGS)[number];
  chapterStart: (typeof CHAPTER_STARTS)[number];
  scriptPaper: (typeof SCRIPT_PAPERS)[number];
}

export interface AutosaveSettings {
  enabled: boolean;
  intervalMin: (typeof AUTOSAVE_INTERVALS)[number];
  backupSpacingMin: (typeof BACKUP_SPACINGS)[number];
  dailyDays: (typeof DAILY_BACKUP_DAYS)[number];
  backupFolder: string | null;
}

export interface PublishingSettings {
  author: string;
  copyrightLine: string;
  contact: string;
}

export type SharingSettings = Record<SharingKey, boolean>;

/** Use counts of the type pickers: picker → type id → times chosen. */
export type TypeUse = Record<string, Record<string, number>>;

/**
 * The online service, set by hand in the settings file and never shown in
 * the dialog: its origin ("" while offline) and the application's key.
 */
export interface ServiceSettings {
  origin: string;
  appKey: string;
  /** The real map's outside services, present only when one is set. */
  maps?: MapServiceSettings;
}

/** Origins of the real map's services ("" for none): styles, elevation tiles, geocoder, web map. */
export interface MapServiceSettings {
  styles: string;
  elevation: string;
  geocoder: string;
  webMap: string;
}

/** The whole settings record. */
export interface AppSettings {
  version: 1;
  general: GeneralSettings;
  appearance: AppearanceSettings;
  writing: WritingSettings;
  docView: DocViewSettings;
  autosave: AutosaveSettings;
  publishing: PublishingSettings;
  sharing: SharingSettings;
  typeUse: TypeUse;
  service: ServiceSettings;
}

/** The names of the record's groups, each of which can be reset on its own. */
export type SettingsGroup = Exclude<keyof AppSettings, "version">;

/** The groups in record order. */
export const SETTINGS_GROUPS: readonly SettingsGroup[] = [
  "general",
  "appearance",
  "writing",
  "docView",
  "autosave",
  "publishing",
  "sharing",
  "typeUse",
  "service",
];

type FrozenWriting = Readonly<Omit<WritingSettings, "lineChecksOff" | "lineIgnore">> & {
  readonly lineChecksOff: readonly LineCheckId[];
  readonly lineIgnore: readonly string[];
};

/** The Beat Writer's defaults (frozen; copy before changing). */
export const WRITING_DEFAULTS: FrozenWriting = Object.freeze({
  bodyFont: "Georgia, serif",
  bodySize: 15,
  h1Font: "Georgia, serif",
  h1Size: 22,
  h2Font: "Georgia, serif",
  h2Size: 17,
  lineHeight: 1.75,
  editorZoom: 100,
  smartQuotes: true,
  sensoryThreshold: 100,
  longSentence: 40,
  gapTrigger: "xxxx",
  gapCustom: "",
  headerExpanded: true,
  lineEdit: true,
  continuity: true,
  lineChecksOff: Object.freeze([]),
  lineQuotes: "any",
  lineEllipsis: "any",
  lineDash: "any",
  lineIgnore: Object.freeze([]),
} satisfies FrozenWriting);

/** A fresh record of every default; callers may change it freely. */
export function defaultSettings(): AppSettings {
  return {
    version: 1,
    general: { spellLang: "en-GB" },
    appearance: {
      themeMode: "auto",
      writingSurface: "light",
      smoothScroll: "off",
      shelfPinned: false,
      shelfRows: 1,
      stemFont: DEFAULT_STEM_FONT,
      stemPresets: Array.from({ length: STEM_PRESET_SLOTS }, () => null),
      zoom: DEFAULT_ZOOM,
    },
    writing: { ...WRITING_DEFAULTS, lineChecksOff: [], lineIgnore: [] },
    docView: {
      fontSize: 16,
      lineSpacing: 1.8,
      pageTrim: "6x9",
      pageView: "spread",
      pageZoom: "fit-page",
      paper: "cream",
      bookFont: null,
      bookPt: 11,
      bookLeading: "normal",
      chapterStart: "right",
      scriptPaper: "letter",
    },
    autosave: { enabled: true, intervalMin: 10, backupSpacingMin: 20, dailyDays: 30, backupFolder: null },
    publishing: { author: "", copyrightLine: "", contact: "" },
    sharing: { versions: true, writingRecord: true, exportHistory: true, notes: true, characters: true, photos: true },
    typeUse: {},
    service: { origin: "", appKey: "" },
  };
}
