import { beforeAll, describe, expect, it } from "vitest";
import { resetLook, setLook } from "../..";
import { composeFeature } from "../../compose";
import { newLook } from "../../../featureeditor/model/editorRules";
import { MESH_CACHE } from "..";
import { LAVA_SPEED } from "../cover";
import { registerPainters } from "../paintedKinds";
import { installLookDefaults } from "../testing/paintFeature";
import { flankArt, flankPath } from ".";

beforeAll(() => {
  installLookDefaults();
  registerPainters();
});

const frame = { cx: 200, cy: 150, R: 108, H: 65, Rv: 68, yaw: 0.5, tilt: 0.9, fine: false };
const FLANK = { lava: "Flowing down a flank" };

describe("a volcano's lava flank", () => {
  it.each([
    ["Creeping", "16s", 4],
    ["Fast", "6s", 4],
    ["Channel", "3s", 5],
    ["Record", "1.4s", 5],
  ] as const)("at %s speed its threads cycle in %s, %i of them", (speed, cycle, threads) => {
    resetLook();
    MESH_CACHE.clear();
    setLook("volcano", { choices: { ...FLANK, speed } });
    const svg = flankArt(frame);
    const styled = [...svg.matchAll(/<polyline [^>]*style="animation:flow ([\d.]+s) linear infinite"/g)];
    expect(new Set(styled.map((m) => m[1]))).toEqual(new Set([cycle]));
    // Each thread is drawn in runs; the first run of each starts at the crater rim.
    const firstRuns = new Set(styled.map((m) => m[0].match(/points="([^ ]+)/)![1]));
    expect(firstRuns.size).toBeGreaterThanOrEqual(threads);
    expect(svg).not.toMatch(/NaN|Infinity|undefined/);
  });

  it("runs from the crater rim out through the breach to the foot of the cone", () => {
    setLook("volcano", { choices: FLANK, seed: 4 });
    const path = flankPath(LAVA_SPEED.Fast!);
    const first = path[0]!;
    const last = path[path.length - 1]!;
    expect(Math.hypot(last.x - first.x, last.y - first.y)).toBeGreaterThan(0.5);
    expect(last.w).toBeGreaterThan(first.w);
  });

  it("moves its threads to the live layer, and a glowing crater has none", () => {
    const flowing = composeFeature({ ...newLook("volcano"), choices: FLANK }, { width: 400, height: 250 });
    expect(flowing.live).toContain("animation:flow 6s");
    expect(composeFeature(newLook("volcano"), { width: 400, height: 250 }).live).toBe("");
  });
});
