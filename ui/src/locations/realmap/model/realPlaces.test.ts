import { describe, expect, it } from "vitest";
import { normaliseLocationMap, worldsOf, type Pin } from "../../model";
import { pinOf, withFoundAddress, withLook, withPin } from "./realPlaces";

const base = () => normaliseLocationMap({ worlds: [{ id: "w", name: "Europe", kind: "real", unit: "km", look: "daylight" }] });
const ASKED: Pin = { lat: 51.5074, lng: -0.1278, address: null };

describe("a pin's looked-up address", () => {
  it.each([
    ["the pin is as it was asked for", ASKED, "Trafalgar Square, London"],
    ["the pin moved meanwhile", { ...ASKED, lat: 51.6 }, null],
    ["the writer chose an address meanwhile", { ...ASKED, address: "Charing Cross" }, "Charing Cross"],
    ["the pin was taken off", null, undefined],
  ] as const)("when %s", (_what, now, address) => {
    const map = withPin(base(), "London", now, "w");
    const after = withFoundAddress(map, "London", ASKED, "Trafalgar Square, London");
    expect(pinOf(after, "London")?.address).toBe(address);
  });

  it("keeps the place's world and other fields when pinned", () => {
    const map = withPin(withPin(base(), "London", ASKED, "w"), "London", { lat: 1, lng: 2, address: "Here" }, "other");
    expect(map.places.London).toEqual({ world: "w", pin: { lat: 1, lng: 2, address: "Here" } });
  });
});

describe("a world's look", () => {
  it.each([
    ["dark", undefined],
    ["3d", "3d"],
    ["daylight", "daylight"],
  ] as const)("%s is written as %j", (look, stored) => {
    expect(worldsOf(withLook(base(), "w", look))[0]!.look).toBe(stored);
  });
});
