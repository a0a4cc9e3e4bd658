// The locations: their pure records, the owner of their project keys and
// the photo helper.

export * from "./model";
export { locationPhotoFromFile, referencePhotosFromFiles, type PhotoPage } from "./locationPhoto";
export {
  LocationStore,
  LOCATION_KEYS,
  PROFILES_WRITE_MS,
  type LocationRecords,
  type LocationKey,
  type LocationStoreHost,
} from "./store/locationStore";
export { locationsOf, locationsFeature } from "./store/pageLocations";
export { focusLocation, toggleLocationEngine, openLocationMap, onLocationEngineRequest, type LocationEngineRequest } from "./engine";
export * from "./place/model";
