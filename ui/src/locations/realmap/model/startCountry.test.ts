import { describe, expect, it } from "vitest";
import { countryList } from "./countries";
import { meanPoint, startCountryOf } from "./startCountry";

describe("the add form's first country", () => {
  it.each([
    ["the country named most often last", ["Quay, Brest, France", "Rue Haute, Lyon, France", "Pier, Dover, United Kingdom"], "FR"],
    ["spaces round the last part", ["Harbour,  Malta  "], "MT"],
    ["no address names a country", ["Somewhere", null, "Dropped, Nowhere-land"], null],
    ["no pins", [], null],
  ])("%s", (_what, addresses, code) => {
    expect(startCountryOf(addresses, countryList())?.code ?? null).toBe(code);
  });

  it("takes the middle of the pins for a lookup", () => {
    expect(
      meanPoint([
        { lat: 50, lng: 0 },
        { lat: 52, lng: 4 },
      ]),
    ).toEqual({ lat: 51, lng: 2 });
    expect(meanPoint([])).toBeNull();
  });
});
