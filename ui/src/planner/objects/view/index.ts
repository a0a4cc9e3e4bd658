// The story objects' screens: the Object Engine, the Objects window and the
// Objects row of a card.

export { objectsFeature } from "./objectsFeature";
export { cardObjectParts } from "./CardObjectsRow";
export { ObjectEnginePanel, ObjectEngineView, type ObjectsHost } from "./ObjectEnginePanel";
export { ObjectChartsContext, type ObjectCharts } from "./objectCharts";
