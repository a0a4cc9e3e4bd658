// The label of a geocoder answer's feature: the name (not for a postcode),
// the street with its number, the locality, the city, the state and the
// postcode (one part in the countries that write them together), and the
// country; blanks and repeats dropped.

export interface GeocoderProperties {
  name?: unknown;
  housenumber?: unknown;
  street?: unknown;
  locality?: unknown;
  district?: unknown;
  city?: unknown;
  county?: unknown;
  state?: unknown;
  postcode?: unknown;
  country?: unknown;
  countrycode?: unknown;
  osm_value?: unknown;
}

const STATE_WITH_POSTCODE = new Set(["US", "CA", "AU"]);

/** A property as text; anything else, or blank text, is none. */
export function textOf(v: unknown): string {
  return typeof v === "string" ? v.trim() : typeof v === "number" && Number.isFinite(v) ? String(v) : "";
}

export function isPostcodeResult(p: GeocoderProperties): boolean {
  const name = textOf(p.name);
  return textOf(p.osm_value) === "postcode" || (name !== "" && name === textOf(p.postcode));
}

export function countryCodeOf(p: GeocoderProperties): string {
  return textOf(p.countrycode).toUpperCase();
}

export function featureLabel(p: GeocoderProperties): string {
  const postcodeResult = isPostcodeResult(p);
  const name = textOf(p.name);
  const postcode = textOf(p.postcode) || (postcodeResult ? name : "");
  const state = textOf(p.state);
  const parts: string[] = [];
  if (!postcodeResult) parts.push(name);
  parts.push([textOf(p.housenumber), textOf(p.street)].filter((s) => s !== "").join(" "));
  parts.push(textOf(p.locality) || textOf(p.district));
  parts.push(textOf(p.city) || textOf(p.county));
  if (STATE_WITH_POSTCODE.has(countryCodeOf(p)) && state !== "" && postcode !== "") parts.push(`${state} ${postcode}`);
  else parts.push(state, postcode);
  parts.push(textOf(p.country));
  const kept: string[] = [];
  for (const part of parts) if (part !== "" && !kept.includes(part)) kept.push(part);
  return kept.join(", ");
}
