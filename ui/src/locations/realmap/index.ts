// The real map's pure side: the geocoder's lookups, shared pins, the look of
// a world, the edits of a pin, and places' own pictures (drawn maps too) (the views are in view/index.ts).

export { addressOf } from "./model/geocoder";
export { sharingPin, type PinnedName } from "./model/pinLayout";
export { lookOf, type MapLook } from "./model/worldStyles";
export { withLook } from "./model/realPlaces";
export { isMisfit } from "./model/overlayFrame";
export { placePictures, type PlacePicture } from "./model/placePictures";
export type { MapServices } from "./model/mapServices";
export { realZoomPercent, zoomForSize } from "./model/realZoom";
