// The place panel's pure parts: its sentences, the routes from a location
// and the add-route form.

export * from "./placeTexts";
export * from "./placeRoutes";
export * from "./addRouteForm";
