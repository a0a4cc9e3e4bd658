// The stems' screens: the note card, the stem sheet with its download and the
// style picker, shown by the Notes panel and the Stem Studio.

export { NoteCard, type NoteCardProps } from "./NoteCard";
export { StemSheet, type StemSheetProps } from "./StemSheet";
export { StemSheetDownload, type StemSheetDownloadProps } from "./StemSheetDownload";
export { StemStylePicker, applyDescription, type StemStyle, type StemStylePickerProps } from "./StemStylePicker";
export { faceMeasure, useBoxSize, useFontsLoaded } from "./useFitSize";
