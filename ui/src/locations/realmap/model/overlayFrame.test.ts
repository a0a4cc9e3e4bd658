import { describe, expect, it } from "vitest";
import { nameMap, normaliseLocationMap, setEntry, type Place } from "../../model";
import { isMisfit, overlayFrame, pinnedNames, realMisfitNotice } from "./overlayFrame";
import { realZoomPercent, zoomForSize } from "./realZoom";

function world() {
  const places = nameMap<Place>();
  const pin = (lat: number, lng: number) => ({ lat, lng, address: null });
  setEntry(places, "Inn", { world: "w", pin: pin(50, 1) });
  setEntry(places, "Stable", { world: "w", pin: pin(50, 1) });
  setEntry(places, "Mill", { world: "w", pin: pin(51, 2) });
  setEntry(places, "Far side", { world: "w", pin: pin(-50, 179) });
  setEntry(places, "Unpinned", { world: "w", pin: null });
  setEntry(places, "Elsewhere", { world: "x", pin: pin(51, 3) });
  return normaliseLocationMap({
    worlds: [
      { id: "w", name: "Here", kind: "real", unit: "km" },
      { id: "x", name: "There", kind: "real", unit: "km" },
    ],
    places,
    routes: [
      { id: "inn-mill", a: "Inn", b: "Mill" },
      { id: "mill-far", a: "Mill", b: "Far side" },
      { id: "mill-unpinned", a: "Mill", b: "Unpinned" },
      { id: "mill-elsewhere", a: "Mill", b: "Elsewhere" },
    ],
  });
}

// The far side of the globe projects to nothing.
const project = (p: { lat: number; lng: number }) => (p.lat < 0 ? null : { x: p.lng * 100, y: 1000 - p.lat * 10 });

describe("the overlay of one camera position", () => {
  const map = world();
  const frame = overlayFrame(map, "w", pinnedNames(map, ["Inn", "Stable", "Mill", "Far side", "Unpinned"]), project, 40, "km");

  it("draws only the routes with both ends pinned in view in the shown world", () => {
    expect(frame.routes.map((r) => r.route.id)).toEqual(["inn-mill"]);
    expect(frame.routes[0]!.label).toMatch(/^≈ \d+ km$/);
  });

  it("spreads the markers of a shared pin and keeps the true spot", () => {
    const inn = frame.markers.find((m) => m.name === "Inn")!;
    const stable = frame.markers.find((m) => m.name === "Stable")!;
    expect(inn.spot).toEqual({ x: 100, y: 500 });
    expect(stable.spot).toEqual(inn.spot);
    expect(inn.x).toBeLessThan(100);
    expect(stable.x).toBeGreaterThan(100);
    expect(frame.markers.find((m) => m.name === "Mill")!.spot).toBeNull();
    expect(frame.markers.map((m) => m.name)).not.toContain("Far side");
  });
});

describe("routes stated shorter than their pins allow", () => {
  const map = world();
  // Inn to Mill is about 132 km on the great circle.
  it.each([
    ["none stated", undefined, false],
    ["a little over the line", 133, false],
    ["within the 5 % allowed", 126, false],
    ["well under the line", 100, true],
  ])("%s", (_what, distance, misfit) => {
    expect(isMisfit(map, { id: "r", a: "Inn", b: "Mill", ...(distance ? { distance } : {}) })).toBe(misfit);
  });

  it("says how many", () => {
    expect(realMisfitNotice(0)).toBeNull();
    expect(realMisfitNotice(1)).toMatch(/^⚠ One route is stated shorter than the straight line between the pins/);
    expect(realMisfitNotice(3)).toMatch(/^⚠ 3 routes are stated shorter/);
  });
});

describe("the zoom control's percentages", () => {
  it.each([
    [5, 5, 100],
    [6, 5, 200],
    [3, 5, 25],
  ])("zoom %d over a fit of %d reads %d %%", (zoom, fit, percent) => {
    expect(realZoomPercent(zoom, fit)).toBe(percent);
    expect(zoomForSize(fit, percent)).toBe(zoom);
  });
});
