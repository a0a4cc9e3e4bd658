import { describe, expect, it } from "vitest";
import { featuresOnRoute, shareAlong, shownBitmap } from "./featureDrawing";

describe("features on a route", () => {
  const look = { v: 1, kind: "peak", choices: {}, seed: 1, heightM: null, widthKm: null, turn: 30, tilt: 52 } as const;
  const feature = (id: string, extra: object = {}) => ({
    id,
    look,
    snap: null,
    frame: null,
    at: null,
    past: null,
    passM: null,
    heldHours: null,
    ...extra,
  });
  const a = { x: 0, y: 0 };
  const b = { x: 400, y: 0 };

  it("spreads features without shares, leaves out those not there at the step, and follows a drag", () => {
    const route = { id: "r", a: "A", b: "B", features: [feature("f1"), feature("f2", { when: { from: 3, to: 5 } }), feature("f3")] };
    expect(featuresOnRoute(route, a, b, null, null).map((f) => [f.feature.id, f.at.x])).toEqual([
      ["f1", 80],
      ["f2", 200],
      ["f3", 320],
    ]);
    expect(featuresOnRoute(route, a, b, 1, null).map((f) => f.feature.id)).toEqual(["f1", "f3"]);
    expect(featuresOnRoute(route, a, b, null, null, { id: "f3", share: 0.9 }).find((f) => f.feature.id === "f3")!.at.x).toBe(360);
  });

  it("puts a picture's frame anchor on the route, scaled to the route's length on screen", () => {
    const frame = { span: 100, ox: 50, oy: 80, x: 0, y: 0, w: 100, h: 90 };
    const route = { id: "r", a: "A", b: "B", features: [feature("f", { snap: "data:image/webp;base64,AA==", frame, at: 0.5 })] };
    const [drawn] = featuresOnRoute(route, a, b, null, null);
    // k = min(400 / 100, 1.25 × 400 / 100) = 4.
    expect(drawn!.picture).toEqual({ href: "data:image/webp;base64,AA==", x: 0, y: -320, width: 400, height: 360 });
    expect(shareAlong(a, b, { x: 100, y: 50 })).toBe(0.25);
  });

  it("draws a feature without a snapshot from its cached picture, and its own snapshot before the cache", () => {
    const frame = { span: 100, ox: 50, oy: 80, x: 0, y: 0, w: 100, h: 90 };
    const cached = () => ({ src: "data:image/webp;base64,CC==", frame });
    const bare = { id: "r", a: "A", b: "B", features: [feature("f", { at: 0.5 })] };
    expect(featuresOnRoute(bare, a, b, null, null, null, cached)[0]!.picture!.href).toBe("data:image/webp;base64,CC==");
    expect(featuresOnRoute(bare, a, b, null, null)[0]!.picture).toBeNull();
    const own = { ...bare, features: [feature("f", { snap: "data:image/webp;base64,AA==", frame, at: 0.5 })] };
    expect(featuresOnRoute(own, a, b, null, null, null, cached)[0]!.picture!.href).toBe("data:image/webp;base64,AA==");
  });
  it("on a real map takes its points from the globe's line, shares the route among the pictures and caps their width", () => {
    const frame = { span: 100, ox: 50, oy: 80, x: 0, y: 0, w: 100, h: 90 };
    const snapped = (id: string, at: number) =>
      feature(id, { snap: "data:image/webp;base64,AA==", frame, at, look: { ...look, widthKm: 30 } });
    // The line bends: the globe's point at a share is not the straight line's.
    const line = { at: (share: number) => (share > 0.7 ? null : { x: 400 * share, y: 40 * share * share }) };
    const route = { id: "r", a: "A", b: "B", features: [snapped("near", 0.25), snapped("far", 0.8)] };
    const drawn = featuresOnRoute(route, a, b, null, 400, null, () => null, line);
    // The one out of sight is left out; its width on the ground does not size it: min(400 / 100, 1.25 × 400 × ½ / 100, 180 / 100) = 1.8.
    expect(drawn.map((f) => [f.feature.id, f.at])).toEqual([["near", { x: 100, y: 2.5 }]]);
    expect(drawn[0]!.picture).toEqual({ href: "data:image/webp;base64,AA==", x: 10, y: -141.5, width: 180, height: 162 });
    // On a drawn map the same route sizes them by their width: max(40, 1.25 × 30 / 400 × 400) / 100.
    expect(featuresOnRoute(route, a, b, null, 400)[0]!.picture!.width).toBeCloseTo(40, 9);
  });

  it("places a cached picture's small bitmap by its own box, and draws from it only while it has a pixel for each device pixel", () => {
    const frame = { span: 100, ox: 50, oy: 80, x: 0, y: 0, w: 100, h: 90 };
    const small = { src: "data:image/webp;base64,SS==", x: 2, y: 0, w: 96, h: 90, perUnit: 0.5 };
    const cached = () => ({ src: "data:image/webp;base64,CC==", frame, small });
    const route = { id: "r", a: "A", b: "B", features: [feature("f", { at: 0.5 })] };
    // A route 40 px long: k = min(40 / 100, 1.25 × 40 / 100) = 0.4, so the small one has 1.25 pixels a screen pixel.
    const picture = featuresOnRoute(route, a, { x: 40, y: 0 }, null, null, null, cached)[0]!.picture!;
    const { href, ...box } = picture.small!;
    expect(href).toBe(small.src);
    // Its box starts 2 units in: at 20 + (2 − 50) × 0.4 across.
    expect(Object.values(box).map((v) => Number(v.toFixed(9)))).toEqual([0.8, -32, 38.4, 36, 1.25]);
    for (const [ratio, href] of [
      [1, small.src],
      [1.25, small.src],
      [2, "data:image/webp;base64,CC=="],
    ] as const)
      expect(shownBitmap(picture, ratio).href).toBe(href);
    // The whole bitmap is drawn in the whole box.
    expect(shownBitmap(picture, 2)).toEqual({ href: "data:image/webp;base64,CC==", x: 0, y: -32, width: 40, height: 36 });
  });
});
