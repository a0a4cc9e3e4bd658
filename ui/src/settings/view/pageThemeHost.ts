// The theme controller's host in a real page: the settings store, the
// system's colour-scheme query, the root element, and the shell's window
// theme and menu mark.

import { hostSetMenuState, hostSetWindowTheme } from "../../bridge";
import { DARK_SCHEME_QUERY, DARK_THEME_CLASS } from "../model/themeMode";
import { getSettings, subscribeSettings, updateSettings } from "../settingsStore";
import type { ThemeHost } from "../themeController";

function darkQuery(): MediaQueryList | null {
  try {
    return typeof window !== "undefined" && typeof window.matchMedia === "function" ? window.matchMedia(DARK_SCHEME_QUERY) : null;
  } catch {
    return null;
  }
}

/** The host of the page's theme provider. */
export function pageThemeHost(): ThemeHost {
  return {
    readMode: () => getSettings().appearance.themeMode,
    storeMode: (themeMode) => {
      updateSettings((s) => ({ ...s, appearance: { ...s.appearance, themeMode } }));
    },
    watchSettings: subscribeSettings,
    systemDark: () => darkQuery()?.matches ?? false,
    watchSystem: (listener) => {
      const query = darkQuery();
      if (!query) return () => {};
      query.addEventListener("change", listener);
      return () => query.removeEventListener("change", listener);
    },
    setDarkClass: (on) => {
      if (typeof document !== "undefined") document.documentElement.classList.toggle(DARK_THEME_CLASS, on);
    },
    // Failures leave the window and the menu with their last look; the page is right either way.
    setWindowTheme: (theme) => void hostSetWindowTheme(theme),
    setThemeMenu: (active) => void hostSetMenuState({ cmd: "set_theme_menu", args: { active } }),
  };
}
