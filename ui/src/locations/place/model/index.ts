// The place panel's pure parts: its sentences, the routes from a location,
// the add-route form, the way editor, the time tables, the features' order,
// and the scenes, plot threads and characters of a location.

export * from "./placeTexts";
export * from "./placeRoutes";
export * from "./addRouteForm";
export * from "./wayEditor";
export * from "./timeTables";
export * from "./featureOrder";
export * from "./placeScenes";
export * from "./placeThreads";
export * from "./placeEdits";
