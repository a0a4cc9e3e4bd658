// Before the settings record existed, a few choices lived under keys of
// their own. A first record carries them over once; the old keys then go.

import { defaultSettings, type AppSettings } from "./defaultSettings";
import { clampNumber, normaliseAutosave, normaliseWriting } from "./normaliseSettings";

/** The older browser-storage keys a first record replaces; all are removed once it is built. */
export const LEGACY_SETTINGS_KEYS = [
  "qr-theme",
  "qr-spell-lang",
  "bw_writing_settings",
  "doc-view-fontSize",
  "doc-view-lineSpacing",
  "qm-autosave-v1",
] as const;

/** The older file of autosave choices, read when no mirrored settings file exists. */
export const LEGACY_AUTOSAVE_FILE = "qm-autosave-v1.json";

const NOT_JSON = Symbol("not JSON");

function parsed(text: string | null): unknown {
  if (text === null) return NOT_JSON;
  try {
    return JSON.parse(text);
  } catch {
    return NOT_JSON;
  }
}

/** A first record: the defaults with whatever the older keys still hold (read through `read`); unreadable values are skipped, and the old theme is not carried over. */
export function settingsFromLegacy(read: (key: string) => string | null): AppSettings {
  const s = defaultSettings();
  if (read("qr-spell-lang") === "en-US") s.general.spellLang = "en-US";

  const writing = parsed(read("bw_writing_settings"));
  if (writing !== NOT_JSON) s.writing = normaliseWriting(writing);

  const fontSize = Number.parseInt(read("doc-view-fontSize") ?? "", 10);
  if (Number.isFinite(fontSize)) s.docView.fontSize = clampNumber(fontSize, 12, 28, s.docView.fontSize);

  const lineSpacing = Number.parseFloat(read("doc-view-lineSpacing") ?? "");
  if (Number.isFinite(lineSpacing)) s.docView.lineSpacing = clampNumber(lineSpacing, 1.2, 2.6, s.docView.lineSpacing);

  const autosave = parsed(read("qm-autosave-v1"));
  if (autosave !== NOT_JSON) s.autosave = normaliseAutosave(autosave);

  return s;
}
