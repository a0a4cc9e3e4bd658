// The open project's own fonts as a screen follows them, and the writing
// settings an editor shows with them.

import { useSyncExternalStore } from "react";
import type { WritingSettings } from "../../../settings";
import { mergeProjectFont, type ProjectFont } from "../model";
import { projectWritingFont } from "../projectFonts";

/** The project's fonts, or null when it uses the settings' (or no project is open). */
export function useProjectFont(): ProjectFont | null {
  return useSyncExternalStore(projectWritingFont.subscribe, projectWritingFont.read, () => null);
}

/** The writing settings with the open project's fonts over them, as the editors draw the prose. */
export function useEditorWriting(writing: WritingSettings): WritingSettings {
  const font = useProjectFont();
  return mergeProjectFont(writing, font);
}
