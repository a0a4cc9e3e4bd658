import { describe, expect, it } from "vitest";
import type { ClusterSector } from "../../mapmodel";
import { sectorNameRadius } from "./sectorName";

// The upper right quarter on screen (y down): angles from −90° to 0°, between radii 100 and 200.
const quarter: ClusterSector = { cx: 0, cy: 0, r0: 100, r1: 200, a0: -Math.PI / 2, a1: 0, g0: 0, g1: 0 };
const at = (r: number, deg: number) => ({ x: r * Math.cos((deg * Math.PI) / 180), y: r * Math.sin((deg * Math.PI) / 180) });

describe("a ring sector's name", () => {
  it.each([
    ["no line", [], 188],
    ["a line outside the sweep", [[at(150, 60), at(250, 60)]], 188],
    ["a line crossing the outer arc only", [[at(180, -45), at(260, -45)]], 174],
    ["a line running out through two arcs", [[at(170, -30), at(260, -30)]], 160],
    ["a line inside that crosses no arc", [[at(120, -80), at(125, -20)]], 188],
    ["lines across every arc, so the outer one", [[at(50, -45), at(260, -45)]], 188],
  ])("runs with %s", (_case, lines, r) => {
    expect(sectorNameRadius(quarter, lines)).toBe(r);
  });

  it("knows a sweep that passes angle ±180°", () => {
    const left: ClusterSector = { ...quarter, a0: (3 * Math.PI) / 4, a1: (5 * Math.PI) / 4 };
    expect(sectorNameRadius(left, [[at(180, 180), at(260, 180)]])).toBe(174);
    expect(sectorNameRadius(left, [[at(190, 90), at(260, 90)]])).toBe(188);
  });
});
