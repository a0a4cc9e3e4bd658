import { beforeAll, describe, expect, it } from "vitest";
import { newLook } from "../../../featureeditor/model/editorRules";
import { resetLook } from "../..";
import { composeFeature } from "../../compose";
import { registerPainters } from "../paintedKinds";

beforeAll(registerPainters);

describe("a fleet of starships", () => {
  it.each([
    [1, 1],
    [7, 7],
    [9, 9],
    [50, 9],
  ])("of %i ships shows %i", (count, shown) => {
    resetLook();
    const { svg } = composeFeature({ ...newLook("starship"), choices: { count } }, { width: 400, height: 250 });
    // Each ship has one hull in its plating.
    expect(svg.match(/<polygon points="[^"]+" fill="rgb\(196,200,206\)" stroke=/g)?.length).toBe(shown);
  });
});
