// The Character Map: the cast laid out by its relationships.

export { CharacterMapView, type CharacterMapViewProps } from "./CharacterMapView";
export { MapBandContext, type MapBandProps, type MapStorySteps } from "./mapBand";
