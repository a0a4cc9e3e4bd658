import { beforeAll, describe, expect, it } from "vitest";
import { newLook } from "../../../featureeditor/model/editorRules";
import { LK, resetLook, setLook } from "../..";
import { composeFeature } from "../../compose";
import { registerPainters } from "../paintedKinds";
import { WEATHER } from ".";
import { level, underGround, underOf } from "./weatherKit";

beforeAll(registerPainters);

const KINDS = Object.keys(WEATHER);

describe("the weather's moving lines", () => {
  it.each(KINDS)("%s moves on the live layer and leaves none in the still picture", (kind) => {
    resetLook();
    const { svg, live } = composeFeature(newLook(kind), { width: 400, height: 250 });
    expect(live).toMatch(/animation:(flow|flash) [\d.]+s linear infinite/);
    expect(svg).not.toMatch(/animation:(flow|flash)/);
  });

  // A map shows the still picture only, so the weather that falls or blows must show there too.
  it.each([
    ["rain", {}],
    ["rain", { wxfall: "Showers" }],
    ["blizzard", {}],
    ["whiteout", { wxwhite: "Patches" }],
    ["sandstorm", {}],
    ["sandstorm", { wxdust: "Blowing dust" }],
  ])("%s %j shows its fall or its streams in the still picture", (kind, choices) => {
    resetLook();
    const { svg } = composeFeature({ ...newLook(kind), choices: { ...newLook(kind).choices, ...choices } }, { width: 400, height: 250 });
    expect(svg.match(/<path d="M[\d.-]+ [\d.-]+L[\d.-]+ [\d.-]+" stroke=/g)?.length ?? 0).toBeGreaterThan(20);
  });

  it.each([
    ["Some", 1],
    ["Constant", 3],
  ])("a single-cell thunderstorm with %s lightning has %i bolts", (lightning, bolts) => {
    resetLook();
    const { live } = composeFeature({ ...newLook("thunderstorm"), choices: { lightning } }, { width: 400, height: 250 });
    expect(live.match(/animation:flash/g)?.length).toBe(bolts);
  });
});

describe("the ground under the weather", () => {
  it.each([
    ["Grassland", "Grassland"],
    ["Sea", "Sea"],
    ["Lava", "Grassland"],
    [undefined, "Grassland"],
  ])("wxunder %s lies over %s", (wxunder, ground) => {
    setLook("rain", { seed: 1, choices: wxunder ? { wxunder } : {} });
    if (wxunder === undefined) expect(LK.wxunder).toBe("Grassland");
    expect(underOf()).toBe(ground);
  });

  it("puts the sea below the land", () => {
    expect(underGround("Sea", 0.2, 0.1)[0]).toBeLessThan(0);
    expect(underGround("Desert", 0.2, 0.1)[0]).toBeGreaterThan(-0.01);
  });

  it.each([
    ["Heavy", ["Drizzle", "Light", "Heavy", "Violent"], "Light", 2],
    ["Hail storm", ["Sleet", "Hail"], "Hail", 1],
    [undefined, ["Sleet", "Hail"], "Sleet", 0],
  ] as const)("the option %s of %j is at %i", (value, options, fallback, at) => {
    expect(level(value, options, fallback)).toBe(at);
  });
});
