// The Beat Writer's page colour: it starts from the appearance setting,
// follows it when it changes, and reads "auto" against the application's
// theme.

import { useEffect, useState } from "react";
import { useTheme } from "../../settings/hooks";
import { nextSurface, shownSurface, surfaceButtonTitle, surfaceFromSetting, type WritingSurface } from "./writingSurface";

/** The page colour shown, the surface button's title, and the click that moves to the next colour. */
export function useWritingSurface(setting: string | null | undefined) {
  const [surface, setSurface] = useState<WritingSurface>(() => surfaceFromSetting(setting));
  const obsidian = useTheme().theme === "obsidian";

  useEffect(() => setSurface(surfaceFromSetting(setting)), [setting]);

  return {
    shown: shownSurface(surface, obsidian),
    title: surfaceButtonTitle(surface, obsidian),
    next: () => setSurface(nextSurface(surface, obsidian)),
  };
}
