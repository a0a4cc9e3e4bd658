export * from "./characterPhotos";
export { picturesFromFiles } from "./addPhotoFiles";
