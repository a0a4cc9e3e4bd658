import { describe, expect, it } from "vitest";
import { featureFacts, type PictureLook } from "../pictures";
import { testLook as look } from "../pictures/testing/testLook";
import { AROUND_FACTOR } from "./effectKit";
import { featureEffect } from "./featureEffect";
import { fordTest } from "./groundEffect";

function effect(l: PictureLook, opts: { past?: string; passM?: number; held?: number; mode?: string | null; km?: number | null } = {}) {
  const feature = { look: l, past: opts.past ?? null, passM: opts.passM ?? null, heldHours: opts.held ?? null };
  return featureEffect(feature, featureFacts(l), opts.mode === undefined ? "foot" : opts.mode, opts.km ?? null);
}

describe("what a feature adds to a journey", () => {
  it.each([
    {
      what: "a pass over a 1,800 m mountain on foot climbs 1,080 m",
      e: () => effect(look("peak", { heightM: 1800 }), { past: "pass" }),
      moving: 1.8,
      wait: 0,
      km: 0,
      gap: false,
      line: /climbs 1,080 m/,
    },
    {
      what: "the same pass by car asks",
      e: () => effect(look("peak", { heightM: 1800 }), { past: "pass", mode: "car" }),
      moving: 0,
      wait: 0,
      km: 0,
      gap: true,
    },
    {
      what: "the writer's pass height wins",
      e: () => effect(look("peak", { heightM: 1800 }), { past: "pass", passM: 600 }),
      moving: 1,
      wait: 0,
      km: 0,
      gap: false,
    },
    {
      what: "going around 10 km of hills",
      e: () => effect(look("hills", { widthKm: 10 }), { past: "around" }),
      moving: 0,
      wait: 0,
      km: 10 * AROUND_FACTOR,
      gap: false,
    },
    {
      what: "a lake with no passage chosen is gone round",
      e: () => effect(look("lake", { widthKm: 3 })),
      moving: 0,
      wait: 0,
      km: 3 * AROUND_FACTOR,
      gap: false,
    },
    {
      what: "a detour never counts more than the route's own length",
      e: () => effect(look("lake", { widthKm: 30 }), { km: 4 }),
      moving: 0,
      wait: 0,
      km: 4 * AROUND_FACTOR,
      gap: false,
    },
    {
      what: "a thunderstorm waited out with no note",
      e: () => effect(look("thunderstorm"), { past: "wait" }),
      moving: 0,
      wait: 0.5,
      km: 0,
      gap: false,
    },
    {
      what: "heavy rain crossed by car over 20 km",
      e: () => effect(look("rain", { choices: { wxrain: "Heavy" } }), { mode: "car", km: 20 }),
      moving: (20 / 70) * (1 / 0.84 - 1),
      wait: 0,
      km: 0,
      gap: false,
    },
    {
      what: "light rain by car is slowed less",
      e: () => effect(look("rain", { choices: { wxrain: "Light" } }), { mode: "car", km: 20 }),
      moving: (20 / 70) * (1 / 0.87 - 1),
      wait: 0,
      km: 0,
      gap: false,
    },
    { what: "rain walked through has no figure and asks", e: () => effect(look("rain"), { km: 20 }), moving: 0, wait: 0, km: 0, gap: true },
    {
      what: "a stop of 3 given hours on a space route",
      e: () => effect(look("sunlike"), { past: "stop", held: 3, mode: null }),
      moving: 0,
      wait: 3,
      km: 0,
      gap: false,
    },
    {
      what: "a stop with no hours asks",
      e: () => effect(look("sunlike"), { past: "stop", mode: null }),
      moving: 0,
      wait: 0,
      km: 0,
      gap: true,
    },
    {
      what: "the space elevator climbed",
      e: () => effect(look("elevator"), { past: "climb", held: 1, mode: null }),
      moving: 0,
      wait: 35786 / 193 + 1,
      km: 0,
      gap: false,
    },
    {
      what: "a forest walked through at its published rate",
      e: () => effect(look("forest", { widthKm: 10 })),
      moving: (10 / 5) * (1.667 - 1),
      wait: 0,
      km: 0,
      gap: false,
    },
    {
      what: "a track through the forest adds nothing",
      e: () => effect(look("forest"), { past: "track" }),
      moving: 0,
      wait: 0,
      km: 0,
      gap: false,
    },
    {
      what: "a ford on foot asks for its time, and the given hours count once",
      e: () => effect(look("river", { heightM: 0.5, choices: { cur: 1 } }), { past: "ford", held: 2 }),
      moving: 0,
      wait: 2,
      km: 0,
      gap: false,
      line: /^Fordable on foot: 0\.5 m deep, current 1 m\/s, product 0\.50: low hazard for adults\.$/,
    },
    { what: "the writer's own picture with no hours", e: () => effect(look("image")), moving: 0, wait: 0, km: 0, gap: true },
    { what: "a kind the catalogue does not know adds nothing", e: () => effect(look("teleporter")), moving: 0, wait: 0, km: 0, gap: false },
  ])("$what", ({ e, moving, wait, km, gap, line }) => {
    const r = e();
    expect(r.movingHours).toBeCloseTo(moving, 6);
    expect(r.waitHours).toBeCloseTo(wait, 6);
    expect(r.extraKm).toBeCloseTo(km, 6);
    expect(r.gap).toBe(gap);
    if (line) expect(r.lines.some((l) => line.test(l))).toBe(true);
    expect(r.lines.join(" ")).not.toMatch(/NaN|undefined|Infinity/);
  });

  it.each([
    { depth: 0.5, cur: 1, product: 0.5, hazard: "low hazard for adults", fordable: true },
    { depth: 1.3, cur: 0.2, product: 0.26, hazard: "low hazard for adults", fordable: false },
    { depth: 1, cur: 0.75, product: 0.75, hazard: "dangerous to some adults", fordable: false },
    { depth: 1, cur: 1.1, product: 1.1, hazard: "dangerous to most adults", fordable: false },
    { depth: 0.1, cur: 3.5, product: 0.35, hazard: "low hazard for adults", fordable: false },
  ])("a ford $depth m deep with a $cur m/s current", ({ depth, cur, product, hazard, fordable }) => {
    const t = fordTest(depth, cur);
    expect(t.product).toBeCloseTo(product, 6);
    expect([t.hazard, t.fordable]).toEqual([hazard, fordable]);
  });

  it("every kind and every passage it offers gives finite figures and readable lines", async () => {
    const { VARIANTS, passagesOf } = await import("../pictures");
    for (const row of VARIANTS) {
      const l = look(row.id);
      const facts = featureFacts(l);
      if (!facts) continue;
      for (const p of passagesOf(facts)) {
        for (const mode of ["foot", "car", "ship", null]) {
          const r = featureEffect({ look: l, past: p.id, passM: null, heldHours: null }, facts, mode, 12);
          const figures = [r.extraKm, r.movingHours, r.waitHours];
          expect(
            figures.every((n) => Number.isFinite(n) && n >= 0),
            `${row.id} ${p.id} ${mode}`,
          ).toBe(true);
          expect(r.lines.join(" "), `${row.id} ${p.id} ${mode}`).not.toMatch(/NaN|undefined|Infinity|\[object/);
        }
      }
    }
  });
});
