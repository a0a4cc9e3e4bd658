// Arc records and their building step by step: kinds, ids and new records,
// the lists' edits by id, where anchors are, putting an arc on a card, new
// beats waiting in Orphan Scenes, their order and their placing, and the
// Arcs panel's orders and filters.

export * from "./arcKinds";
export * from "./arcRecords";
export * from "./arcLists";
export * from "./arcPlaces";
export * from "./placeArcStep";
export * from "./arcBeats";
export * from "./waitingSteps";
export * from "./placeWaitingBeat";
export * from "./arcOrder";
export * from "./arcNotes";
export * from "./arcCells";
export * from "./arcGroups";
export { requestArcView, takeArcView, onArcViewRequest, type ArcPanelView } from "./arcViewRequests";
