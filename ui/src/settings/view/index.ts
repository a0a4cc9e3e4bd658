// The screens of settings: its components and hooks.

export { useAppSettings } from "./useAppSettings";
export { ThemeProvider, useTheme, type ThemeContextValue } from "./ThemeProvider";
export { useMinWindowWidth, sendMinWindowWidth } from "./useMinWindowWidth";
