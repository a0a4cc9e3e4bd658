// The board arc picture: the active board as SVG text, and the file it is saved as.

export { boardArcPicture, pictureWidth, PICTURE_H, type ArcPictureCard, type ArcPictureInput } from "./boardArcPicture";
export { arcPictureFileName } from "./arcPictureFileName";
