// The Location Map's services: the request that opens it, and a place to show on it.

export { focusOnMap, onLocationMapRequest, onMapFocusWaiting, takeMapFocus, toggleLocationMap } from "./mapRequests";
