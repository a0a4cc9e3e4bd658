import { beforeAll, beforeEach, describe, expect, it } from "vitest";
import { resetLook, setLook } from "../..";
import { propLayers } from "..";
import { installLookDefaults } from "../testing/paintFeature";
import { savannaGround, savannaLayout } from "./savanna";

beforeAll(installLookDefaults);
beforeEach(resetLook);

describe("the savanna's props", () => {
  it.each([
    [{ growth: "Tall grass", treecover: "Few" }, ["savanna.tall", 380], 10],
    [{ growth: "Short grass", treecover: "Some" }, ["savanna.tuft", 170], 18],
    [{ growth: "Tall grass", treecover: "Many" }, ["savanna.tall", 380], 30],
  ] as const)("%j grows %j with %i bushes and eight termite mounds", (choices, grass, bushes) => {
    setLook("savanna", { seed: 1, choices });
    expect(propLayers("savanna")).toEqual([
      [grass[0], grass[1], 1],
      ["savanna.bush", bushes, 1],
      ["savanna.mound", 8, 1],
    ]);
  });
});

describe("the savanna's layout", () => {
  it.each([1, 2, 7, 40])("at seed %i keeps its outcrops clear of the water hole, which lies low", (seed) => {
    setLook("savanna", { seed, choices: {} });
    const { hole, outcrops } = savannaLayout();
    for (const o of outcrops) expect(Math.hypot(o.x - hole.x, o.y - hole.y)).toBeGreaterThan(0.3);
    const away = savannaGround(hole.x + 2.5 * hole.s, hole.y)[0];
    expect(savannaGround(hole.x, hole.y)[0]).toBeLessThan(away);
  });

  it("is the same for the same look and moves with the seed", () => {
    setLook("savanna", { seed: 3, choices: {} });
    const a = savannaLayout().hole;
    setLook("savanna", { seed: 4, choices: {} });
    const b = savannaLayout().hole;
    setLook("savanna", { seed: 3, choices: {} });
    expect(savannaLayout().hole).toEqual(a);
    expect(b).not.toEqual(a);
  });
});
