// Every settings record read from storage, from the mirrored file, from
// older keys, or handed to the store goes through these normalisers: each
// builds its group afresh from the listed keys, so a key it does not know,
// a wrong type or an out-of-range value can never reach the rest of the
// interface. They never throw and never share objects with their input.

import {
  AUTOSAVE_INTERVALS,
  BACKUP_SPACINGS,
  BOOK_LEADINGS,
  BOOK_PTS,
  BOOK_TRIMS,
  CHAPTER_STARTS,
  DAILY_BACKUP_DAYS,
  GAP_TRIGGERS,
  LINE_CHECK_GROUPS,
  LINE_DASHES,
  LINE_ELLIPSES,
  LINE_QUOTES,
  PAGE_FITS,
  PAGE_VIEWS,
  PAPERS,
  SCRIPT_PAPERS,
  SHARING_KEYS,
  SMOOTH_SCROLLS,
  SPELL_LANGS,
  WRITING_DEFAULTS,
  WRITING_SURFACES,
  defaultSettings,
  type AppSettings,
  type AppearanceSettings,
  type AutosaveSettings,
  type DocViewSettings,
  type GeneralSettings,
  type LineCheckId,
  type PublishingSettings,
  type SharingSettings,
  type TypeUse,
  type ServiceSettings,
  type MapServiceSettings,
  type WritingSettings,
} from "./defaultSettings";
import { THEME_MODES } from "./themeMode";
import { ZOOM_STEPS } from "./zoomStep";
import { normaliseStemPresets } from "./normaliseStemPresets";
import { DEFAULT_STEM_FONT, stemFontOf } from "./typeface";
import { WRITING_FONTS } from "./writingFonts";
import { isPlainObject } from "../../kit/json";

/** Longest font stack kept; a longer one is not a font stack and falls back to the default. */
export const FONT_STACK_MAX = 300;
/** Longest placeholder-gap trigger kept; longer texts are cut. */
export const GAP_CUSTOM_MAX = 64;
/** Longest front-matter text kept (author, copyright line, contact); longer texts are cut. */
export const PUBLISHING_TEXT_MAX = 2000;
/** How many silenced Line Editing keys are kept. */
export const LINE_IGNORE_MAX = 2000;
/** Longest silenced key kept; a longer one cannot name a flag and is dropped. */
export const LINE_IGNORE_KEY_MAX = 500;
/** Longest backup-folder path kept; a longer one is refused. */
export const FOLDER_PATH_MAX = 4096;
/** Longest picker or type id of the use counts; longer ids are dropped. */
export const TYPE_USE_KEY_MAX = 100;

type Fields = Record<string, unknown>;

function fieldsOf(value: unknown): Fields {
  return isPlainObject(value) ? value : {};
}

function oneOf<T>(value: unknown, choices: readonly T[], fallback: T): T {
  return (choices as readonly unknown[]).includes(value) ? (value as T) : fallback;
}

/** A finite number limited to lo … hi, else the fallback. */
export function clampNumber(value: unknown, lo: number, hi: number, fallback: number): number {
  return typeof value === "number" && Number.isFinite(value) ? Math.min(hi, Math.max(lo, value)) : fallback;
}

function flag(value: unknown, fallback: boolean): boolean {
  return typeof value === "boolean" ? value : fallback;
}

/** `text` cut to at most `max` UTF-16 units, never inside a surrogate pair. */
export function cutText(text: string, max: number): string {
  if (text.length <= max) return text;
  const end = /[\uD800-\uDBFF]/.test(text[max - 1] ?? "") ? max - 1 : max;
  return text.slice(0, end);
}

function text(value: unknown, fallback: string, max: number): string {
  return typeof value === "string" ? cutText(value, max) : fallback;
}

function fontStack(value: unknown, fallback: string): string {
  return typeof value === "string" && value.length <= FONT_STACK_MAX ? value : fallback;
}

const LINE_CHECK_IDS = Object.keys(LINE_CHECK_GROUPS) as LineCheckId[];
const STYLE_CHECK_IDS = LINE_CHECK_IDS.filter((id) => LINE_CHECK_GROUPS[id] === "style");
const WRITING_FONT_VALUES = WRITING_FONTS.map((f) => f.value);

/** The `general` group. */
export function normaliseGeneral(value: unknown): GeneralSettings {
  const v = fieldsOf(value);
  return { spellLang: oneOf(v.spellLang, SPELL_LANGS, "en-GB") };
}

function smoothScrollOf(value: unknown): AppearanceSettings["smoothScroll"] {
  // Older records stored an on/off switch; on was the smoothest glide.
  if (value === true) return "buttery";
  if (value === false) return "off";
  return oneOf(value, SMOOTH_SCROLLS, "off");
}

/** The `appearance` group. */
export function normaliseAppearance(value: unknown): AppearanceSettings {
  const v = fieldsOf(value);
  return {
    themeMode: oneOf(v.themeMode, THEME_MODES, "auto"),
    writingSurface: oneOf(v.writingSurface, WRITING_SURFACES, "light"),
    smoothScroll: smoothScrollOf(v.smoothScroll),
    shelfPinned: flag(v.shelfPinned, false),
    shelfRows: Math.round(clampNumber(v.shelfRows, 1, 6, 1)),
    stemFont: stemFontOf(v.stemFont, DEFAULT_STEM_FONT),
    stemPresets: normaliseStemPresets(v.stemPresets),
    zoom: oneOf(v.zoom, ZOOM_STEPS, 100),
  };
}

function lineChecksOffOf(v: Fields): LineCheckId[] {
  if (Array.isArray(v.lineChecksOff)) {
    const off = v.lineChecksOff;
    return LINE_CHECK_IDS.filter((id) => off.includes(id));
  }
  // Older records listed the style checks that were on; the rest of that group was off.
  if (Array.isArray(v.lineChecks)) {
    const on = v.lineChecks;
    return STYLE_CHECK_IDS.filter((id) => !on.includes(id));
  }
  return [];
}

function lineIgnoreOf(value: unknown): string[] {
  if (!Array.isArray(value)) return [];
  const keys: string[] = [];
  for (const key of value) {
    if (keys.length >= LINE_IGNORE_MAX) break;
    if (typeof key === "string" && key.length <= LINE_IGNORE_KEY_MAX) keys.push(key);
  }
  return keys;
}

/** The `writing` group (the Beat Writer and Line Editing). */
export function normaliseWriting(value: unknown): WritingSettings {
  const v = fieldsOf(value);
  const d = WRITING_DEFAULTS;
  return {
    bodyFont: fontStack(v.bodyFont, d.bodyFont),
    bodySize: clampNumber(v.bodySize, 12, 20, d.bodySize),
    h1Font: fontStack(v.h1Font, d.h1Font),
    h1Size: clampNumber(v.h1Size, 16, 36, d.h1Size),
    h2Font: fontStack(v.h2Font, d.h2Font),
    h2Size: clampNumber(v.h2Size, 14, 28, d.h2Size),
    lineHeight: clampNumber(v.lineHeight, 1.3, 2.2, d.lineHeight),
    editorZoom: clampNumber(v.editorZoom, 75, 150, d.editorZoom),
    smartQuotes: flag(v.smartQuotes, d.smartQuotes),
    sensoryThreshold: clampNumber(v.sensoryThreshold, 50, 500, d.sensoryThreshold),
    longSentence: clampNumber(v.longSentence, 15, 120, d.longSentence),
    gapTrigger: oneOf(v.gapTrigger, GAP_TRIGGERS, d.gapTrigger),
    gapCustom: text(v.gapCustom, d.gapCustom, GAP_CUSTOM_MAX),
    headerExpanded: flag(v.headerExpanded, d.headerExpanded),
    lineEdit: flag(v.lineEdit, d.lineEdit),
    continuity: flag(v.continuity, d.continuity),
    lineChecksOff: lineChecksOffOf(v),
    lineQuotes: oneOf(v.lineQuotes, LINE_QUOTES, d.lineQuotes),
    lineEllipsis: oneOf(v.lineEllipsis, LINE_ELLIPSES, d.lineEllipsis),
    lineDash: oneOf(v.lineDash, LINE_DASHES, d.lineDash),
    lineIgnore: lineIgnoreOf(v.lineIgnore),
  };
}

function pageZoomOf(value: unknown): DocViewSettings["pageZoom"] {
  if (typeof value === "number" && Number.isFinite(value)) return clampNumber(value, 25, 300, 100);
  return oneOf(value, PAGE_FITS, "fit-page");
}

/** The `docView` group (the Manuscript view and its book pages). */
export function normaliseDocView(value: unknown): DocViewSettings {
  const v = fieldsOf(value);
  return {
    fontSize: clampNumber(v.fontSize, 12, 28, 16),
    lineSpacing: clampNumber(v.lineSpacing, 1.2, 2.6, 1.8),
    pageTrim: oneOf(v.pageTrim, BOOK_TRIMS, "6x9"),
    pageView: oneOf(v.pageView, PAGE_VIEWS, "spread"),
    pageZoom: pageZoomOf(v.pageZoom),
    paper: oneOf(v.paper, PAPERS, "cream"),
    bookFont: oneOf<string | null>(v.bookFont, WRITING_FONT_VALUES, null),
    bookPt: oneOf(v.bookPt, BOOK_PTS, 11),
    bookLeading: oneOf(v.bookLeading, BOOK_LEADINGS, "normal"),
    chapterStart: oneOf(v.chapterStart, CHAPTER_STARTS, "right"),
    scriptPaper: oneOf(v.scriptPaper, SCRIPT_PAPERS, "letter"),
  };
}

function backupFolderOf(value: unknown): string | null {
  // An absolute path only: daily copies are written there, so a relative,
  // home-relative ("~") or NUL-carrying text is refused rather than guessed at.
  if (typeof value !== "string" || !value.startsWith("/")) return null;
  if (value.length > FOLDER_PATH_MAX || value.includes("\u0000")) return null;
  return value;
}

/** The `autosave` group (autosave and backups). */
export function normaliseAutosave(value: unknown): AutosaveSettings {
  const v = fieldsOf(value);
  return {
    enabled: flag(v.enabled, true),
    intervalMin: oneOf(v.intervalMin, AUTOSAVE_INTERVALS, 10),
    backupSpacingMin: oneOf(v.backupSpacingMin, BACKUP_SPACINGS, 20),
    dailyDays: oneOf(v.dailyDays, DAILY_BACKUP_DAYS, 30),
    backupFolder: backupFolderOf(v.backupFolder),
  };
}

/** The `publishing` group (front and back matter of a new compile). */
export function normalisePublishing(value: unknown): PublishingSettings {
  const v = fieldsOf(value);
  return {
    author: text(v.author, "", PUBLISHING_TEXT_MAX),
    copyrightLine: text(v.copyrightLine, "", PUBLISHING_TEXT_MAX),
    contact: text(v.contact, "", PUBLISHING_TEXT_MAX),
  };
}

/** The `sharing` group: which groups a shared copy keeps. */
export function normaliseSharing(value: unknown): SharingSettings {
  const v = fieldsOf(value);
  const out = {} as SharingSettings;
  for (const key of SHARING_KEYS) out[key] = flag(v[key], true);
  return out;
}

function usableKey(key: string): boolean {
  // "__proto__" would set the prototype of the plain object being built.
  return key.length > 0 && key.length <= TYPE_USE_KEY_MAX && key !== "__proto__";
}

/** The `typeUse` group: use counts of the type pickers; malformed pickers and counts are dropped. */
export function normaliseTypeUse(value: unknown): TypeUse {
  const out: TypeUse = {};
  for (const [picker, counts] of Object.entries(fieldsOf(value))) {
    if (!usableKey(picker) || !isPlainObject(counts)) continue;
    const kept: Record<string, number> = {};
    for (const [type, n] of Object.entries(counts)) {
      if (usableKey(type) && typeof n === "number" && Number.isFinite(n) && n >= 0) kept[type] = n;
    }
    out[picker] = kept;
  }
  return out;
}

// The shell reads the same member to let the page reach the origin, and
// applies the same rule: an https origin with a lower-case host name, or
// http on this computer's loopback address; never a path, user or query.
const SERVICE_ORIGIN =
  /^(https:\/\/[a-z0-9]([a-z0-9-]*[a-z0-9])?(\.[a-z0-9]([a-z0-9-]*[a-z0-9])?)*|http:\/\/127\.0\.0\.1)(:[1-9][0-9]{0,4})?$/;
const APP_KEY = /^[0-9a-f]{64}$/i;

/** The `service` group: an origin the shell also accepts (else "", offline) and a key of 64 hexadecimal digits (else ""). */
export function normaliseService(value: unknown): ServiceSettings {
  const v = fieldsOf(value);
  const origin = typeof v.origin === "string" && v.origin.length <= 253 && SERVICE_ORIGIN.test(v.origin) ? v.origin : "";
  const appKey = typeof v.appKey === "string" && APP_KEY.test(v.appKey) ? v.appKey : "";
  const maps = normaliseMapServices(v.maps);
  return maps ? { origin, appKey, maps } : { origin, appKey };
}

const MAP_SERVICES = ["styles", "elevation", "geocoder", "webMap"] as const;

/** The real map's services under the origin rule above; none when no address is set. */
function normaliseMapServices(value: unknown): MapServiceSettings | null {
  const v = fieldsOf(value);
  const out: MapServiceSettings = { styles: "", elevation: "", geocoder: "", webMap: "" };
  for (const key of MAP_SERVICES) {
    const text = v[key];
    if (typeof text === "string" && text.length <= 253 && SERVICE_ORIGIN.test(text)) out[key] = text;
  }
  return MAP_SERVICES.some((key) => out[key] !== "") ? out : null;
}

/** A complete record from anything: each group normalised, unknown groups dropped, "version" 1. */
export function normaliseSettings(value: unknown): AppSettings {
  if (!isPlainObject(value)) return defaultSettings();
  return {
    version: 1,
    general: normaliseGeneral(value.general),
    appearance: normaliseAppearance(value.appearance),
    writing: normaliseWriting(value.writing),
    docView: normaliseDocView(value.docView),
    autosave: normaliseAutosave(value.autosave),
    publishing: normalisePublishing(value.publishing),
    sharing: normaliseSharing(value.sharing),
    typeUse: normaliseTypeUse(value.typeUse),
    service: normaliseService(value.service),
  };
}
