// Theme modes as stored, as shown on the page, and as the menu and the
// window know them. Dark is stored as "obsidian" (the name of the dark
// look in the style sheets), while its menu radio item is "theme-dark".

/** The stored theme modes, in the order ⌘⇧D steps through them. */
export const THEME_MODES = ["auto", "light", "obsidian"] as const;

export type ThemeMode = (typeof THEME_MODES)[number];

/** The look actually on the page. */
export type EffectiveTheme = "light" | "obsidian";

/** The id of a Theme radio item of the menu. */
export type ThemeMenuId = "theme-auto" | "theme-light" | "theme-dark";

/** What the window's own theme is set to; null follows the system. */
export type WindowTheme = "dark" | "light" | null;

/** The class on the root element while the dark look is on. */
export const DARK_THEME_CLASS = "theme-obsidian";

/** The media query of the system's dark colour scheme. */
export const DARK_SCHEME_QUERY = "(prefers-color-scheme: dark)";

/** True for one of the three stored modes, compared exactly. */
export function isThemeMode(value: unknown): value is ThemeMode {
  return (THEME_MODES as readonly unknown[]).includes(value);
}

/** The look for a mode: "auto" follows the system's dark scheme. */
export function effectiveTheme(mode: ThemeMode, systemDark: boolean): EffectiveTheme {
  if (mode === "auto") return systemDark ? "obsidian" : "light";
  return mode;
}

/** The mode after `mode`: auto → light → obsidian → auto. */
export function nextThemeMode(mode: ThemeMode): ThemeMode {
  return THEME_MODES[(THEME_MODES.indexOf(mode) + 1) % THEME_MODES.length];
}

/** The menu radio item of a mode. */
export function themeMenuId(mode: ThemeMode): ThemeMenuId {
  return mode === "obsidian" ? "theme-dark" : mode === "light" ? "theme-light" : "theme-auto";
}

/** The window theme of a mode: pinned for light and dark, following the system for auto. */
export function windowThemeOf(mode: ThemeMode): WindowTheme {
  return mode === "obsidian" ? "dark" : mode === "light" ? "light" : null;
}
