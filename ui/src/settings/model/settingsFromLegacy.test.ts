import { describe, expect, it } from "vitest";
import { defaultSettings, type AppSettings } from "./defaultSettings";
import { settingsFromLegacy } from "./settingsFromLegacy";

function withChanges(change: (s: AppSettings) => void): AppSettings {
  const s = defaultSettings();
  change(s);
  return s;
}

describe("a first record from the older keys", () => {
  it.each<[string, Record<string, string>, AppSettings]>([
    ["no older keys: the defaults", {}, defaultSettings()],
    ["American spelling", { "qr-spell-lang": "en-US" }, withChanges((s) => (s.general.spellLang = "en-US"))],
    ["any other spelling language stays British", { "qr-spell-lang": "fr-FR" }, defaultSettings()],
    ["the old theme is not carried over", { "qr-theme": "dark" }, defaultSettings()],
    [
      "the Beat Writer's settings, normalised, with the older list of checks",
      {
        bw_writing_settings: JSON.stringify({
          bodySize: 18,
          lineHeight: 9,
          lineChecks: ["filler", "filter", "echo", "stacked", "hedge", "tag"],
        }),
      },
      withChanges((s) => Object.assign(s.writing, { bodySize: 18, lineHeight: 2.2, lineChecksOff: ["cliche"] })),
    ],
    ["unparsable Beat Writer settings are skipped", { bw_writing_settings: "{bodySize:18" }, defaultSettings()],
    ["a manuscript font size read as a whole number", { "doc-view-fontSize": "20.7px" }, withChanges((s) => (s.docView.fontSize = 20))],
    ["a manuscript font size clamped", { "doc-view-fontSize": "40" }, withChanges((s) => (s.docView.fontSize = 28))],
    ["a manuscript font size that is no number", { "doc-view-fontSize": "big" }, defaultSettings()],
    ["a line spacing read as a decimal", { "doc-view-lineSpacing": "2.2" }, withChanges((s) => (s.docView.lineSpacing = 2.2))],
    ["a line spacing clamped", { "doc-view-lineSpacing": "0.5" }, withChanges((s) => (s.docView.lineSpacing = 1.2))],
    [
      "the autosave choices, normalised",
      { "qm-autosave-v1": JSON.stringify({ enabled: false, intervalMin: 30, dailyDays: 3 }) },
      withChanges((s) => Object.assign(s.autosave, { enabled: false, intervalMin: 30 })),
    ],
    ["unparsable autosave choices are skipped", { "qm-autosave-v1": "[" }, defaultSettings()],
  ])("%s", (_label, stored, expected) => {
    expect(settingsFromLegacy((key) => stored[key] ?? null)).toEqual(expected);
  });
});
