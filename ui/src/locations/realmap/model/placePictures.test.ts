import { describe, expect, it } from "vitest";
import { nameMap, normaliseLocationMap, setEntry, type Frame, type Look, type Place } from "../../model";
import { kmEastOf, placePictures, realPlacePictures } from "./placePictures";

// A flat projection: 100 px a degree of longitude, 10 a degree of latitude.
const project = (p: { lat: number; lng: number }) => ({ x: p.lng * 100, y: 1000 - p.lat * 10 });
// At latitude 60 a kilometre east is 1 ÷ (111.32 × 0.5) degrees: 100 ÷ 55.66 px.
const PX_PER_KM = 100 / 55.66;
const FRAME: Frame = { span: 100, ox: 100, oy: 80, x: 0, y: 0, w: 200, h: 100 };
const LOOK: Look = { v: 1, kind: "peak", choices: {}, seed: 1, heightM: null, widthKm: null, turn: 30, tilt: 52 };
const SNAP = "data:image/webp;base64,AAAA";

function mapWith(place: Partial<Place>, unit = "km") {
  const places = nameMap<Place>();
  setEntry(places, "Fell", { world: "w", pin: { lat: 60, lng: 3, address: null }, look: LOOK, lookSnap: SNAP, lookFrame: FRAME, ...place });
  return normaliseLocationMap({ worlds: [{ id: "w", name: "North", kind: "real", unit }], places, routes: [] });
}

const VIEW = { width: 1200, height: 800 };
const marker = (x: number, y: number) => [{ name: "Fell", x, y, spot: null }];

describe("a place's own picture on the real map", () => {
  it("finds the point a kilometre east", () => {
    expect(kmEastOf({ lat: 60, lng: 3 }).lng - 3).toBeCloseTo(1 / 55.66, 12);
    // Near a pole the step stops growing.
    expect(kmEastOf({ lat: 89.99, lng: 0 }).lng).toBeCloseTo(1 / (111.32 * 0.05), 12);
  });

  it.each([
    ["without a span, at the plain width", {}, "km", 170],
    ["with a span, at the map's scale", { lookSpan: 20 }, "km", 20 * PX_PER_KM * 2],
    ["with a span in miles", { lookSpan: 20 }, "miles", 20 * 1.609 * PX_PER_KM * 2],
    ["with a span too wide, capped", { lookSpan: 1000 }, "km", 180],
  ])("is drawn %s", (_what, place, unit, width) => {
    const [p] = realPlacePictures(mapWith(place, unit), unit, marker(300, 400), project, VIEW);
    expect(p!.width).toBeCloseTo(width, 6);
    expect(p!.height).toBeCloseTo(width / 2, 6);
    // The frame's anchor sits on the marker.
    const k = p!.width / FRAME.w;
    expect(p!.x + FRAME.ox * k).toBeCloseTo(300, 6);
    expect(p!.y + FRAME.oy * k).toBeCloseTo(400, 6);
    expect(p!.href).toBe(SNAP);
  });

  it("on a drawn map takes the view's scale and no cap", () => {
    const [p] = placePictures(mapWith({ lookSpan: 100 }), marker(300, 400), () => 3, VIEW, false);
    expect(p!.width).toBeCloseTo(600, 6);
  });

  it.each([
    ["in view", 300, 400, 1],
    ["just inside the margin on the right", 1200 + 40 + 85 - 1, 400, 1],
    ["well off to the right", 1200 + 40 + 85 + 1, 400, 0],
    ["well above the top", 300, -40 - 20 - 1, 0],
  ])("is kept only near the view: %s", (_what, x, y, count) => {
    expect(realPlacePictures(mapWith({}), "km", marker(x, y), project, VIEW)).toHaveLength(count);
  });

  it("is not drawn without a snapshot and its frame", () => {
    const { lookFrame: _f, ...noFrame } = mapWith({}).places.Fell!;
    const bare = mapWith({});
    setEntry(bare.places, "Fell", noFrame);
    expect(realPlacePictures(bare, "km", marker(300, 400), project, VIEW)).toEqual([]);
  });
});
