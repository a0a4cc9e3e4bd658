// What the export screens read of a board: its scenes for the board exports
// and the Story Bible's record.

export { exportScenesOf, exportBoardOf, type SummaryOf } from "./exportScenesOf";
export { bibleDataOf, bibleStatusLabel, type BibleSources } from "./bibleDataOf";
