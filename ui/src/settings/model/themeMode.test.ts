import { describe, expect, it } from "vitest";
import { effectiveTheme, isThemeMode, nextThemeMode, themeMenuId, windowThemeOf, type ThemeMode } from "./themeMode";

describe("theme modes, as stored, shown, pinned and marked in the menu", () => {
  it.each<[ThemeMode, boolean, string, string | null, string, ThemeMode]>([
    ["auto", false, "light", null, "theme-auto", "light"],
    ["auto", true, "obsidian", null, "theme-auto", "light"],
    ["light", true, "light", "light", "theme-light", "obsidian"],
    ["obsidian", false, "obsidian", "dark", "theme-dark", "auto"],
  ])("%s with a dark system %s: look %s, window %s, radio %s, next %s", (mode, systemDark, look, win, radio, next) => {
    expect(effectiveTheme(mode, systemDark)).toBe(look);
    expect(windowThemeOf(mode)).toBe(win);
    expect(themeMenuId(mode)).toBe(radio);
    expect(nextThemeMode(mode)).toBe(next);
  });

  it.each([
    ["auto", true],
    ["obsidian", true],
    ["dark", false],
    ["Light", false],
    ["theme-dark", false],
    [null, false],
    [1, false],
  ])("%j is a stored mode: %s", (value, expected) => {
    expect(isThemeMode(value)).toBe(expected);
  });
});
