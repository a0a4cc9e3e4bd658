import { afterEach, describe, expect, it, vi } from "vitest";
import { addressOf, MAX_ANSWER_BYTES, reverseUrl, searchPlaces, searchResults, searchUrl } from "./geocoder";
import { featureLabel } from "./geocoderLabels";
import { serviceUrl } from "./mapServices";
import { webMapUrl } from "./webMap";
import { libraryFetch, setLibraryService } from "../../../cardvault";

const GEO = "http://127.0.0.1:9300";
const FRANCE = { code: "FR", name: "France" };

function point(lng: number, lat: number, properties: Record<string, unknown>) {
  return { type: "Feature", geometry: { type: "Point", coordinates: [lng, lat] }, properties };
}
const collection = (...features: unknown[]) => ({ type: "FeatureCollection", features });
const queryOf = (url: string | null) => Object.fromEntries(new URL(url!).searchParams);

describe("the search request", () => {
  it.each([
    ["a plain text", "Paris", null, null, { q: "Paris", limit: "6", lang: "en" }],
    ["a country chosen", "Paris", null, FRANCE, { q: "Paris, France", limit: "15", lang: "en" }],
    [
      "a bias point, to four decimals",
      " Leeds ",
      { lat: 51.50735, lng: -0.127758 },
      null,
      { q: "Leeds", limit: "6", lang: "en", lat: "51.5074", lon: "-0.1278" },
    ],
    ["text that would break a query", "a&b=c #1", null, null, { q: "a&b=c #1", limit: "6", lang: "en" }],
  ])("%s", (_what, text, bias, country, query) => {
    const url = searchUrl(GEO, text, bias, country);
    expect(new URL(url!).origin + new URL(url!).pathname).toBe(`${GEO}/api/`);
    expect(queryOf(url)).toEqual(query);
  });

  it.each([
    ["two characters", "Pa"],
    ["spaces round two characters", "  Pa  "],
  ])("sends nothing for %s", async (_what, text) => {
    const fetch = vi.fn();
    vi.stubGlobal("fetch", fetch);
    expect(searchUrl(GEO, text, null, null)).toBeNull();
    expect(await searchPlaces(GEO, text, null)).toEqual([]);
    expect(fetch).not.toHaveBeenCalled();
  });

  it("reverses a point to six decimals with one answer in English", () => {
    expect(queryOf(reverseUrl(GEO, { lat: 51.5074, lng: -0.1278 }))).toEqual({
      lat: "51.507400",
      lon: "-0.127800",
      limit: "1",
      lang: "en",
    });
    expect(reverseUrl(GEO, { lat: 95, lng: 0 })).toBeNull();
  });
});

// A geocoder URL is only ever absolute, under a configured http(s) origin.
describe("service addresses", () => {
  it.each([
    ["no geocoder set", ""],
    ["a bare path, which would reach the online service", "/api"],
    ["an origin with a path", "https://geo.example/v1"],
    ["a user part", "https://me@geo.example"],
    ["another scheme", "javascript:alert(1)"],
    ["a file", "file:///etc/passwd"],
  ])("builds no request with %s", (_what, origin) => {
    expect(serviceUrl(origin, "/api/", { q: "Paris" })).toBeNull();
  });

  it("keeps a path from leaving the origin", () => {
    expect(serviceUrl(GEO, "//evil.example/api/", {})).toBeNull();
    expect(serviceUrl("https://geo.example/", "/reverse", { lat: "1" })).toBe("https://geo.example/reverse?lat=1");
  });

  it("opens the web map at the pin in satellite view", () => {
    const url = new URL(webMapUrl("https://look.example", { lat: 48.8566, lng: 2.3522 })!);
    expect(url.pathname).toBe("/maps/@");
    expect(Object.fromEntries(url.searchParams)).toEqual({
      api: "1",
      map_action: "map",
      center: "48.856600,2.352200",
      zoom: "17",
      basemap: "satellite",
    });
    expect(webMapUrl("", { lat: 1, lng: 2 })).toBeNull();
  });
});

describe("labels", () => {
  it.each([
    [
      "a city",
      { name: "Paris", city: "Paris", state: "Ile-de-France", country: "France", countrycode: "FR" },
      "Paris, Ile-de-France, France",
    ],
    [
      "a street address",
      {
        name: "Baker House",
        housenumber: "221",
        street: "Baker Street",
        district: "Marylebone",
        city: "London",
        postcode: "NW1 6XE",
        country: "United Kingdom",
      },
      "Baker House, 221 Baker Street, Marylebone, London, NW1 6XE, United Kingdom",
    ],
    ["a postcode result", { name: "75001", osm_value: "postcode", city: "Paris", country: "France" }, "Paris, 75001, France"],
    ["a postcode result without a postcode field", { name: "SW1A 1AA", postcode: "SW1A 1AA", city: "London" }, "London, SW1A 1AA"],
    [
      "a United States address",
      { name: "Pier 39", city: "San Francisco", state: "California", postcode: "94133", country: "United States", countrycode: "us" },
      "Pier 39, San Francisco, California 94133, United States",
    ],
    [
      "a US state without a postcode",
      { name: "Boise", state: "Idaho", country: "United States", countrycode: "US" },
      "Boise, Idaho, United States",
    ],
    ["the county when there is no city", { name: "Hay", county: "Powys", country: "United Kingdom" }, "Hay, Powys, United Kingdom"],
    ["blanks and repeats dropped", { name: " ", locality: "Mdina", city: "Mdina", country: "Malta", state: 7 }, "Mdina, 7, Malta"],
    ["nothing to say", { osm_value: "house" }, ""],
  ])("%s", (_what, props, label) => {
    expect(featureLabel(props)).toBe(label);
  });
});

describe("search answers", () => {
  const paris = point(2.3522, 48.8566, { name: "Paris", city: "Paris", country: "France", countrycode: "FR" });
  const texas = point(-95.5555, 33.6609, {
    name: "Paris",
    city: "Paris",
    state: "Texas",
    postcode: "75460",
    country: "United States",
    countrycode: "US",
  });

  it("drops results outside the chosen country", () => {
    expect(searchResults(collection(texas, paris), FRANCE)).toEqual([
      { label: "Paris, France", lat: 48.8566, lng: 2.3522, name: "Paris", cc: "FR" },
    ]);
    expect(searchResults(collection(texas, paris), null).map((r) => r.cc)).toEqual(["US", "FR"]);
  });

  it("gives a postcode result no name", () => {
    const [r] = searchResults(
      collection(point(2.34, 48.86, { name: "75001", osm_value: "postcode", country: "France", countrycode: "fr" })),
      null,
    );
    expect(r).toEqual({ label: "75001, France", lat: 48.86, lng: 2.34, cc: "FR" });
  });

  it.each([
    ["a point off the globe", point(200, 10, { name: "Nowhere" })],
    ["a point that is not a number", point(Number.NaN, 10, { name: "Nowhere" })],
    [
      "a line",
      {
        type: "Feature",
        geometry: {
          type: "LineString",
          coordinates: [
            [0, 0],
            [1, 1],
          ],
        },
        properties: { name: "Road" },
      },
    ],
    ["no geometry", { type: "Feature", properties: { name: "Nowhere" } }],
  ])("skips %s", (_what, f) => {
    expect(searchResults(collection(f, paris), null).map((r) => r.label)).toEqual(["Paris, France"]);
  });

  it("keeps each label once and at most six", () => {
    const many = Array.from({ length: 9 }, (_, i) => point(i, i, { name: `Town ${i % 7}` }));
    expect(searchResults(collection(...many), null).map((r) => r.label)).toEqual([
      "Town 0",
      "Town 1",
      "Town 2",
      "Town 3",
      "Town 4",
      "Town 5",
    ]);
  });

  it.each([null, "text", { features: "no" }, []])("reads nothing from %j", (answer) => {
    expect(searchResults(answer, null)).toEqual([]);
  });
});

describe("talking to the geocoder", () => {
  afterEach(() => {
    vi.unstubAllGlobals();
    vi.useRealTimers();
  });

  it("sends an absolute request with no credentials and no application key", async () => {
    const fetch = vi.fn(async (_url: string, _init?: RequestInit) => new Response(JSON.stringify(collection())));
    vi.stubGlobal("fetch", fetch);
    await searchPlaces(GEO, "Paris", null, undefined, FRANCE);
    const [url, init] = fetch.mock.calls[0]!;
    expect(url.startsWith(`${GEO}/api/?`)).toBe(true);
    expect(init?.credentials).toBe("omit");
    expect(Object.keys(init?.headers ?? {}).map((h) => h.toLowerCase())).not.toContain("x-qr-app-key");
  });

  // The library's router adds the key for the online service; a geocoder request is never one it takes.
  it("is refused by the library's router, which sends nothing to the online service", async () => {
    const fetch = vi.fn(async () => new Response("{}"));
    vi.stubGlobal("fetch", fetch);
    setLibraryService({ origin: "http://127.0.0.1:8123", appKey: "ab".repeat(32) });
    try {
      const url = searchUrl(GEO, "Paris", null, null)!;
      await expect(libraryFetch(url)).rejects.toThrow("Not a library request");
      expect(fetch).not.toHaveBeenCalled();
    } finally {
      setLibraryService(null);
    }
  });

  it("fails with the status on a non-OK answer, and with no geocoder", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response("", { status: 503 })),
    );
    await expect(searchPlaces(GEO, "Paris", null)).rejects.toThrow("search 503");
    await expect(searchPlaces("", "Paris", null)).rejects.toThrow();
  });

  it("ignores an answer over 1 MB", async () => {
    const big = JSON.stringify(collection(point(2.35, 48.85, { name: "Paris", note: "x".repeat(MAX_ANSWER_BYTES) })));
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response(big)),
    );
    expect(await searchPlaces(GEO, "Paris", null)).toEqual([]);
    expect(await addressOf(GEO, { lat: 48.85, lng: 2.35 })).toBeNull();
  });

  it.each([
    ["a failure", () => Promise.reject(new TypeError("offline"))],
    ["a non-OK answer", async () => new Response("{}", { status: 500 })],
    ["an answer that is not JSON", async () => new Response("<html>")],
  ])("gives no address on %s", async (_what, answer) => {
    vi.stubGlobal("fetch", vi.fn(answer));
    expect(await addressOf(GEO, { lat: 1, lng: 2 })).toBeNull();
  });

  it("gives up on a reverse lookup after 2.5 seconds", async () => {
    vi.useFakeTimers();
    vi.stubGlobal(
      "fetch",
      vi.fn(
        (_url: string, init?: RequestInit) =>
          new Promise<Response>((_resolve, reject) =>
            init?.signal?.addEventListener("abort", () => reject(new DOMException("", "AbortError"))),
          ),
      ),
    );
    const address = addressOf(GEO, { lat: 1, lng: 2 });
    await vi.advanceTimersByTimeAsync(2500);
    expect(await address).toBeNull();
  });

  it("reads the address of the nearest feature", async () => {
    vi.stubGlobal(
      "fetch",
      vi.fn(async () => new Response(JSON.stringify(collection(point(2.35, 48.85, { name: "Louvre", city: "Paris", country: "France" }))))),
    );
    expect(await addressOf(GEO, { lat: 48.85, lng: 2.35 })).toBe("Louvre, Paris, France");
  });
});
