// The board exports: a board's plan (not its prose) as structured text and OPML.

export * from "./exportScenes";
export { cardProse } from "./sceneProse";
export { exportText, exportTextAll, type ExportFile } from "./boardText";
export { exportOpml, exportOpmlAll, opmlAttr } from "./boardOpml";
export { exportPdfData, lensColour } from "./boardDataSheet";
export {
  boardPosterSvg,
  exportPdfA4Visual,
  exportPdfA3Visual,
  exportImageA4,
  exportImageA3,
  type PosterPaper,
  type PosterInput,
} from "./boardPoster";
