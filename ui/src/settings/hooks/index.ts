// How screens read the settings: the settings themselves, the look in force
// and the main window's minimum width.

export { useAppSettings } from "../view/useAppSettings";
export { useTheme, type ThemeContextValue } from "../view/ThemeProvider";
export { useMinWindowWidth, sendMinWindowWidth } from "../view/useMinWindowWidth";
