// Beat Keys on screen: the picker, the note card of an arc step with its
// temperature menu, and the curve of an arc's steps. They take props only;
// the Arcs panel hands them the note, the words and the callbacks.

export { BeatKeyPicker, type BeatKeyPickerProps } from "./BeatKeyPicker";
export { ArcNoteCard, type ArcNoteCardProps, type WordPickerSource } from "./ArcNoteCard";
export { TemperatureMenu, type TemperatureMenuProps } from "./TemperatureMenu";
export { ArcCurveStrip, type ArcCurveStripProps } from "./ArcCurveStrip";
export { EnergyBar, type EnergyBarProps } from "./EnergyBar";
export { measureNoteText } from "./measureNoteText";
