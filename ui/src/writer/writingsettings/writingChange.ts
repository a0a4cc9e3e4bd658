// Stores a record the writing form changed: the seven type keys go to the
// open project when it keeps fonts of its own, everything else to the
// settings store.

import { getSettings, updateSettings, type WritingSettings } from "../../settings";
import { projectFontOf, routeWritingChange } from "./model";
import { projectWritingFont } from "./projectFonts";

function sameFont(a: object, b: object): boolean {
  return JSON.stringify(a) === JSON.stringify(b);
}

/** Keeps `changed` (drawn from the settings merged with the project's fonts) where each key belongs. */
export function storeWritingChange(changed: WritingSettings): void {
  const font = projectWritingFont.read();
  const routed = routeWritingChange(getSettings().writing, changed, font);
  // A change of only the settings' keys leaves the project as it was, so it does not become unsaved.
  if (routed.font && font && !sameFont(projectFontOf(font), routed.font)) projectWritingFont.set(routed.font);
  updateSettings((s) => ({ ...s, writing: routed.writing }));
}
