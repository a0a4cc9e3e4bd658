// The letters the Beat Writer's tool shortcuts answer to: the defaults at
// once, then the configured shortcuts once they are read.

import { useEffect, useState } from "react";
import { toolLetters, type BwShortcutConfig } from "./editorKeys";

/** The tool of each letter; the defaults stay when the configuration cannot be read. */
export function useToolLetters(loadShortcuts: (() => Promise<BwShortcutConfig>) | undefined) {
  const [letters, setLetters] = useState(() => toolLetters({}));

  useEffect(() => {
    let live = true;
    loadShortcuts?.()
      .then((config) => live && setLetters(toolLetters(config)))
      .catch(() => {
        // The default letters stay.
      });
    return () => {
      live = false;
    };
  }, [loadShortcuts]);

  return letters;
}
