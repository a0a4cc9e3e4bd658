// The locations: their pure records and the photo helper.

export * from "./model";
export { locationPhotoFromFile, referencePhotosFromFiles, type PhotoPage } from "./locationPhoto";
