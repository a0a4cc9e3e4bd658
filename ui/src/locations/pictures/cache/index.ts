// Feature pictures as bitmaps: rastering a composed SVG, the run's picture
// cache with the shipped index, the writer's own picture files, and the
// picker's tiles and thumbnails.

export { rasterFeature, DID_NOT_DRAW, type RasterPage, type RasterResult, type Box } from "./rasterFeature";
export { pictureKey, type Frame, type PictureRecord } from "./pictureKey";
export { PictureCache, pictureAhead, pictureFor, pictureNow, DEFAULT_LIMITS, ROUTE_SPAN_PX, type CacheLimits } from "./pictureCache";
export { ownPicture, byteSize, OWN_TOO_LARGE, OWN_UNREADABLE, type OwnPicturePage } from "./ownPicture";
export { tileSrc, thumbnailSvg, svgDataUrl, rasterThumbnail, rasteredThumbnail } from "./thumbnails";
export { PICTURE_INDEX } from "./pictureIndex";
export { TILE_LIST } from "./tileList";
