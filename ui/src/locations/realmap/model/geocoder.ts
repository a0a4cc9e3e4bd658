// Address search and reverse lookups against the configured geocoder. Its
// answers are outside input: an answer over 1 MB is ignored, a point must be
// finite and on the globe, and labels are only ever shown as text. Requests
// go out as absolute URLs to the geocoder's own origin, with no credentials
// and none of the online service's headers.

import { isLatLng, type LatLng } from "./coordinates";
import { countryCodeOf, featureLabel, isPostcodeResult, type GeocoderProperties } from "./geocoderLabels";
import { serviceUrl } from "./mapServices";

export interface SearchResult {
  label: string;
  lat: number;
  lng: number;
  /** None for a postcode result. */
  name?: string;
  /** Upper case; "" when the answer gives none. */
  cc: string;
}

export interface Country {
  code: string;
  name: string;
}

export const MAX_RESULTS = 6;
export const REVERSE_TIMEOUT_MS = 2500;
export const MAX_ANSWER_BYTES = 1024 * 1024;

/** The search request for a text, or null when nothing is to be sent (under 3 characters, or no geocoder). */
export function searchUrl(geocoder: string, text: string, bias: LatLng | null, country: Country | null): string | null {
  const q = text.trim();
  if (q.length < 3) return null;
  const query: Record<string, string> = {
    q: country ? `${q}, ${country.name}` : q,
    limit: country ? "15" : String(MAX_RESULTS),
    lang: "en",
  };
  if (bias && isLatLng(bias.lat, bias.lng)) {
    query.lat = bias.lat.toFixed(4);
    query.lon = bias.lng.toFixed(4);
  }
  return serviceUrl(geocoder, "/api/", query);
}

export function reverseUrl(geocoder: string, p: LatLng): string | null {
  if (!isLatLng(p.lat, p.lng)) return null;
  return serviceUrl(geocoder, "/reverse", { lat: p.lat.toFixed(6), lon: p.lng.toFixed(6), limit: "1", lang: "en" });
}

interface PointFeature {
  properties: GeocoderProperties;
  at: LatLng;
}

/** The features of a GeoJSON answer that have a point on the globe. */
function pointFeatures(answer: unknown): PointFeature[] {
  const features = (answer as { features?: unknown } | null)?.features;
  if (!Array.isArray(features)) return [];
  const out: PointFeature[] = [];
  for (const f of features) {
    const geometry = (f as { geometry?: { type?: unknown; coordinates?: unknown } } | null)?.geometry;
    const c = geometry?.coordinates;
    if (geometry?.type !== "Point" || !Array.isArray(c)) continue;
    const [lng, lat] = c as unknown[];
    if (!isLatLng(lat, lng)) continue;
    const props = (f as { properties?: unknown }).properties;
    out.push({
      properties: props && typeof props === "object" ? (props as GeocoderProperties) : {},
      at: { lat: lat as number, lng: lng as number },
    });
  }
  return out;
}

/** The results of a search answer: in the chosen country only, labelled, no label twice, at most six. */
export function searchResults(answer: unknown, country: Country | null): SearchResult[] {
  const out: SearchResult[] = [];
  for (const { properties, at } of pointFeatures(answer)) {
    const cc = countryCodeOf(properties);
    if (country && cc !== country.code) continue;
    const label = featureLabel(properties);
    if (label === "" || out.some((r) => r.label === label)) continue;
    const r: SearchResult = { label, lat: at.lat, lng: at.lng, cc };
    const name = typeof properties.name === "string" ? properties.name.trim() : "";
    if (!isPostcodeResult(properties) && name !== "") r.name = name;
    out.push(r);
    if (out.length === MAX_RESULTS) break;
  }
  return out;
}

/** The properties of the nearest feature of a reverse answer, or null. */
export function reverseProperties(answer: unknown): GeocoderProperties | null {
  return pointFeatures(answer)[0]?.properties ?? null;
}

/** The body of an OK answer as JSON; null for one over 1 MB or not JSON. */
async function boundedJson(response: Response): Promise<unknown> {
  const declared = Number(response.headers.get("content-length"));
  if (Number.isFinite(declared) && declared > MAX_ANSWER_BYTES) return null;
  const body = await response.arrayBuffer();
  if (body.byteLength > MAX_ANSWER_BYTES) return null;
  try {
    return JSON.parse(new TextDecoder().decode(body));
  } catch {
    return null;
  }
}

function request(url: string, signal: AbortSignal | undefined): Promise<Response> {
  return fetch(url, {
    method: "GET",
    credentials: "omit",
    referrerPolicy: "no-referrer",
    signal,
    headers: { accept: "application/geo+json, application/json" },
  });
}

/** Searches for a text; fails with "search " and the status on a non-OK answer, and when there is no geocoder. */
export async function searchPlaces(
  geocoder: string,
  text: string,
  bias: LatLng | null,
  signal?: AbortSignal,
  country: Country | null = null,
): Promise<SearchResult[]> {
  if (text.trim().length < 3) return [];
  const url = searchUrl(geocoder, text, bias, country);
  if (url === null) throw new Error("search offline");
  const response = await request(url, signal);
  if (!response.ok) throw new Error(`search ${response.status}`);
  return searchResults(await boundedJson(response), country);
}

/** The nearest feature's properties, or null on any failure, a non-OK answer or after the time-out. */
export async function reverseLookup(geocoder: string, p: LatLng, timeoutMs = REVERSE_TIMEOUT_MS): Promise<GeocoderProperties | null> {
  const url = reverseUrl(geocoder, p);
  if (url === null) return null;
  const abort = new AbortController();
  const timer = setTimeout(() => abort.abort(), timeoutMs);
  try {
    const response = await request(url, abort.signal);
    if (!response.ok) return null;
    return reverseProperties(await boundedJson(response));
  } catch {
    return null;
  } finally {
    clearTimeout(timer);
  }
}

/** The address of a point, or null. */
export async function addressOf(geocoder: string, p: LatLng): Promise<string | null> {
  const props = await reverseLookup(geocoder, p);
  if (!props) return null;
  const label = featureLabel(props);
  return label === "" ? null : label;
}

/** The country code of a point, or null. */
export async function countryOf(geocoder: string, p: LatLng): Promise<string | null> {
  const props = await reverseLookup(geocoder, p);
  const cc = props ? countryCodeOf(props) : "";
  return cc === "" ? null : cc;
}
