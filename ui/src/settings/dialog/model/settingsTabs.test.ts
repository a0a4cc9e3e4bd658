import { describe, expect, it } from "vitest";
import { afterSettingsChoice, afterShortcutsChoice, type SettingsTabId } from "./settingsTabs";

describe("opening and closing", () => {
  it.each<[SettingsTabId | null, SettingsTabId | null, SettingsTabId | null]>([
    [null, "general", "shortcuts"],
    ["general", null, "shortcuts"],
    ["autosave", null, "shortcuts"],
    ["shortcuts", null, null],
  ])("from %s: Settings gives %s, Keyboard Shortcuts gives %s", (open, settings, shortcuts) => {
    expect(afterSettingsChoice(open)).toBe(settings);
    expect(afterShortcutsChoice(open)).toBe(shortcuts);
  });
});
