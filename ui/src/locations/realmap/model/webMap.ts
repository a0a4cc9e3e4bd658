// Looking around a pin in the outside web map, in the browser, in satellite view.

import type { LatLng } from "./coordinates";
import { serviceUrl } from "./mapServices";

/** The web map at the point, or null when no web map is configured. */
export function webMapUrl(webMap: string, p: LatLng): string | null {
  return serviceUrl(webMap, "/maps/@", {
    api: "1",
    map_action: "map",
    center: `${p.lat.toFixed(6)},${p.lng.toFixed(6)}`,
    zoom: "17",
    basemap: "satellite",
  });
}

/** The web map's name as the buttons say it: its host without "www.". */
export function webMapName(webMap: string): string {
  try {
    return new URL(webMap).hostname.replace(/^www\./, "");
  } catch {
    return "the web map";
  }
}
