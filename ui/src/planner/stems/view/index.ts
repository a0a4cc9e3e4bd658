// The stems' screens: the note card, the stem sheet with its download, the
// style picker, and the Stem Studio with its part of the application (the
// toolbar's tool and the menu's Stem Studio).

import type { MenuActions } from "../../../menu";
import { requestStemStudio } from "../stemStudioRequests";
import { StemStudio } from "./studio/StemStudio";

export { NoteCard, type NoteCardProps } from "./NoteCard";
export { StemSheet, type StemSheetProps } from "./StemSheet";
export { StemSheetDownload, type StemSheetDownloadProps } from "./StemSheetDownload";
export { StemStylePicker, applyDescription, type StemStyle, type StemStylePickerProps } from "./StemStylePicker";
export { StemStudio } from "./studio/StemStudio";

/** The Stem Studio's part of the application. */
export const stemStudioFeature = {
  id: "stem-studio",
  panels: [{ id: "stemStudio" as const, component: StemStudio }],
  menu: { openStemStudio: requestStemStudio satisfies MenuActions["openStemStudio"] },
};
