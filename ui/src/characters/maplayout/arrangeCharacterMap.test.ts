import { describe, expect, it } from "vitest";
import { arrangeCharacterMap } from "./arrangeCharacterMap";
import { isClear } from "./arrangeContext";
import { UNGROUPED, type LayoutModel, type Point } from "./layoutModel";
import { generatedCast, modelOf } from "./testing/castModel";

// Each of these runs every try of an arrangement; on a busy machine that can pass the default 5 s.
const ARRANGING = 20_000;

const positionsOf = (answer: { positions: Record<string, Point> }) => new Map(Object.entries(answer.positions));

describe("arranging the map", () => {
  it("puts a lone character with no scenes at the centre", () => {
    const answer = arrangeCharacterMap(modelOf(["Ann"]));
    expect(answer.positions).toEqual({ Ann: { x: 0, y: 0 } });
    expect(answer.sphere?.bands).toHaveLength(1);
    expect(answer.labelClashes).toBe(0);
    expect(answer.unplacedShared).toEqual([]);
  });

  it.each(["onion", "topdown"] as const)("%s: an empty cast, and a cast of protagonists only", (view) => {
    expect(arrangeCharacterMap(modelOf([], view)).positions).toEqual({});
    const duo = { ...modelOf(["Ana", "Ben"], view), protagonists: ["Ana", "Ben", "Gone"] };
    const answer = arrangeCharacterMap(duo);
    expect(answer.positions.Ana.y).toBe(answer.positions.Ben.y);
    expect(answer.positions.Ana.x).toBeLessThan(answer.positions.Ben.x);
    expect(Object.keys(answer.positions)).toEqual(["Ana", "Ben"]);
  });

  it("reports a character in two groups that are not neighbours, placed in its first group", () => {
    const groups = [
      { id: "G1", name: "Mill", chars: ["x", "y", "z", "g1"] },
      { id: "G2", name: "Court", chars: ["x", "u", "v", "g2"] },
      { id: "G3", name: "River", chars: ["y", "z", "g3", "h3"] },
      { id: "G4", name: "Inn", chars: ["u", "v", "g4", "h4"] },
    ];
    const model: LayoutModel = { ...modelOf([...new Set(groups.flatMap((g) => g.chars))]), groups };
    const answer = arrangeCharacterMap(model);
    expect(answer.unplacedShared).toEqual(["x"]);
    const sector = answer.shapes.G1;
    expect(sector.kind).toBe("sector");
    if (sector.kind !== "sector") return;
    const x = answer.positions.x;
    const angle = Math.atan2(x.y, x.x);
    const within = [angle, angle + 2 * Math.PI, angle - 2 * Math.PI].some((a) => a >= sector.a0 && a <= sector.a1);
    expect(within).toBe(true);
    expect(Object.keys(answer.shapes).sort()).toEqual(["G1", "G2", "G3", "G4"]);
  });

  it.each(["onion", "topdown"] as const)(
    "%s: every character placed, no two overlapping, the same on a second run",
    (view) => {
      const model = { ...generatedCast(10, 14, 3, view), protagonists: ["Person 001", "Person 002"] };
      const first = arrangeCharacterMap(model);
      const second = arrangeCharacterMap(structuredClone(model));
      expect(second).toStrictEqual(first);
      expect(Object.keys(first.positions)).toEqual(model.chars);
      expect(isClear(positionsOf(first), (n) => model.footprints[n], 0)).toBe(true);
      expect(JSON.parse(JSON.stringify(first))).toStrictEqual(first);
    },
    ARRANGING,
  );

  it(
    "top-down keeps the protagonists in a row above everyone else, and boxes each group",
    () => {
      const model = { ...generatedCast(12, 16, 2, "topdown"), protagonists: ["Person 001", "Person 002"] };
      const answer = arrangeCharacterMap(model);
      const ys = model.protagonists.map((n) => answer.positions[n].y);
      expect(new Set(ys).size).toBe(1);
      for (const n of model.chars.filter((c) => !model.protagonists.includes(c))) expect(answer.positions[n].y).toBeGreaterThan(ys[0]);
      expect(answer.sphere).toBeUndefined();
      for (const g of model.groups) expect(answer.shapes[g.id]?.kind).toBe("box");
      expect(answer.shapes[UNGROUPED]).toBeUndefined();
    },
    ARRANGING,
  );

  it(
    "onion rings grow outwards, zone by zone",
    () => {
      const model = generatedCast(30, 30, 3, "onion");
      const { sphere } = arrangeCharacterMap(model);
      expect(sphere!.bands.map((b) => b.tier)).toEqual(["main", "secondary"]);
      expect(sphere!.core).toBe(sphere!.bands[0].r0);
      expect(sphere!.bands[0].r1).toBe(sphere!.bands[1].r0);
      expect(sphere!.outer).toBe(sphere!.bands[1].r1);
      expect(sphere!.bands[0].r0).toBeLessThan(sphere!.bands[0].r1);
    },
    ARRANGING,
  );
});
