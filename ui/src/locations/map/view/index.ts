// The Location Map screen and its place in the application.

export { locationMapFeature } from "./locationMapFeature";
export { LocationMapView, type LocationMapViewProps } from "./LocationMapView";
export { LocationBandContext, type LocationBandProps } from "./mapBand";
export { FeatureEditorContext, useFeatureEditor, type FeatureEditorProps, type FeatureEditorResult } from "./featureEditorHook";
