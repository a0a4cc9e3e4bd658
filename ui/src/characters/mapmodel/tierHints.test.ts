import { describe, expect, it } from "vitest";
import { computeCastZones, emptyCharOrder, type CharOrder } from "../model";
import { characterScenesText, protagonistBlocked, tierHint } from "./tierHints";

const scenes: Record<string, number> = { Anne: 20, Bob: 19, Cy: 8, Dee: 1 };
const count = (n: string) => scenes[n] ?? 0;
const cast = ["Anne", "Bob", "Cy", "Dee"];
const zones = (order: CharOrder) => computeCastZones(order, cast, count);

describe("tier hints", () => {
  const auto = zones(emptyCharOrder());
  const byHand = zones({ ...emptyCharOrder(), protagonists: ["Cy"], zones: { main: [], secondary: ["Anne"], extras: [] } });

  it.each([
    ["an automatic protagonist", auto, "Anne", "In the centre: in about as many scenes as anyone (20 scenes)."],
    ["a protagonist set by hand", byHand, "Cy", "In the centre, set by you."],
    ["an automatic zone", auto, "Dee", "Extras, from the number of scenes they're in (1 scene)."],
    ["a zone set by hand", byHand, "Anne", "Secondary, set by you. Automatic follows their scenes again."],
  ])("%s", (_, z, name, want) => {
    expect(tierHint(z, name, count(name))).toBe(want);
  });

  it.each([
    [
      "the only protagonist",
      zones({ ...emptyCharOrder(), protagonists: ["Anne"] }),
      "Anne",
      "Someone has to be in the centre. Make another character a protagonist first.",
    ],
    [
      "a fourth",
      zones({ ...emptyCharOrder(), protagonists: ["Anne", "Bob", "Cy"] }),
      "Dee",
      "Up to three protagonists. Take one out first.",
    ],
    ["one of two", zones({ ...emptyCharOrder(), protagonists: ["Anne", "Bob"] }), "Bob", null],
    ["a second", zones({ ...emptyCharOrder(), protagonists: ["Anne"] }), "Dee", null],
  ])("Protagonist for %s", (_, z, name, want) => {
    expect(protagonistBlocked(z, name)).toBe(want);
  });

  it.each([
    [0, 0, "No scenes assigned yet."],
    [1, 1, "1 scene"],
    [4, 4, "4 scenes"],
    [2, 7, "2 scenes on this board · 7 in the project"],
  ])("%i on the board, %i in the project", (board, project, want) => {
    expect(characterScenesText(board, project)).toBe(want);
  });
});
