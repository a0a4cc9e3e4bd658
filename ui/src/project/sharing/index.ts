// Shared copies: the sheet's question Save As asks, and the session's hooks
// that ask it and strip the copy.

import { newUuid } from "../../kit/ids";
import { getSettings } from "../../settings";
import { IncludesSheet } from "./includesSheet";
import { sharingHooks } from "./sharingHooks";

export { IncludesSheet, type IncludesQuestion } from "./includesSheet";
export { sharingHooks, type SharingHookDeps } from "./sharingHooks";

/** The page's sheet "What this file includes". */
export const includesSheet = new IncludesSheet();

/** The page session's hooks of shared copies. */
export function sharingSessionHooks() {
  return sharingHooks({ sheet: includesSheet, keptBySettings: () => getSettings().sharing, newId: newUuid });
}
