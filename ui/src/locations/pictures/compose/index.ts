// The picture composer: a look to a framed SVG picture, and the registry the
// kinds' painters fill.

export {
  composeFeature,
  defaultSpan,
  riverWidth,
  EMPTY_PICTURE,
  FIXED_SPAN,
  TRUE_WIDTH,
  WALLED,
  BUILT_SCALES,
  type ComposeOptions,
  type ComposedPicture,
  type Reach,
} from "./composeFeature";
export { fitFeature, type FittedPicture } from "./fitFeature";
export { isSafePicture } from "./imagePicture";
export { liftLiveLines, stripSeams } from "./liveLines";
export {
  registerPainter,
  painterOf,
  hasPainter,
  paintersReady,
  setPainterLoader,
  clearPainters,
  WW,
  setWaterWidth,
  type Painter,
  type PainterFrame,
  type BuiltFrame,
  type SpaceFrame,
} from "./painterRegistry";
