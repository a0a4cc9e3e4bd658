import { beforeAll, describe, expect, it } from "vitest";
import { newLook } from "../../../featureeditor/model/editorRules";
import { resetLook } from "../..";
import { composeFeature } from "../../compose";
import { registerPainters } from "../paintedKinds";
import { BELT_KINDS } from "./bodyArt";

beforeAll(registerPainters);

const compose = (kind: string, choices: Record<string, number | string> = {}) => {
  resetLook();
  return composeFeature({ ...newLook(kind), choices: { ...newLook(kind).choices, ...choices } }, { width: 400, height: 250 }).svg;
};

const SLIDERS = ["density", "rocks", "dust", "spread"] as const;

describe("the field sliders", () => {
  const cases = BELT_KINDS.flatMap((kind) => SLIDERS.map((slider) => [kind, slider] as const));
  it.each(cases)("%s changes with %s from 0 to 100", (kind, slider) => {
    expect(compose(kind, { [slider]: 0 })).not.toBe(compose(kind, { [slider]: 100 }));
  });

  it.each(["belt", "kuiper", "ring"])("a %s draws its host only when the host slider is on", (kind) => {
    expect(compose(kind, { host: 1 })).toMatch(/id="s(bsun|blit)"|url\(#sblit\)/);
    expect(compose(kind, { host: 1 })).not.toBe(compose(kind, { host: 0 }));
  });

  it("reshuffles the rocks for another seed", () => {
    resetLook();
    const one = composeFeature(newLook("belt"), { width: 400, height: 250 }).svg;
    resetLook();
    const two = composeFeature({ ...newLook("belt"), seed: 2 }, { width: 400, height: 250 }).svg;
    expect(one).not.toBe(two);
  });
});
