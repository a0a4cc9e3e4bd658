// The stems' services: their pure records, where a stem stands in the book,
// the images made from them, the studio's settings and its requests.

export * from "./model";
export { stemPlacement } from "./stemPlacement";
export { onStemStudioRequest, requestStemStudio } from "./stemStudioRequests";
export { readStudioSettings, writeStudioSettings, type StudioSettingsHost } from "./studioStore";
export { drawCardCanvas, encodeCanvas, loadPicture, stemCardFile, stemSheetPng, SHEET_WIDTH, SHEET_HEIGHT } from "./render/stemImages";
export { brandItems, detailItems, type CardArt, type LoadedImage } from "./render/drawCard";
export { canvasFace, loadFaces } from "./render/typefaceFont";
