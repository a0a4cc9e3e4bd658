import { describe, expect, it } from "vitest";
import { exportScene as scene } from "../testing/boardFixture";
import { exportPdfData, lensColour } from "./boardDataSheet";

const DAY = new Date(2026, 11, 27);

const technique = {
  name: "Reversal",
  techniqueNumber: 7,
  categoryName: "Plot",
  lensColor: "#22c55e",
  pacingDelta: "Deceleration",
  cognitiveLoad: "Low",
  powerSuspense: 2,
};

describe("the data sheet", () => {
  it("heads each act, and shows empty and unassigned scenes as such", () => {
    const html = exportPdfData("Arc", "", [scene(0), scene(1, { title: "Walk" }), scene(2, { slot: technique })], [2], null, DAY);
    expect(html).toContain("Story Arc · 3 scenes · 27 December 2026");
    expect(html.match(/<div class="act">[^<]*<\/div>/g)).toEqual(['<div class="act">Beginning</div>', '<div class="act">End</div>']);
    expect(html).toContain("<div>(empty)</div>");
    expect(html).toContain('<div class="title">Walk</div><div class="small">No technique assigned</div>');
    expect(html).toContain('style="border-left-color:#22c55e"');
    expect(html).toContain('Speed: <span style="color:#2563eb">▼ Deceleration</span>');
    expect(html).toContain("Demand: Low · Tension: Low");
  });

  it("writes an HTML note as plain text and escapes every name", () => {
    const html = exportPdfData(
      "<b>A</b>",
      "x & y",
      [scene(0, { slot: technique, title: "<i>t</i>", note: "<p>One <b>bold</b></p><p>Two</p>" })],
      [],
      null,
      DAY,
    );
    expect(html).toContain('<div class="note">One bold\n\nTwo</div>');
    expect(html).toContain("<h1>&lt;b&gt;A&lt;/b&gt;</h1>");
    expect(html).toContain('<div class="notes">x &amp; y</div>');
    expect(html).not.toContain("<i>t</i>");
  });

  it.each([
    ["#abc", "#abc"],
    ["#A1B2C3", "#A1B2C3"],
    ["red;background:url(x)", "#94a3b8"],
    [null, "#94a3b8"],
  ])("takes the lens colour %j as %s", (colour, out) => {
    expect(lensColour(colour)).toBe(out);
  });
});
