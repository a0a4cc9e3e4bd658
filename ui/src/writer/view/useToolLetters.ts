// The letters the Beat Writer's tool shortcuts answer to: the defaults at
// once, then the configured shortcuts once they are read, and again each
// time the shortcuts editor saves or resets them.

import { useEffect, useState } from "react";
import { SHORTCUTS_CHANGED_EVENT } from "../../settings/dialog/model";
import { toolLetters, type BwShortcutConfig } from "./editorKeys";

/** The tool of each letter; the defaults stay when the configuration cannot be read. */
export function useToolLetters(loadShortcuts: (() => Promise<BwShortcutConfig>) | undefined) {
  const [letters, setLetters] = useState(() => toolLetters({}));

  useEffect(() => {
    let live = true;
    const load = () =>
      loadShortcuts?.()
        .then((config) => live && setLetters(toolLetters(config)))
        .catch(() => {
          // The letters in force stay.
        });
    void load();
    window.addEventListener(SHORTCUTS_CHANGED_EVENT, load);
    return () => {
      live = false;
      window.removeEventListener(SHORTCUTS_CHANGED_EVENT, load);
    };
  }, [loadShortcuts]);

  return letters;
}
