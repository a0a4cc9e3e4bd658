import { describe, expect, it } from "vitest";
import { actLabels, actStarts } from "./actLabels";
import { buildPath } from "../../kit/buildPath";
import { chipCounts, connectionChips, connectionHover } from "./connections";
import { DASHED_OTHERS } from "./curves";
import { dialogueHover, silentRuns } from "./dialogue";
import { chartWidth } from "./geometry";
import { cellOpacity, heatStrip } from "./heatStrip";
import { measureY, pressureY, senseY, type Measure, type WaveCard } from "./levels";
import type { SvgNode } from "./svgNode";
import { waveformChart } from "./waveformChart";
import type { DialogueCell, DialogueMeasure, WaveSlot } from "./waveformInput";

const card = (s: unknown, w: unknown, t: unknown, uid = "u"): WaveCard => ({ uid, pacingDelta: s, cognitiveLoad: w, powerSuspense: t });

function flat(nodes: readonly SvgNode[]): SvgNode[] {
  return nodes.flatMap((n) => [n, ...flat(n.children ?? [])]);
}

function scene(dialogue: number, words = 100): DialogueMeasure {
  return { title: "Scene", words, dialogue, bySpeaker: {}, strangers: {}, unattributed: 0 };
}

describe("geometry", () => {
  it.each([
    { n: 12, offsets: undefined, width: 2400 },
    { n: 12, offsets: [0, 0, 28, 28, 28, 56, 56, 56, 56, 56, 56, 56], width: 2456 },
    { n: 0, offsets: undefined, width: 0 },
  ])("$n slots with offsets $offsets draw $width px", ({ n, offsets, width }) => {
    expect(chartWidth(n, offsets)).toBe(width);
    const slots: WaveSlot[] = Array.from({ length: n }, () => card("Static", "Low", 3));
    expect(waveformChart({ slots, markerXOffsets: offsets }).width).toBe(width);
  });
});

describe("levels with the nudge", () => {
  it.each<[Measure, WaveCard, number]>([
    ["S", card("Acceleration", null, null), 13],
    ["S", card("Static", null, null), 53],
    ["S", card("Deceleration", null, null), 93],
    ["S", card(null, null, null), 53],
    ["W", card(null, "High", null), 16],
    ["W", card(null, "Medium", null), 56],
    ["W", card(null, "Low", null), 96],
    ["T", card(null, null, 5), 19],
    // Tension step 2 sits on the midline, nudged down 3.
    ["T", card(null, null, 3), 59],
    ["T", card(null, null, 2), 99],
    ["T", card(null, null, null), 59],
  ])("%s of %j sits at %d", (measure, c, y) => {
    expect(measureY(measure, c)).toBe(y);
  });

  it.each([
    { v: 1, pressure: 10, sight: 16, touch: 10 },
    { v: 0, pressure: 90, sight: 96, touch: 90 },
    { v: null, pressure: 50, sight: 56, touch: 56 },
  ])("pressure and senses at $v", ({ v, pressure, sight, touch }) => {
    expect(pressureY(v)).toBe(pressure);
    expect(senseY("sight", v)).toBe(sight);
    expect(senseY("touch", v)).toBe(touch);
  });
});

describe("buildPath", () => {
  it.each([
    { points: [], d: null },
    { points: [{ x: 100, y: 16 }], d: null },
    {
      points: [
        { x: 100, y: 16 },
        { x: 300, y: 96 },
      ],
      d: "M 100 16 C 190 16 210 96 300 96",
    },
  ])("$points.length points", ({ points, d }) => {
    expect(buildPath(points)).toBe(d);
  });
});

describe("curves", () => {
  const series = (nodes: SvgNode[], id: string) => flat(nodes).filter((n) => n.attrs["data-series"] === id);

  it("joins only the non-empty slots and fills under Speed", () => {
    const chart = waveformChart({ slots: [card("Acceleration", "High", 5), null, card("Deceleration", "Low", 1)] });
    const speed = series(chart.nodes, "S");
    expect(speed).toHaveLength(1);
    expect(speed[0].attrs.d).toBe("M 100 13 C 280 13 320 93 500 93");
    expect(flat(chart.nodes).some((n) => typeof n.attrs.d === "string" && n.attrs.d.endsWith("L 100 140 Z"))).toBe(true);
  });

  it("draws hidden lines not at all, and a card without a Speed as a faint dot", () => {
    const chart = waveformChart({ slots: [card(null, "High", 5)], visible: { W: false } });
    const nodes = flat(chart.nodes);
    expect(series(chart.nodes, "W")).toHaveLength(0);
    const faint = nodes.find((n) => n.attrs["data-dots"] === "S-empty");
    expect(faint?.attrs.d).toBe("M 97 53 a 3 3 0 1 0 6 0 a 3 3 0 1 0 -6 0");
    expect(nodes.find((n) => n.attrs["data-dots"] === "T")?.attrs.d).toBe("M 96.5 19 a 3.5 3.5 0 1 0 7 0 a 3.5 3.5 0 1 0 -7 0");
    // One card: no path, no fill.
    expect(series(chart.nodes, "S")).toHaveLength(0);
  });

  it("draws the other tracks faintly and the guide curve dashed", () => {
    const group = { slots: [card("Static", "Low", 2), card("Static", "Low", 2)], offsets: [0, 0] };
    const chart = waveformChart({ slots: group.slots, trackGroups: [group, group], activeTrack: 0, guideCurve: [0, 1] });
    const faint = flat(chart.nodes).filter((n) => n.attrs["data-others"] !== undefined);
    expect(faint.map((n) => [n.attrs["data-others"], n.attrs["stroke-opacity"]])).toEqual([
      ["S", 0.22],
      ["W", 0.22],
      ["T", 0.22],
    ]);
    // Every other track's curve is a piece of its measure's one path.
    const three = waveformChart({ slots: group.slots, trackGroups: [group, group, group], activeTrack: 1 });
    const speed = flat(three.nodes).find((n) => n.attrs["data-others"] === "S");
    expect(String(speed?.attrs.d).match(/M /g)).toHaveLength(2);
    expect(speed?.attrs["stroke-dasharray"]).toBe("4 4");
    // Many tracks: solid faint lines, which paint far quicker than dashes.
    const many = waveformChart({ slots: group.slots, trackGroups: new Array(DASHED_OTHERS + 2).fill(group), activeTrack: 0 });
    expect(flat(many.nodes).find((n) => n.attrs["data-others"] === "S")?.attrs["stroke-dasharray"]).toBeUndefined();
    expect(series(chart.nodes, "guide")[0].attrs.d).toBe("M 100 96 C 190 96 210 16 300 16");
  });

  it("hatches the gap only where two planned and measured cards run side by side", () => {
    const slots = [
      card("Acceleration", null, null, "a"),
      card("Static", null, null, "b"),
      card("Static", null, null, "c"),
      card(null, null, null, "d"),
    ];
    const chart = waveformChart({ slots, measured: { a: { speed: 1 }, b: { speed: 1 }, d: { speed: 3 } } });
    const hatches = flat(chart.nodes).filter((n) => n.attrs["data-hatch"] === "S");
    expect(hatches).toHaveLength(1);
    expect(flat(chart.nodes).filter((n) => n.attrs["data-measured"] === "S")).toHaveLength(1);
    expect(flat(chart.nodes).filter((n) => n.attrs["data-hatch"] === "W")).toHaveLength(0);
  });
});

describe("silent scenes", () => {
  it.each<{ name: string; cells: DialogueCell[]; runs: { from: number; to: number; count: number }[] }>([
    { name: "2%, 0% and 4% in a row", cells: [scene(2), scene(0), scene(4)], runs: [{ from: 0, to: 2, count: 3 }] },
    { name: "broken by a scene not measured", cells: [scene(2), scene(0), null, scene(4)], runs: [] },
    {
      name: "broken by a scene with dialogue",
      cells: [scene(2), scene(0), scene(40), scene(1), scene(1), scene(1)],
      runs: [{ from: 3, to: 5, count: 3 }],
    },
    { name: "5% is not silent", cells: [scene(2), scene(5), scene(4)], runs: [] },
    { name: "a scene without words is not silent", cells: [scene(0), scene(0, 0), scene(0)], runs: [] },
    {
      name: "a stacked point neither counts nor breaks",
      cells: [scene(1), undefined, scene(1), "na", scene(1)],
      runs: [{ from: 0, to: 4, count: 3 }],
    },
  ])("$name", ({ cells, runs }) => {
    expect(silentRuns(cells)).toEqual(runs);
  });

  it("labels the bracket with its count", () => {
    const chart = waveformChart({
      slots: [card("Static", "Low", 3), card("Static", "Low", 3), card("Static", "Low", 3)],
      dialogueData: [scene(2), scene(0), scene(4)],
    });
    expect(flat(chart.nodes).filter((n) => n.tag === "text" && n.text === "3 silent scenes")).toHaveLength(1);
  });
});

describe("dialogue bubbles", () => {
  it("marks unmeasured scenes dashed and draws nothing where dialogue does not apply", () => {
    const chart = waveformChart({
      slots: [card("Static", "Low", 3), card("Static", "Low", 3), card("Static", "Low", 3)],
      dialogueData: [null, "na", undefined],
    });
    const bubbles = flat(chart.nodes).filter((n) => n.attrs["data-bubble"] !== undefined);
    expect(bubbles.map((b) => b.attrs["data-bubble"])).toEqual(["unmeasured"]);
  });

  it("lists speakers by share, with the likely part, strangers and the unattributed rest", () => {
    const m: DialogueMeasure = {
      title: "The quay",
      words: 1000,
      dialogue: 400,
      bySpeaker: { Ada: { certain: 80, likely: 40 }, Bo: { certain: 200, likely: 0 } },
      strangers: { Guard: 40 },
      unattributed: 40,
    };
    expect(dialogueHover(m, ["Ada", "Bo"])).toEqual([
      "The quay",
      "40% dialogue · 1,000 words",
      "Bo: 50%",
      "Ada: 30% (10% likely)",
      "Guard: 10% (not in your cast)",
      "Unattributed: 10%",
    ]);
  });

  it("skips the rise with reduced motion", () => {
    const anims = (reducedMotion: boolean) =>
      flat(waveformChart({ slots: [card("Static", "Low", 3)], dialogueData: [scene(50)], reducedMotion }).nodes).filter(
        (n) => n.tag === "animate",
      );
    expect(anims(false).length).toBeGreaterThan(0);
    expect(anims(true)).toHaveLength(0);
  });
});

describe("connection chips", () => {
  const cell = {
    title: "The quay",
    items: [
      { kind: "trigger" as const, label: "Old debt", chars: ["Ada", "Bo"] },
      { kind: "clash" as const, label: "Ada & Bo", chars: ["Ada", "Bo"] },
      { kind: "clash" as const, label: "Bo on Ada’s fear", chars: ["Ada", "Bo"] },
    ],
  };

  it("gives one chip per kind in order, with its count", () => {
    expect(chipCounts(cell)).toEqual([
      { kind: "clash", count: 2 },
      { kind: "trigger", count: 1 },
    ]);
    expect(flat(connectionChips(cell, 0)).filter((n) => n.tag === "rect")).toHaveLength(2);
  });

  it.each([
    { items: cell.items, second: "3 connections in play" },
    { items: cell.items.slice(0, 1), second: "1 connection in play" },
  ])("hover: $second", ({ items, second }) => {
    const lines = connectionHover({ title: "The quay", items });
    expect(lines[1]).toBe(second);
    expect(lines[2]).toBe("Trigger · Old debt · Ada · Bo");
  });
});

describe("heat strip", () => {
  it.each([
    { step: 0, opacity: null },
    { step: 1, opacity: 0.12 },
    { step: 2, opacity: 0.53 },
    { step: 3, opacity: 0.94 },
  ])("step $step is drawn at $opacity", ({ step, opacity }) => {
    const got = cellOpacity(step);
    if (opacity === null) expect(got).toBeNull();
    else expect(got).toBeCloseTo(opacity, 6);
  });

  it("colours the cells by step and leaves empty slots grey", () => {
    const strip = heatStrip([card("Acceleration", "Low", null), null, card("Acceleration", "Low", 5)]);
    const cells = (id: string) => strip.nodes.find((n) => n.attrs["data-cells"] === id);
    expect(cells("S3")?.attrs).toMatchObject({ "fill-opacity": 0.94, "data-count": 2 });
    expect(cells("W1")?.attrs).toMatchObject({ "fill-opacity": 0.12, "data-count": 2 });
    expect(cells("T0")?.attrs).toMatchObject({ fill: cells("S0")?.attrs.fill, "data-count": 2 });
    expect(cells("T0")?.attrs["fill-opacity"]).toBeUndefined();
    expect(cells("S0")?.attrs.d).toBe("M 201 4 h 198 v 14 h -198 Z");
  });

  it("marks the acts and names them", () => {
    const strip = heatStrip(new Array<WaveSlot>(12).fill(null), { markers: [3, 6, 9] });
    expect(strip.nodes.filter((n) => n.attrs["data-act"] !== undefined).map((n) => n.text)).toEqual([
      "Act I",
      "Act II",
      "Act III",
      "Act IV",
    ]);
    expect(strip.nodes.filter((n) => n.tag === "line").map((n) => n.attrs.x1)).toEqual([600, 1200, 1800]);
  });
});

describe("act labels", () => {
  it.each([
    { count: 1, template: null, labels: ["Story"] },
    { count: 2, template: null, labels: ["Beginning", "End"] },
    { count: 3, template: null, labels: ["Beginning", "Middle", "End"] },
    { count: 4, template: null, labels: ["Act I", "Act II", "Act III", "Act IV"] },
    { count: 3, template: ["Setup", "Confrontation", "Resolution"], labels: ["Setup", "Confrontation", "Resolution"] },
    { count: 4, template: ["Setup", "Confrontation", "Resolution"], labels: ["Act I", "Act II", "Act III", "Act IV"] },
  ])("$count acts with $template", ({ count, template, labels }) => {
    expect(actLabels(count, template)).toEqual(labels);
  });

  it("numbers acts past the eighth", () => {
    const labels = actLabels(10);
    expect(labels.slice(6)).toEqual(["Act VII", "Act VIII", "Act 9", "Act 10"]);
  });

  it.each([
    { markers: [4, 8], slots: 12, starts: [4, 8] },
    { markers: [0, 0], slots: 0, starts: [] },
    { markers: [8, 4, 4, 12, -1, 2.5, "x"], slots: 12, starts: [4, 8] },
  ])("act starts of $markers on $slots slots", ({ markers, slots, starts }) => {
    expect(actStarts(markers, slots)).toEqual(starts);
  });
});
