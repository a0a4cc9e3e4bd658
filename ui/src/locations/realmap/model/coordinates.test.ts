import { describe, expect, it } from "vitest";
import { coordinatesText, parseCoordinates } from "./coordinates";

describe("pasted coordinates", () => {
  it.each([
    ["degrees with hemispheres", "51.5074° N, 0.1278° W", { lat: 51.5074, lng: -0.1278 }],
    ["hemispheres without degree signs", "33.86 S 151.21 E", { lat: -33.86, lng: 151.21 }],
    ["signed numbers and a comma", "-33.86, 151.21", { lat: -33.86, lng: 151.21 }],
    ["lower-case letters and spaces round it", "  48.8566 n 2.3522 e ", { lat: 48.8566, lng: 2.3522 }],
    ["the edges of the globe", "-90, 180", { lat: -90, lng: 180 }],
    ["whole numbers", "10 20", { lat: 10, lng: 20 }],
  ])("reads %s", (_what, text, point) => {
    expect(parseCoordinates(text)).toEqual(point);
  });

  it.each([
    ["a latitude past the pole", "91, 10"],
    ["a longitude past the date line", "10, 180.5"],
    ["a west longitude past the date line", "10 N 181 W"],
    ["one number", "51.5"],
    ["a place name", "Paris"],
    ["hemispheres the wrong way round", "0.1278 W, 51.5074 N"],
    ["three numbers", "1, 2, 3"],
    ["nothing", ""],
  ])("refuses %s", (_what, text) => {
    expect(parseCoordinates(text)).toBeNull();
  });

  it("writes a point to five decimals", () => {
    expect(coordinatesText({ lat: 51.5074, lng: -0.1278 })).toBe("51.50740, -0.12780");
  });
});
