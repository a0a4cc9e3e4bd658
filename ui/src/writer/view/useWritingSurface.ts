// The Beat Writer's page colour: it starts from the appearance setting,
// follows it when it changes, and reads "auto" against the application's
// theme, which it watches.

import { useEffect, useState } from "react";
import { nextSurface, shownSurface, surfaceButtonTitle, surfaceFromSetting, type WritingSurface } from "./writingSurface";

function isObsidian(): boolean {
  return typeof document !== "undefined" && document.documentElement.classList.contains("theme-obsidian");
}

/** The page colour shown, the surface button's title, and the click that moves to the next colour. */
export function useWritingSurface(setting: string | null | undefined) {
  const [surface, setSurface] = useState<WritingSurface>(() => surfaceFromSetting(setting));
  const [obsidian, setObsidian] = useState(isObsidian);

  useEffect(() => setSurface(surfaceFromSetting(setting)), [setting]);
  useEffect(() => {
    const obs = new MutationObserver(() => setObsidian(isObsidian()));
    obs.observe(document.documentElement, { attributes: true, attributeFilter: ["class"] });
    return () => obs.disconnect();
  }, []);

  return {
    shown: shownSurface(surface, obsidian),
    title: surfaceButtonTitle(surface, obsidian),
    next: () => setSurface(nextSurface(surface, obsidian)),
  };
}
