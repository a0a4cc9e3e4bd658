// The real map's pure side: the geocoder's lookups, shared pins, the look of
// a world and the edits of a pin (the views are in view/index.ts).

export { addressOf } from "./model/geocoder";
export { sharingPin, type PinnedName } from "./model/pinLayout";
export { lookOf, type MapLook } from "./model/worldStyles";
export { withLook } from "./model/realPlaces";
export { isMisfit } from "./model/overlayFrame";
export type { MapServices } from "./model/mapServices";
export { realZoomPercent, zoomForSize } from "./model/realZoom";
