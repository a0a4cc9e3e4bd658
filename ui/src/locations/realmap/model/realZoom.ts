// The real map's zoom as the zoom control reads it: a percentage of the zoom
// that fits the world's pins, each doubling of scale one level.

export function realZoomPercent(zoom: number, fitZoom: number): number {
  return 100 * 2 ** (zoom - fitZoom);
}

export function zoomForSize(fitZoom: number, percent: number): number {
  return fitZoom + Math.log2(percent / 100);
}
