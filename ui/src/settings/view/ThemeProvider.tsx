import { createContext, useContext, useEffect, useMemo, useRef, useState, type ReactNode } from "react";
import { IS_DESKTOP, listen } from "../../bridge";
import type { EffectiveTheme, ThemeMode } from "../model/themeMode";
import { createThemeController, type ThemeController, type ThemeHost, type ThemeState } from "../themeController";
import { pageThemeHost } from "./pageThemeHost";

/** What `useTheme` gives: the look on the page, the stored mode, and the two ways to change the mode. */
export interface ThemeContextValue {
  theme: EffectiveTheme;
  mode: ThemeMode;
  cycleThemeMode: () => void;
  setTheme: (mode: ThemeMode) => void;
}

const BEFORE_FIRST_EVALUATION: ThemeState = { theme: "light", mode: "auto" };

const OUTSIDE_PROVIDER: ThemeContextValue = {
  ...BEFORE_FIRST_EVALUATION,
  cycleThemeMode: () => {},
  setTheme: () => {},
};

const ThemeContext = createContext<ThemeContextValue>(OUTSIDE_PROVIDER);

/** Props of `ThemeProvider`; `host` replaces the page's own host (tests). */
export interface ThemeProviderProps {
  children?: ReactNode;
  host?: ThemeHost;
}

/** Keeps the page, the window and the menu in the stored theme, and gives the theme to every component inside. */
export function ThemeProvider({ children, host }: ThemeProviderProps) {
  const [state, setState] = useState<ThemeState>(BEFORE_FIRST_EVALUATION);
  const controllerRef = useRef<ThemeController | null>(null);
  // One controller for the provider's life, so a remount of its effect does not resend the mode.
  controllerRef.current ??= createThemeController(host ?? pageThemeHost(), setState);

  useEffect(() => {
    const controller = controllerRef.current!;
    const stop = controller.start();
    const stopMenu = IS_DESKTOP ? listen<unknown>("host-theme-set", (detail) => controller.menuChoice(detail)) : () => {};
    return () => {
      stop();
      stopMenu();
    };
  }, []);

  const value = useMemo<ThemeContextValue>(
    () => ({
      ...state,
      cycleThemeMode: () => controllerRef.current?.cycle(),
      setTheme: (mode) => controllerRef.current?.set(mode),
    }),
    [state],
  );

  return <ThemeContext.Provider value={value}>{children}</ThemeContext.Provider>;
}

/** The theme of the nearest provider; outside one, light and automatic with functions that do nothing. */
export function useTheme(): ThemeContextValue {
  return useContext(ThemeContext);
}
