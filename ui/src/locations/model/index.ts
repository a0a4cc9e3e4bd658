// The locations' pure records: the map (worlds, places, routes, features,
// craft), the notebooks and the extra list read back into shape, the names,
// journey times and their texts, the invented-world layout and journeys.

export * from "./nameMaps";
export * from "./pictures";
export * from "./travelTables";
export * from "./units";
export * from "./craft";
export * from "./locationMap";
export * from "./profiles";
export * from "./locationNames";
export * from "./numberTexts";
export * from "./durations";
export * from "./journeyTimes";
export * from "./worlds";
export * from "./craftTexts";
export * from "./routeTexts";
export * from "./worldLayout";
export * from "./routeFeatures";
export * from "./featureDrawing";
export * from "./journeys";
export * from "./photoRules";
export * from "./craftEditor";
