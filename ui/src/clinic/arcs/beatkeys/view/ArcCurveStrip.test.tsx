// @vitest-environment jsdom
import { act, createRef } from "react";
import { describe, expect, it } from "vitest";
import { testRoot } from "../../../../kit/testing/testRoot";
import { ArcCurveStrip } from "./ArcCurveStrip";

const t = testRoot();

const steps = [
  { level: 0, color: "#3b82f6" },
  { level: null, color: null },
  { level: 1, color: "#dc2626" },
  { level: 0.5, color: null },
];

const all = (sel: string) => [...document.querySelectorAll(sel)];

describe("the arc's curve", () => {
  it.each([
    ["no steps", []],
    ["one levelled step", [{ level: 1, color: "#dc2626" }]],
    [
      "two steps, one without a level",
      [
        { level: 1, color: "#dc2626" },
        { level: null, color: null },
      ],
    ],
  ])("draws nothing for %s", (_what, s) => {
    act(() => t.root.render(<ArcCurveStrip steps={s} width={268} />));
    expect(all("path, circle")).toEqual([]);
  });

  it("strokes a segment between each pair of levelled steps, shading from one colour to the next", () => {
    act(() => t.root.render(<ArcCurveStrip steps={steps} width={258} />));
    expect(all("path")).toHaveLength(2);
    expect(all("path").map((p) => p.getAttribute("stroke-width"))).toEqual(["2.2", "2.2"]);
    const stops = all("linearGradient").map((g) => [...g.querySelectorAll("stop")].map((s) => s.getAttribute("stop-color")));
    expect(stops).toEqual([
      ["#3b82f6", "#dc2626"],
      ["#dc2626", "#8b93a3"],
    ]);
    expect(all("circle").map((c) => [c.getAttribute("cx"), c.getAttribute("cy"), c.getAttribute("r")])).toEqual([
      ["6", "66", "3.4"],
      ["170", "6", "3.4"],
      ["252", "36", "3.4"],
    ]);
    expect(all(".qm-arc-curve-seen")).toEqual([]);
  });

  it("marks the stretch in view and gives the steps out of view smaller dots", () => {
    const row = document.createElement("div");
    Object.defineProperty(row, "clientWidth", { value: 700 });
    row.scrollLeft = 0;
    const ref = createRef<HTMLDivElement>();
    (ref as { current: HTMLDivElement }).current = row;
    // Cells every 180 px from 300, under a 300 px column: steps 0 and 1 are in view.
    act(() => t.root.render(<ArcCurveStrip steps={steps} width={268} scroller={ref} firstCellX={300} pitch={180} fixedW={300} />));
    expect(all("circle").map((c) => c.getAttribute("r"))).toEqual(["3.4", "2.6", "2.6"]);
    expect(all(".qm-arc-curve-seen")).toHaveLength(1);
  });
});
