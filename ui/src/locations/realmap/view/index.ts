// The real map of a real world and its address search: the globe with the
// locations' pins, the pin section of a location's panel, the add form with
// its country and search, and the right-click menu at a map point.

export { RealMap, REAL_MAP_PADDING, type RealMapProps } from "./RealMap";
export { RouteFeatureMark } from "./RouteFeatureMark";
export { PinSection, type PinSectionProps } from "./PinSection";
export { RealAddForm, type RealAddFormProps } from "./RealAddForm";
export { RealContextMenu, type RealContextMenuProps } from "./RealContextMenu";
export { useMapServices } from "./useMapServices";
export { useRealPins, type RealPins } from "./useRealPins";
export type { MapController } from "./mapController";
