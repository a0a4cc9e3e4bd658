import { describe, expect, it } from "vitest";
import { sharedPinOffsets, sharingPin } from "./pinLayout";

const round = (o: { dx: number; dy: number } | undefined) => o && { dx: Math.round(o.dx * 10) / 10, dy: Math.round(o.dy * 10) / 10 };

describe("shared pins", () => {
  const MARKER = 40;

  it("puts two at the same spot side by side", () => {
    const offsets = sharedPinOffsets(
      [
        { name: "Inn", lat: 51.5, lng: -0.12 },
        { name: "Stable", lat: 51.500001, lng: -0.120004 },
      ],
      MARKER,
    );
    expect(round(offsets.get("Inn"))).toEqual({ dx: -24.8, dy: 0 });
    expect(round(offsets.get("Stable"))).toEqual({ dx: 24.8, dy: 0 });
  });

  it("starts three at the top and goes round", () => {
    const offsets = sharedPinOffsets(
      ["A", "B", "C"].map((name) => ({ name, lat: 10, lng: 20 })),
      MARKER,
    );
    const r = (0.62 * MARKER) / Math.sin(Math.PI / 3);
    expect(round(offsets.get("A"))).toEqual(round({ dx: 0, dy: -r }));
    expect(offsets.get("B")!.dx).toBeGreaterThan(0);
    expect(offsets.get("C")!.dx).toBeLessThan(0);
  });

  it("leaves pins apart from each other where they are", () => {
    const pins = [
      { name: "Inn", lat: 51.5, lng: -0.12 },
      { name: "Mill", lat: 51.50001, lng: -0.12 },
    ];
    expect(sharedPinOffsets(pins, MARKER).size).toBe(0);
    expect(sharingPin(pins, "Inn")).toEqual([]);
  });

  it("lists the others that share a pin", () => {
    const pins = ["Inn", "Stable", "Yard"].map((name) => ({ name, lat: 1, lng: 2 }));
    expect(sharingPin(pins, "Stable")).toEqual(["Inn", "Yard"]);
    expect(sharingPin(pins, "Nowhere")).toEqual([]);
  });
});
