import { XMLValidator } from "fast-xml-parser";
import { beforeAll, describe, expect, it } from "vitest";
import { newLook, pickerGroups } from "../../featureeditor/model/editorRules";
import { VAR } from "..";
import { composeFeature, hasPainter } from "../compose";
import { FAMILIES, registerPainters } from "./paintedKinds";

beforeAll(registerPainters);

const KINDS = Object.values(FAMILIES).flat();

describe("the painters in the composer", () => {
  it("paints only kinds the kinds table knows", () => {
    expect(KINDS.filter((k) => VAR(k) === undefined)).toEqual([]);
  });

  it.each(KINDS)("composes %s from the editor's new look into a picture without a broken number", (kind) => {
    expect(hasPainter(kind)).toBe(true);
    const { svg } = composeFeature(newLook(kind), { width: 400, height: 250 });
    expect(svg.length).toBeGreaterThan(200);
    expect(svg).not.toMatch(/NaN|Infinity|undefined/);
    expect(XMLValidator.validate(svg)).toBe(true);
  });

  it("offers the painted kinds in the editor's picker", () => {
    const offered = new Set([...pickerGroups(false), ...pickerGroups(true)].flatMap((g) => g.kinds));
    for (const kind of ["peak", "heath", "lighthouse", "castle", "army", "dragon", "wolves"]) expect(offered.has(kind), kind).toBe(true);
  });
});
