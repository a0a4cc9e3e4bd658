// The guided tour's view.

export { TourOverlay, MISSING_TARGET_MS, type TourOverlayProps } from "./TourOverlay";
