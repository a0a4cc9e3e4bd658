import { describe, expect, it } from "vitest";
import { pairKey } from "../model/castLists";
import { footprintOf } from "./footprints";
import { footprintBox, polylineHitsBox } from "./geometry";
import type { LayoutLink, Point } from "./layoutModel";
import { routeLinks } from "./routeLinks";

const fp = (n: string) => footprintOf(n, "", 28);
const link = (id: string, a: string, b: string): LayoutLink => ({ id, chars: [a, b], label: "", moments: 0 });

describe("routing lines", () => {
  it("goes round a node that stands between the two ends", () => {
    const positions = new Map<string, Point>([
      ["Ann", { x: 0, y: 0 }],
      ["Cat", { x: 250, y: 0 }],
      ["Bob", { x: 500, y: 0 }],
    ]);
    const route = routeLinks([link("r", "Ann", "Bob")], positions, fp, [], new Map()).r;
    expect(route[0]).toEqual({ x: 0, y: 0 });
    expect(route[route.length - 1]).toEqual({ x: 500, y: 0 });
    expect(route.length).toBeGreaterThan(2);
    expect(polylineHitsBox(route, footprintBox(positions.get("Cat")!, fp("Cat")))).toBe(false);
  });

  it("stays straight when the grid has no way out", () => {
    // A ring of nodes whose boxes touch shuts Ann in.
    const positions = new Map<string, Point>([["Ann", { x: 0, y: 0 }]]);
    const f = fp("Ann");
    for (let i = -1; i <= 1; i++) {
      for (let j = -1; j <= 1; j++)
        if (i !== 0 || j !== 0) positions.set(`Wall ${i} ${j}`, { x: i * (f.w + 4), y: j * (f.top + f.bottom + 4) });
    }
    positions.set("Bob", { x: 900, y: 0 });
    const route = routeLinks([link("r", "Ann", "Bob")], positions, fp, [], new Map()).r;
    expect(route).toEqual([
      { x: 0, y: 0 },
      { x: 900, y: 0 },
    ]);
  });

  it("routes the suggested pairs too, keyed by pair, and uses an arch as it is", () => {
    const positions = new Map<string, Point>([
      ["Ann", { x: 0, y: 0 }],
      ["Bob", { x: 300, y: 0 }],
      ["Cy", { x: 0, y: 300 }],
    ]);
    const arch = {
      linkId: "r",
      height: 40,
      freeLength: 400,
      points: [
        { x: 0, y: 0 },
        { x: 150, y: -40 },
        { x: 300, y: 0 },
      ],
    };
    const routes = routeLinks([link("r", "Ann", "Bob")], positions, fp, [["Bob", "Cy"]], new Map([["r", arch]]));
    expect(routes.r).toBe(arch.points);
    const suggested = routes[pairKey("Bob", "Cy")];
    expect(suggested[0]).toEqual({ x: 300, y: 0 });
    expect(suggested[suggested.length - 1]).toEqual({ x: 0, y: 300 });
  });
});
