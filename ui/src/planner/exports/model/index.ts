// What the export screens read of a board: its scenes for the board exports
// and the Story Bible's record.

export { exportScenesOf, exportBoardOf, type ObjectsOf, type SummaryOf } from "./exportScenesOf";
export { bibleObjects, objectNamesByUid } from "./objectsOf";
export { bibleDataOf, bibleStatusLabel, type BibleSources } from "./bibleDataOf";
