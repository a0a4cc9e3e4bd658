// The board arc picture and its saving.

export * from "./model";
export { exportBoardArcPicture } from "./exportArcPicture";
