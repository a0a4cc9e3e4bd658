// Card views: the card heights and stacking of the board, each track's own
// height or hidden state, and the card-view popover that sets them.

export * from "./model/cardLooks";
export * from "./model/trackLayout";
export * from "./model/applyTrackLayout";
export * from "./model/glance";
