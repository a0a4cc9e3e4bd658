import { beforeAll, describe, expect, it } from "vitest";
import { newLook } from "../../../featureeditor/model/editorRules";
import { resetLook } from "../..";
import { composeFeature } from "../../compose";
import { registerPainters } from "../paintedKinds";

beforeAll(registerPainters);

const compose = (look: ReturnType<typeof newLook>) => {
  resetLook();
  return composeFeature(look, { width: 400, height: 250 }).svg;
};

describe("a galaxy seen at its tilt", () => {
  it.each([
    ["milkyway", "1.00"],
    ["sombrero", "0.10"],
    ["m82", "0.05"],
    ["spiral", "0.94"],
  ])("the new look of %s closes its disc to %s of its width", (kind, squash) => {
    expect(compose(newLook(kind))).toContain(`scale(1 ${squash})`);
  });

  it("turns its arms with the look's turn but keeps its outline", () => {
    const look = newLook("spiral");
    const a = compose({ ...look, turn: 0 });
    const b = compose({ ...look, turn: 90 });
    expect(a).toContain("rotate(0.0)");
    expect(b).toContain("rotate(90.0)");
    expect(a.replace("rotate(0.0)", "rotate(90.0)")).toBe(b);
  });
});
