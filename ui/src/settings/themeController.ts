// Turns the stored theme mode into the page's look, the window's own theme
// and the menu's radio mark. The page follows every change (of the setting
// or of the system's scheme); the native calls go out only when the mode
// itself changes, since the window and the menu follow the mode, not the look.

import {
  effectiveTheme,
  isThemeMode,
  nextThemeMode,
  themeMenuId,
  windowThemeOf,
  type EffectiveTheme,
  type ThemeMenuId,
  type ThemeMode,
  type WindowTheme,
} from "./model/themeMode";

/** The theme as published to components. */
export interface ThemeState {
  theme: EffectiveTheme;
  mode: ThemeMode;
}

/** What the controller reads and drives; the page and the tests each supply one. */
export interface ThemeHost {
  /** The stored mode (`appearance.themeMode`). */
  readMode(): unknown;
  /** Stores a mode in the settings. */
  storeMode(mode: ThemeMode): void;
  /** Calls back after every settings change; returns the unsubscribe function. */
  watchSettings(listener: () => void): () => void;
  /** Whether the system prefers dark colours; false when that cannot be told. */
  systemDark(): boolean;
  /** Calls back when the system's colour scheme changes; returns the unsubscribe function. */
  watchSystem(listener: () => void): () => void;
  /** Puts the dark class on the root element, or takes it off. */
  setDarkClass(on: boolean): void;
  /** Sets the window's own theme, without waiting; failures are the host's to ignore. */
  setWindowTheme(theme: WindowTheme): void;
  /** Moves the menu's Theme radio mark, without waiting; failures are the host's to ignore. */
  setThemeMenu(active: ThemeMenuId): void;
}

/** The theme of one provider. */
export interface ThemeController {
  /** Evaluates now and on every later change; returns the function that stops watching. */
  start(): () => void;
  /** Reads the mode and the system scheme again and applies them. */
  evaluate(): void;
  /** A Theme choice of the menu: a known mode is stored and the radio mark set; anything else is ignored. */
  menuChoice(detail: unknown): void;
  /** Stores the mode after the current one. */
  cycle(): void;
  /** Stores a mode; anything but a known mode is ignored. */
  set(mode: unknown): void;
}

/** A controller that publishes each evaluation through `publish`. */
export function createThemeController(host: ThemeHost, publish: (state: ThemeState) => void): ThemeController {
  let lastApplied: ThemeMode | null = null;

  function currentMode(): ThemeMode {
    const mode = host.readMode();
    return isThemeMode(mode) ? mode : "auto";
  }

  function evaluate(): void {
    const mode = currentMode();
    const theme = effectiveTheme(mode, safeSystemDark());
    publish({ theme, mode });
    host.setDarkClass(theme === "obsidian");
    if (mode !== lastApplied) {
      lastApplied = mode;
      host.setWindowTheme(windowThemeOf(mode));
      host.setThemeMenu(themeMenuId(mode));
    }
  }

  function safeSystemDark(): boolean {
    try {
      return host.systemDark();
    } catch {
      return false;
    }
  }

  return {
    start() {
      const stopSettings = host.watchSettings(evaluate);
      const stopSystem = host.watchSystem(evaluate);
      evaluate();
      return () => {
        stopSettings();
        stopSystem();
      };
    },
    evaluate,
    menuChoice(detail) {
      if (!isThemeMode(detail)) return;
      host.storeMode(detail);
      host.setThemeMenu(themeMenuId(detail));
    },
    cycle() {
      host.storeMode(nextThemeMode(currentMode()));
    },
    set(mode) {
      if (isThemeMode(mode)) host.storeMode(mode);
    },
  };
}
