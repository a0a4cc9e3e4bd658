import { describe, expect, it } from "vitest";
import { nameMap, normaliseLocationMap, setEntry, type Frame, type Look, type Place } from "../../model";
import type { LatLng } from "./coordinates";
import type { OverlayRoute } from "./overlayFrame";
import { alongRouteLine, realRouteFeatures } from "./routeFeatureSpots";

// A flat projection of degrees, 10 px each, with a band from 60° to 70° east out of sight, as a globe's far side is.
const project = (p: LatLng) => (p.lng > 60 && p.lng < 70 ? null : { x: p.lng * 10, y: 900 - p.lat * 10 });
const FRAME: Frame = { span: 100, ox: 50, oy: 80, x: 0, y: 0, w: 100, h: 90 };
const LOOK: Look = { v: 1, kind: "peak", choices: {}, seed: 1, heightM: null, widthKm: null, turn: 30, tilt: 52 };
const feature = (id: string, at: number | null, snap: string | null = "data:image/webp;base64,AA==") => ({
  id,
  look: LOOK,
  snap,
  frame: snap ? FRAME : null,
  at,
  past: null,
  passM: null,
  heldHours: null,
});

function mapOf(b: LatLng, features: ReturnType<typeof feature>[]) {
  const places = nameMap<Place>();
  setEntry(places, "Fell", { world: "w", pin: { lat: 0, lng: 0, address: null } });
  setEntry(places, "Strand", { world: "w", pin: { ...b, address: null } });
  return normaliseLocationMap({
    worlds: [{ id: "w", name: "Earth", kind: "real", unit: "km" }],
    places,
    routes: [{ id: "r", a: "Fell", b: "Strand", features }],
  });
}

function frameOf(map: ReturnType<typeof mapOf>, spread = false): OverlayRoute[] {
  const pin = (n: string) => map.places[n]!.pin!;
  return [{ route: map.routes[0]!, a: project(pin("Fell"))!, b: project(pin("Strand"))!, label: "", misfit: false, spread }];
}

const VIEW = { width: 1200, height: 900 };
const spots = (map: ReturnType<typeof mapOf>, spread = false) =>
  realRouteFeatures(
    map,
    frameOf(map, spread),
    project,
    null,
    () => 500,
    () => null,
    VIEW,
  );

describe("features on the real map's routes", () => {
  it.each([
    ["along the equator, evenly", { lat: 0, lng: 0 }, { lat: 0, lng: 80 }, 0.25, { lat: 0, lng: 20 }],
    // Halfway up the flat map from the equator to 60° north is well short of 30°.
    ["northwards, by the flat map's stretch", { lat: 0, lng: 0 }, { lat: 60, lng: 0 }, 0.5, { lat: 35.264, lng: 0 }],
    ["at its ends, the pins", { lat: -20, lng: 10 }, { lat: 50, lng: 40 }, 1, { lat: 50, lng: 40 }],
  ])("are placed on the line the map draws: %s", (_what, a, b, share, want) => {
    const p = alongRouteLine(a, b, share);
    expect(p.lat).toBeCloseTo(want.lat, 3);
    expect(p.lng).toBeCloseTo(want.lng, 9);
  });

  it("stand where the globe's line is, leave out those out of sight, and share the route's length between the pictures", () => {
    const map = mapOf({ lat: 60, lng: 80 }, [feature("near", 0.25), feature("hidden", 0.8)]);
    const [near, ...rest] = spots(map);
    expect(rest).toEqual([]);
    const on = alongRouteLine({ lat: 0, lng: 0 }, { lat: 60, lng: 80 }, 0.25);
    expect(near!.at.x).toBeCloseTo(on.lng * 10, 9);
    expect(near!.at.y).toBeCloseTo(900 - on.lat * 10, 9);
    // Two present pictures on a line of hypot(800, 600) px: each up to 1.25 × L ÷ 2 wide, but never over 180 px.
    expect(near!.picture!.width).toBe(180);
  });

  it("keep to the straight line between markers spread round a shared pin, and draw a placeholder until a picture exists", () => {
    const map = mapOf({ lat: 60, lng: 80 }, [feature("f", 0.5, null)]);
    const [f] = spots(map, true);
    expect(f!.at).toEqual({ x: 400, y: 600 });
    expect(f!.picture).toBeNull();
  });

  it("skip what lies well outside the view", () => {
    const map = mapOf({ lat: -80, lng: 80 }, [feature("south", 0.95)]);
    expect(spots(map)).toEqual([]);
  });
});
