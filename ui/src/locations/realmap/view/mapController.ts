// The real map's controller over one container: it loads the map library on
// first use, draws the world in the look asked for, and answers where a pin
// is on screen so the view can place its own HTML markers. Without a style
// host it draws the bundled world; a set-up that fails leaves it "offline".

import type * as MapLibrary from "maplibre-gl";
import type { LngLatBoundsLike, Map as MapLibreMap, StyleSpecification } from "maplibre-gl";
import { isLatLng, type LatLng } from "../model/coordinates";
import { fetchStyle, hostedStyleUrl, raisedStyle } from "../model/hostedStyles";
import type { MapServices } from "../model/mapServices";
import { WORKER_PATH } from "../model/mapVersion";
import { bundledStyle, type MapLook } from "../model/worldStyles";

export type MapStatus = "loading" | "ready" | "offline";

export interface Padding {
  top: number;
  right: number;
  bottom: number;
  left: number;
}

export interface MapControllerOptions {
  look: MapLook;
  services: MapServices;
  /** Points to start on: none centres the globe; one is looked at closely; several are fitted. */
  start: readonly LatLng[];
  startZoom?: number;
  padding: Padding;
  metric: boolean;
  onStatus(status: MapStatus): void;
  /** The camera moved: markers are placed again. */
  onMove(): void;
  /** The camera came to rest. */
  onMoveEnd(): void;
  onClick(at: LatLng, screen: { x: number; y: number }): void;
  onRightClick(at: LatLng, screen: { x: number; y: number }): void;
}

/** A route drawn on the map between two pins; a misfit is dashed. */
export interface RouteLine {
  id: string;
  a: LatLng;
  b: LatLng;
  misfit: boolean;
}

export interface MapController {
  status(): MapStatus;
  /** The screen point of a map point, or null while there is no map or the globe hides it. */
  project(p: LatLng): { x: number; y: number } | null;
  fit(points: readonly LatLng[], padding: Padding): void;
  centre(): LatLng | null;
  focus(p: LatLng, padding: Padding): void;
  zoom(): number;
  fitZoom(points: readonly LatLng[], padding: Padding): number;
  zoomTo(level: number): void;
  setLook(look: MapLook): void;
  setMetric(metric: boolean): void;
  /** The routes, drawn by the map itself under the markers. */
  setRoutes(routes: readonly RouteLine[]): void;
  destroy(): void;
}

type Library = typeof MapLibrary;
let library: Promise<Library> | null = null;

/** The map library, loaded once, its worker served from the application's own assets. */
export function loadMapLibrary(): Promise<Library> {
  if (!library) {
    library = import("maplibre-gl").then((lib) => {
      lib.setWorkerUrl(new URL(WORKER_PATH, window.location.href).href);
      return lib;
    });
    library.catch(() => (library = null));
  }
  return library;
}

const FLY = { speed: 1.1, curve: 1.42 };
const ROUTES = "qm-routes";
const HOSTED_MAX_ZOOM = 15;
// The bundled world is drawn at 1:110 million: closer than this shows nothing more.
const BUNDLED_MAX_ZOOM = 5;

/** The style of a look: the host's when one is set, else the bundled world's. */
async function styleFor(look: MapLook, services: MapServices): Promise<StyleSpecification> {
  const url = hostedStyleUrl(services.styles, look);
  // The world's outlines load with the map library, not with the page.
  if (url === null) return bundledStyle(look, (await import("../model/bundledWorld")).bundledWorld());
  const style = await fetchStyle(url);
  return look === "3d" ? raisedStyle(style, services.elevation) : style;
}

function boundsOf(points: readonly LatLng[]): LngLatBoundsLike {
  let [w, s, e, n] = [180, 90, -180, -90];
  for (const p of points) {
    w = Math.min(w, p.lng);
    e = Math.max(e, p.lng);
    s = Math.min(s, p.lat);
    n = Math.max(n, p.lat);
  }
  return [
    [w, s],
    [e, n],
  ];
}

export function createMapController(container: HTMLElement, options: MapControllerOptions): MapController {
  const MAX_ZOOM = hostedStyleUrl(options.services.styles, options.look) === null ? BUNDLED_MAX_ZOOM : HOSTED_MAX_ZOOM;
  let map: MapLibreMap | null = null;
  let lib: Library | null = null;
  let status: MapStatus = "loading";
  let look = options.look;
  let metric = options.metric;
  let scale: { setUnit(u: "metric" | "imperial"): void } | null = null;
  let gone = false;
  // A focus asked for before the map is made is where it starts.
  let pendingFocus: LatLng | null = null;
  const setStatus = (s: MapStatus) => {
    if (status === s || gone) return;
    status = s;
    options.onStatus(s);
  };

  // Step 5 of set-up: globe always; "3d" tilted over raised ground, the others flat.
  let routes: readonly RouteLine[] = [];
  const routeData = () => ({
    type: "FeatureCollection" as const,
    features: routes.map((r) => ({
      type: "Feature" as const,
      properties: { misfit: r.misfit },
      geometry: {
        type: "LineString" as const,
        coordinates: [
          [r.a.lng, r.a.lat],
          [r.b.lng, r.b.lat],
        ],
      },
    })),
  });
  // A new style drops every layer of the old one, so the routes' own go back on each load.
  const addRoutes = () => {
    if (!map || map.getSource(ROUTES)) return;
    const colour = look === "daylight" ? "rgba(20, 40, 70, 0.75)" : "rgba(255, 255, 255, 0.6)";
    map.addSource(ROUTES, { type: "geojson", data: routeData() });
    map.addLayer({
      id: ROUTES,
      type: "line",
      source: ROUTES,
      filter: ["!", ["get", "misfit"]],
      paint: { "line-color": colour, "line-width": 2 },
    });
    map.addLayer({
      id: `${ROUTES}-misfit`,
      type: "line",
      source: ROUTES,
      filter: ["get", "misfit"],
      paint: { "line-color": "#f0703a", "line-width": 2, "line-dasharray": [3, 2] },
    });
  };

  const applyLook = (animate: boolean) => {
    if (!map) return;
    addRoutes();
    map.setProjection({ type: "globe" });
    if (look === "3d") {
      if (map.getSource("terrain")) map.setTerrain({ source: "terrain", exaggeration: 1.3 });
      if (map.getPitch() < 10) {
        if (animate) map.easeTo({ pitch: 55, duration: 700 });
        else map.jumpTo({ pitch: 55 });
      }
    } else if (map.getPitch() !== 0 || map.getBearing() !== 0) {
      if (animate) map.easeTo({ pitch: 0, bearing: 0, duration: 500 });
      else map.jumpTo({ pitch: 0, bearing: 0 });
    }
  };

  async function build() {
    try {
      lib = await loadMapLibrary();
      const style = await styleFor(look, options.services);
      if (gone) return;
      const start = pendingFocus ? [pendingFocus] : options.start.filter((p) => isLatLng(p.lat, p.lng));
      const one = start.length === 1 ? start[0]! : null;
      const startZoom = pendingFocus ? MAX_ZOOM : (options.startZoom ?? 1.6);
      pendingFocus = null;
      const made = new lib.Map({
        container,
        style,
        center: one ? [one.lng, one.lat] : [0, 25],
        zoom: one ? Math.min(startZoom, MAX_ZOOM) : 1.3,
        attributionControl: { compact: true },
        maxPitch: 70,
        ...(start.length > 1 ? { bounds: boundsOf(start), fitBoundsOptions: { padding: options.padding, maxZoom: MAX_ZOOM } } : {}),
      });
      map = made;
      const control = new lib.ScaleControl({ maxWidth: 120, unit: metric ? "metric" : "imperial" });
      made.addControl(control, "bottom-right");
      scale = control;
      made.scrollZoom.setWheelZoomRate(0.004);
      made.on("style.load", () => applyLook(false));
      made.on("load", () => setStatus("ready"));
      made.on("error", () => {
        if (status === "loading") setStatus("offline");
      });
      made.on("move", options.onMove);
      made.on("resize", options.onMove);
      made.on("moveend", options.onMoveEnd);
      const at = (e: { lngLat: { lat: number; lng: number }; point: { x: number; y: number } }) =>
        [
          { lat: e.lngLat.lat, lng: e.lngLat.lng },
          { x: e.point.x, y: e.point.y },
        ] as const;
      made.on("click", (e) => options.onClick(...at(e)));
      made.on("contextmenu", (e) => options.onRightClick(...at(e)));
    } catch {
      if (map) map.remove();
      map = null;
      setStatus("offline");
    }
  }

  // While offline, coming back online rebuilds the map.
  const retry = () => {
    if (status !== "offline" || gone || !navigator.onLine) return;
    status = "loading";
    options.onStatus("loading");
    void build();
  };
  window.addEventListener("online", retry);
  window.addEventListener("focus", retry);
  void build();

  const fitZoom = (points: readonly LatLng[], padding: Padding) => {
    if (points.length === 0) return 1.3;
    if (points.length === 1 || !map) return MAX_ZOOM;
    const cam = map.cameraForBounds(boundsOf(points), { padding, maxZoom: MAX_ZOOM });
    return cam?.zoom ?? MAX_ZOOM;
  };

  return {
    status: () => status,
    project(p) {
      if (!map || !isLatLng(p.lat, p.lng)) return null;
      // A pin on the far side of the globe has no place on screen.
      const transform = (map as unknown as { transform?: { isLocationOccluded?(l: unknown): boolean } }).transform;
      if (lib && transform?.isLocationOccluded?.(new lib.LngLat(p.lng, p.lat))) return null;
      const pt = map.project([p.lng, p.lat]);
      return Number.isFinite(pt.x) && Number.isFinite(pt.y) ? { x: pt.x, y: pt.y } : null;
    },
    fit(points, padding) {
      if (!map || points.length === 0) return;
      if (points.length === 1) return this.focus(points[0]!, padding);
      map.fitBounds(boundsOf(points), { padding, maxZoom: MAX_ZOOM, ...FLY });
    },
    centre() {
      if (!map) return null;
      const c = map.getCenter();
      return { lat: c.lat, lng: c.lng };
    },
    focus(p, padding) {
      if (!map) {
        pendingFocus = isLatLng(p.lat, p.lng) ? p : null;
        return;
      }
      map.flyTo({ center: [p.lng, p.lat], zoom: Math.max(map.getZoom(), MAX_ZOOM), padding, ...FLY });
    },
    zoom: () => map?.getZoom() ?? 1.3,
    fitZoom,
    zoomTo(level) {
      map?.easeTo({ zoom: level, duration: 350 });
    },
    setLook(next) {
      if (next === look) return;
      look = next;
      const m = map;
      if (!m) return;
      if (m.getTerrain()) m.setTerrain(null);
      void styleFor(next, options.services)
        .then((style) => {
          if (gone || map !== m) return;
          m.setStyle(style, { diff: false });
          m.once("style.load", () => applyLook(true));
          // A style that is already in place fires no load of its own.
          if (m.isStyleLoaded()) applyLook(true);
        })
        .catch(() => undefined);
    },
    setRoutes(next) {
      routes = next;
      const source = map?.getSource(ROUTES) as { setData?(d: unknown): void } | undefined;
      source?.setData?.(routeData());
    },
    setMetric(next) {
      metric = next;
      scale?.setUnit(next ? "metric" : "imperial");
    },
    destroy() {
      gone = true;
      window.removeEventListener("online", retry);
      window.removeEventListener("focus", retry);
      map?.remove();
      map = null;
    },
  };
}
