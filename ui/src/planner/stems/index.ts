// The stems' services: their pure records, where a stem stands in the book,
// and the images made from them.

export * from "./model";
export { noteInManuscript, proseOfNote, stemPlacement } from "./stemPlacement";
export { drawCardCanvas, encodeCanvas, loadPicture, stemCardFile, stemSheetPng, SHEET_WIDTH, SHEET_HEIGHT } from "./render/stemImages";
export { brandItems, cardContext, detailItems, type CardArt, type LoadedImage } from "./render/drawCard";
export { canvasFace, loadFaces } from "./render/typefaceFont";
export { coverRect } from "./render/paper";
