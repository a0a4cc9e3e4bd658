import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetLook, setLook } from "..";
import { EXTRA_SLOTS, builtArt, extraArt, registerExtra } from ".";
import { installLookDefaults } from "./testing/paintFeature";

beforeAll(installLookDefaults);
beforeEach(resetLook);

const frame = { cx: 200, cy: 150, R: 80, H: 40, Rv: 60, yaw: 0.5, tilt: 0.9, fine: true };

describe("the extra layer", () => {
  it("takes each kind by the first slot in order, and a slot without a painter draws nothing", () => {
    for (const [slot] of EXTRA_SLOTS) if (slot !== "landSolids") registerExtra(slot, () => `<g id="${slot}"/>`);
    setLook("volcano", { seed: 1, choices: { lava: "Flowing down a flank" } });
    expect(extraArt("volcano", frame)).toBe('<g id="flankArt"/>');
    setLook("volcano");
    expect(extraArt("volcano", frame)).toBe("");
    setLook("darkfortress", { seed: 1, choices: { sky: "Storm" } });
    expect(extraArt("darkfortress", frame)).toBe('<g id="stormArt"/>');
    expect(extraArt("loch", frame)).toBe('<g id="seaArt"/>');
  });

  it("falls to a plug-in's art only when no slot takes the kind", () => {
    setLook("heath");
    expect(extraArt("heath", frame)).toContain('mask="url(#heathEdge)"');
    setLook("arch");
    expect(extraArt("arch", frame)).toMatch(/^<polygon /);
  });

  it("draws a built kind's solids and nothing for one without", () => {
    setLook("lighthouse");
    expect(builtArt("lighthouse", { ...frame, zScale: 1 })).toMatch(/^<polygon /);
    expect(builtArt("nosuchthing", frame)).toBe("");
  });
});
