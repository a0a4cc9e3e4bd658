import { describe, expect, it } from "vitest";
import { KNOWN_CRAFT, blankCraft, checkCraft, craftTrip, type Craft } from "./craft";
import {
  brakesValue,
  craftEditorError,
  craftFieldText,
  craftFields,
  removeCraftTitle,
  craftFieldValue,
  craftFromKnown,
  newCraft,
  savedCraft,
} from "./craftEditor";
import { craftDescription, craftDetailLines, fuelText, routeTrip, solveDistance, speedText } from "./craftTexts";
import { normaliseLocationMap } from "./locationMap";

const craft = (c: Partial<Craft>): Craft => ({ ...blankCraft("c", "Hope", "sublight"), ...c });
const known = (id: string) => KNOWN_CRAFT.find((k) => k.craft.id === id)!.craft;
const PROXIMA = 4.2465;

describe("craft checks", () => {
  it.each([
    [{ topSpeedC: 1 }, "Only light reaches light speed. For faster travel, choose Times light speed or a warp scale."],
    [{ topSpeedC: 0.9999999999999 }, "Give at most twelve nines after the point."],
    [{ topSpeedC: 0.999999999999 }, null],
    [{}, "Give a top speed, an acceleration, or both."],
    [{ kind: "times-c", timesC: 0 }, "Give how many times light speed."],
    [{ kind: "warp-cubed" }, "Give a warp factor above 0."],
    [{ kind: "warp-capped" }, "Give a warp factor from 1 to 9."],
    [{ kind: "warp-capped", warp: 10 }, "Warp 10 is infinite speed on this scale."],
    [{ kind: "warp-capped", warp: 9.5 }, "Above warp 9 this scale has no agreed speeds: use Times light speed instead."],
    [{ kind: "warp-capped", warp: 0.5 }, "Give a warp factor from 1 to 9."],
    [{ kind: "jump", jumpRange: 0 }, "Give a jump range above 0, or none for any distance in one jump."],
    [{ kind: "jump", jumpHours: -1 }, "Times cannot be below 0."],
    [{ kind: "gate" }, "This craft is from a newer version of the app and is not worked out here."],
  ])("%j", (c, message) => {
    expect(checkCraft(craft(c))).toBe(message);
  });
});

describe("trips against published figures", () => {
  it("1 g with turnover over 4.37 light-years: about 6.0 years at home and 3.6 aboard", () => {
    const t = craftTrip(craft({ accelG: 1 }), 4.37, 1)!;
    expect(t.homeYears).toBeCloseTo(6.0, 1);
    expect(t.aboardYears).toBeCloseTo(3.6, 1);
  });

  it("the torch ship over 4.2465 light-years", () => {
    const t = craftTrip(known("torch"), PROXIMA, 1)!;
    expect(t.homeYears).toBeCloseTo(5.87, 2);
    expect(t.aboardYears).toBeCloseTo(3.54, 2);
    expect(t.peakGamma).toBeCloseTo(3.19, 2);
    expect(t.peakBeta).toBeCloseTo(0.95, 2);
    expect(t.photonFuelPerKg).toBeCloseTo(37.7, 1);
  });

  it("Voyager 1 takes about 74,886 years on both clocks", () => {
    const t = craftTrip(known("voyager"), PROXIMA, 1)!;
    expect(Math.abs(t.homeYears - 74886) * 8766).toBeLessThan(24 * 365);
    expect(t.homeYears - t.aboardYears).toBeLessThan(0.01);
    expect(craftDetailLines(routeOf(known("voyager"), PROXIMA), "light-years")[1]).toBe("Top speed 0 c.");
  });

  it("0.5 c with 1 g reaches its top speed; the fuel is 2 tonnes a tonne", () => {
    const t = craftTrip(craft({ topSpeedC: 0.5, accelG: 1 }), PROXIMA, 1)!;
    expect(t.reachedTopSpeed).toBe(true);
    expect(t.photonFuelPerKg).toBeCloseTo(2, 9);
  });

  it("0.9 c with 1 g over 0.1 light-year never gets there, and says so", () => {
    const c = craft({ topSpeedC: 0.9, accelG: 1 });
    expect(craftTrip(c, 0.1, 1)!.reachedTopSpeed).toBe(false);
    expect(craftDetailLines(routeOf(c, 0.1), "light-years")).toContain("This route is too short to reach 0.9 c.");
  });

  it("a jump ship of one light-year makes 5 jumps to the nearest star, 4 over exactly 4 ranges", () => {
    const c = known("jumper");
    expect(craftTrip(c, PROXIMA, 1)).toMatchObject({ jumps: 5, homeYears: (5 + 4 * 24) / 8766, ftl: true });
    expect(craftTrip(c, 4, 1)!.jumps).toBe(4);
  });

  it("warp 5 on the cubed scale: 4.2465 ÷ 125 years", () => {
    expect(craftTrip(known("warp"), PROXIMA, 1)!.homeYears).toBeCloseTo(PROXIMA / 125, 12);
  });

  it("no trip over no distance or with a failed check", () => {
    expect(craftTrip(known("torch"), 0, 1)).toBeNull();
    expect(craftTrip(craft({ topSpeedC: 2 }), 1, 1)).toBeNull();
  });
});

describe("the distance solved from a time", () => {
  it.each([["aboard" as const], ["home" as const]])("10 years %s flies back in 10 years within 1e-9", (clock) => {
    const d = solveDistance(known("torch"), 10, 1, clock)!;
    const t = craftTrip(known("torch"), d, 1)!;
    expect(Math.abs((clock === "aboard" ? t.aboardYears : t.homeYears) - 10)).toBeLessThan(1e-9);
  });

  it("says it was worked out from the time given aboard", () => {
    const map = normaliseLocationMap({
      worlds: [{ id: "s", name: "S", kind: "space", unit: "ly", craft: [known("torch")] }],
      routes: [{ id: "r", a: "A", b: "B", craft: "torch", time: 10, timeUnit: "years", timeClock: "aboard" }],
    });
    const rt = routeTrip(map, map.routes[0]!)!;
    expect(rt.fromTime).toBe(true);
    expect(craftDetailLines(rt, "ly").at(-1)).toBe("Worked out from the time you gave aboard.");
  });
});

function routeOf(c: Craft, distance: number) {
  const map = normaliseLocationMap({
    worlds: [{ id: "s", name: "S", kind: "space", unit: "light-years", craft: [c] }],
    routes: [{ id: "r", a: "A", b: "B", craft: c.id, distance }],
  });
  return routeTrip(map, map.routes[0]!)!;
}

describe("craft texts", () => {
  it.each([
    [0.95, 0.05, "0.95 c"],
    [0.9998, 0.0002, "0.9998 c"],
    [0.99, 0.01, "0.99 c"],
    [1 - 0.00095, 0.00095, "0.9991 c"],
    [1 - 1e-7, 1e-7, "0.9999999 c"],
  ])("speed %s reads %s", (beta, rest, text) => {
    expect(speedText(beta, rest)).toBe(text);
  });

  it.each([
    [2, "2.0"],
    [37.74, "37.7"],
    [1234, "1,230"],
    [4.567e6, "4.57 million"],
    [2.1e10, "21 billion"],
    [3.456e15, "3.46e+15"],
  ])("fuel %s reads %s", (tonnes, text) => {
    expect(fuelText(tonnes)).toBe(text);
  });

  it.each([
    [{ accelG: 1, topSpeedC: 0.5, brakes: false }, "1 g, up to 0.5 c, no braking"],
    [{ topSpeedC: 0.2 }, "cruising at 0.2 c"],
    [{ kind: "times-c", timesC: 1500 }, "1,500 times light speed"],
    [{ kind: "warp-capped", warp: 6 }, "Warp 6, scale capped at 10"],
    [{ kind: "jump", jumpRange: 1 }, "Jumps of 1 light-year"],
    [{ kind: "jump" }, "One jump, any distance"],
    [{ kind: "gate" }, "Not worked out in this version"],
  ])("%j is described as %s", (c, text) => {
    expect(craftDescription(craft(c), "light-years")).toBe(text);
  });

  it("explains the torch ship's trip", () => {
    expect(craftDetailLines(routeOf(known("torch"), PROXIMA), "light-years")).toEqual([
      "Torch ship, 1 g: 5 years 319 days at home, 3 years 198 days aboard.",
      "Top speed 0.95 c, where clocks aboard run 3.2 times slower.",
      "Even a perfect light-powered rocket would need 37.7 tonnes of fuel for every tonne of ship.",
    ]);
  });

  it("explains a faster-than-light trip and a missing craft", () => {
    expect(craftDetailLines(routeOf(known("jumper"), PROXIMA), "light-years")[0]).toBe(
      "Jump ship, jumps of 1 light-year: 4 days 5 hours (5 jumps), the same aboard. Faster than light, clocks aboard keep home time.",
    );
    const map = normaliseLocationMap({
      worlds: [{ id: "s", name: "S", kind: "space", unit: "ly" }],
      routes: [{ id: "r", a: "A", b: "B", craft: "gone" }],
    });
    expect(craftDetailLines(routeTrip(map, map.routes[0]!)!, "ly")).toEqual(["Its craft is no longer in this world."]);
  });
});

describe("the craft editor's rules", () => {
  it.each([
    ["1.5g", "1.5", 1.5],
    ["abc", "", null],
    ["1.2.3", "1.2.3", null],
    ["0.99", "0.99", 0.99],
  ])("typing %j keeps %j, which stores %s", (typed, kept, value) => {
    expect(craftFieldText(typed)).toBe(kept);
    expect(craftFieldValue(kept)).toBe(value);
  });

  it("starts a new craft at 1 g with no name, and asks for one", () => {
    const c = newCraft(36 ** 2);
    expect(c).toEqual({ ...blankCraft("craft-100", "", "sublight"), accelG: 1 });
    expect(craftEditorError(c)).toBe("Give the craft a name.");
    expect(craftEditorError({ ...c, name: " Hope ", topSpeedC: 1 })).toMatch(/^Only light/);
    expect(savedCraft({ ...c, name: " Hope " }).name).toBe("Hope");
  });

  it("brings a known jump ship's range into parsecs", () => {
    const jumper = KNOWN_CRAFT.find((k) => k.craft.id === "jumper")!;
    expect(craftFromKnown(jumper, 3.2615637771674333, 0).jumpRange).toBeCloseTo(1 / 3.2615637771674333, 12);
    expect(craftFromKnown(jumper, 1, 0).id).toBe("craft-0");
  });

  it.each([
    ["sublight", ["Acceleration, in g", "Top speed, share of light"]],
    ["warp-capped", ["Warp factor"]],
    ["jump", ["Range per jump, parsecs", "Hours per jump", "Hours to recharge"]],
    ["gate", []],
  ])("a %s craft is edited in the fields %j", (kind, labels) => {
    expect(craftFields(kind, "parsecs").map((f) => f.label)).toEqual(labels);
  });

  it("stores the brakes box as false or null, and names the craft in its remove title", () => {
    expect([brakesValue(false), brakesValue(true)]).toEqual([false, null]);
    expect(removeCraftTitle("Hope")).toBe("Remove Hope. Routes it flies keep their distances.");
  });
});
