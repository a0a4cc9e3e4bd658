// Coordinates a writer pastes: "51.5074° N, 0.1278° W", "-33.86, 151.21" or
// "33.86 S 151.21 E". Anything out of range is refused, never wrapped.

export interface LatLng {
  lat: number;
  lng: number;
}

const NUMBER = String.raw`([+-]?(?:\d+(?:\.\d*)?|\.\d+))`;
const PAIR = new RegExp(String.raw`^${NUMBER}\s*([NS])?\s*(?:,\s*|\s+)${NUMBER}\s*([EW])?$`, "i");

/** The point the text names, or null when it is not a latitude and longitude in range. */
export function parseCoordinates(text: string): LatLng | null {
  const m = PAIR.exec(text.replace(/°/g, " ").trim());
  if (!m) return null;
  let lat = Number(m[1]);
  let lng = Number(m[3]);
  if (m[2]?.toUpperCase() === "S") lat = -lat;
  if (m[4]?.toUpperCase() === "W") lng = -lng;
  return isLatLng(lat, lng) ? { lat, lng } : null;
}

/** A finite latitude within ±90 and longitude within ±180. */
export function isLatLng(lat: unknown, lng: unknown): boolean {
  return (
    typeof lat === "number" &&
    typeof lng === "number" &&
    Number.isFinite(lat) &&
    Number.isFinite(lng) &&
    Math.abs(lat) <= 90 &&
    Math.abs(lng) <= 180
  );
}

/** "51.50740, -0.12780": a point to five decimals, as the panel shows it. */
export function coordinatesText(p: LatLng, decimals = 5): string {
  return `${p.lat.toFixed(decimals)}, ${p.lng.toFixed(decimals)}`;
}
