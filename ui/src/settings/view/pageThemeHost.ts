// The theme controller's host in a real page: the settings store, the
// system's colour-scheme query, the root element, and the shell's window
// theme and menu mark.

import { IS_DESKTOP, invoke } from "../../bridge";
import { DARK_SCHEME_QUERY, DARK_THEME_CLASS } from "../model/themeMode";
import { getSettings, subscribeSettings, updateSettings } from "../settingsStore";
import type { ThemeHost } from "../themeController";

function darkQuery(): MediaQueryList | null {
  try {
    return typeof window !== "undefined" && typeof window.matchMedia === "function"
      ? window.matchMedia(DARK_SCHEME_QUERY)
      : null;
  } catch {
    return null;
  }
}

function fireAndForget(cmd: string, args: Record<string, unknown>): void {
  if (!IS_DESKTOP) return;
  invoke(cmd, args).catch(() => {
    // The window and the menu keep their last look; the page is right either way.
  });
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
    setWindowTheme: (theme) => fireAndForget("plugin:window|set_theme", { theme }),
    setThemeMenu: (active) => fireAndForget("set_theme_menu", { active }),
  };
}
