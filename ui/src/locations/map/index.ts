// The Location Map's services: the request that opens it.

export { onLocationMapRequest, toggleLocationMap } from "./mapRequests";
