// A character's photos: the strip and grid, the viewer, and adding reference photos.

export { PhotoPreviewStrip, type PhotoPreviewStripProps } from "./PhotoPreviewStrip";
