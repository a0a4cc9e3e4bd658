import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { KP, Q, q, resetLook, setLook } from "../..";
import { SHAPES } from ".";
import { shapeOf } from "../height";
import { installLookDefaults } from "../testing/paintFeature";
import { peakSpurs } from "./peak";

beforeAll(installLookDefaults);
beforeEach(resetLook);

const at = (kind: string, x: number, y: number) => shapeOf(kind, x, y, Math.hypot(x, y), Math.atan2(y, x));

describe("the lone peak", () => {
  it("at seed 1 has its summit at the centre, is the same turned half round, and has no spurs", () => {
    setLook("peak");
    expect(Q).toHaveLength(0);
    const summit = at("peak", 0, 0);
    for (let r = 0.05; r < 1; r += 0.1)
      for (let a = 0; a < 6.28; a += 0.3) {
        const [x, y] = [r * Math.cos(a), r * Math.sin(a)];
        expect(at("peak", x, y)).toBeLessThan(summit);
        expect(at("peak", -x, -y)).toBeCloseTo(at("peak", x, y), 9);
      }
    // The shoulder of 0.18 towards π keeps the ground at least that high round its centre.
    expect(at("peak", -0.4, 0)).toBeGreaterThanOrEqual(0.18 - 1e-12);
    for (let a = 0; a < 6.3; a += 0.1) expect(peakSpurs(a, 0.5, 1)).toBe(0);
    setLook("peak", { seed: 2 });
    expect(at("peak", -0.3, 0.2)).not.toBeCloseTo(at("peak", 0.3, -0.2), 3);
  });

  it("at seed 2 gains three spurs at its jitter angles", () => {
    setLook("peak", { seed: 2 });
    expect(Q).toHaveLength(64);
    for (let i = 0; i < 3; i++) {
      const a = 6.283 * q(13 + i);
      // On the spur's own line the bump is at least its own term; 0.6 rad away it has died out.
      expect(peakSpurs(a, 0.5, 1)).toBeGreaterThanOrEqual(0.09 * 0.5 * 0.5 * 2.5 - 1e-9);
    }
    const off = [0, 1, 2].map((i) => 6.283 * q(13 + i) + 0.6);
    expect(off.some((a) => peakSpurs(a, 0.5, 1) < 0.01)).toBe(true);
  });
});

describe("every relief shape", () => {
  it.each(Object.keys(SHAPES))("%s is finite over its disc at seeds 1 and 2", (kind) => {
    for (const seed of [1, 2]) {
      setLook(kind, { seed });
      for (let r = 0; r <= 1; r += 0.125)
        for (let a = 0; a < 6.28; a += 0.39) {
          const z = shapeOf(kind, r * Math.cos(a), r * Math.sin(a), r, a);
          expect(Number.isFinite(z), `${kind} at ${r},${a}`).toBe(true);
        }
    }
  });

  it.each([
    ["range", "peaks", 3],
    ["glacier", "tongues", 3],
    ["spires", "parts", 6],
    ["karst", "parts", 10],
    ["stacks", "parts", 4],
    ["hills", "parts", 3],
  ])("%s keeps its fixed %s at seed 1 and spreads them by its stream at seed 2", (kind, field, fixed) => {
    setLook(kind);
    const canonical = JSON.stringify(KP[field]);
    expect((KP[field] as unknown[]).length).toBe(fixed);
    setLook(kind, { seed: 2, choices: { count: "Some" } });
    expect(JSON.stringify(KP[field])).not.toBe(canonical);
  });

  it.each([
    ["Few", 3],
    ["Many", 13],
  ])("spires with count %s at seed 1 are spread, at most %i", (count, most) => {
    setLook("spires", { seed: 1, choices: { count } });
    const parts = KP.parts as unknown[];
    expect(parts.length).toBeLessThanOrEqual(most);
    expect(parts.length).toBeGreaterThan(0);
  });
});

describe("cut ground", () => {
  it("a gorge at seed 1 is −1 across its floor of 0.025 and rises beyond", () => {
    setLook("gorge");
    expect(at("gorge", 0, 0.02)).toBe(-1);
    expect(at("gorge", 0, -0.024)).toBe(-1);
    expect(at("gorge", 0, 0.03)).toBeGreaterThan(-1);
    expect(at("gorge", 0, 0.08)).toBe(0);
  });

  it("an escarpment at turn 0 steps up through a logistic of width about 0.025", () => {
    setLook("escarp");
    const low = at("escarp", -0.1, 0);
    const high = at("escarp", 0.1, 0);
    expect(high - low).toBeGreaterThan(0.5);
    expect(at("escarp", 0, 0)).toBeCloseTo(0.275 + 0.04, 2);
  });

  it("a canyon's walls are stepped terraces down to its floor", () => {
    setLook("canyon");
    const line = [0.06, 0.1, 0.15, 0.2, 0.25, 0.3].map((y) => at("canyon", 0.0, y + 0.5 * Math.sin(0.5)));
    for (let i = 1; i < line.length; i++) expect(line[i]!).toBeGreaterThanOrEqual(line[i - 1]!);
  });
});
