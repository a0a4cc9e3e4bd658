import { afterEach, describe, expect, it } from "vitest";
import { engineCos, engineSin, resetLook, state, type PictureLook } from "../index";
import {
  WW,
  clearPainters,
  composeFeature,
  defaultSpan,
  fitFeature,
  liftLiveLines,
  registerPainter,
  riverWidth,
  stripSeams,
  type BuiltFrame,
  type PainterFrame,
  type SpaceFrame,
} from ".";
import { testLook as look } from "../testing/testLook";

/** A painter that records the frames and the layer order it was asked for. */
function recorder(kind: string) {
  const calls: string[] = [];
  const frames: (PainterFrame | BuiltFrame | SpaceFrame)[] = [];
  const layer = (name: string) => (f: PainterFrame | BuiltFrame | SpaceFrame) => {
    calls.push(name);
    frames.push(f);
    return `<circle id="${name}"/>`;
  };
  registerPainter(kind, {
    draw: layer("draw"),
    scatterArt: layer("scatter"),
    builtArt: layer("built"),
    extraArt: layer("extra"),
    shoreLine: layer("shore"),
    flowLines: layer("flow"),
    landProps: layer("props"),
    spaceArt: layer("space"),
  });
  return { calls, frames };
}

afterEach(() => {
  clearPainters();
  resetLook();
});

const D52 = (52 * Math.PI) / 180;

describe("composing a feature", () => {
  it("sizes a 12 km peak on a 60 km route at the smallest radius, its height raised", () => {
    const rec = recorder("peak");
    const pic = composeFeature(look("peak"), { width: 800, height: 500 });
    const f = rec.frames[0] as PainterFrame;
    const T = 70 / 67.2;
    expect(f.R).toBeCloseTo(70, 9);
    expect(f.H).toBeCloseTo((3000 / 1000) * 11.2 * 2 * T, 9);
    expect(f).toMatchObject({ cx: 400, cy: 300, fine: true });
    expect(f.Rv).toBeCloseTo(135, 9);
    expect(rec.calls).toEqual(["draw", "extra", "shore", "flow", "props"]);
    expect(pic.foot).toBeCloseTo(70, 9);
    expect(state).toMatchObject({ v: "peak", heightM: 3000, widthKm: 12 });
  });

  it("draws a river at a fixed radius with its water band from its width", () => {
    const rec = recorder("river");
    composeFeature(look("river", { widthKm: 0.01 }), { width: 800, height: 500, routeKm: 3 });
    expect((rec.frames[0] as PainterFrame).R).toBeCloseTo(135, 9);
    expect(WW).toBeCloseTo(riverWidth(0.01), 12);
    expect(riverWidth(0.01)).toBeCloseTo(0.035 + 0.05 * Math.log10(10 / 4), 12);
    expect(riverWidth(100)).toBe(0.22);
  });

  it("gives built kinds their solids with the height's scale, cover kinds their sprites", () => {
    const wall = recorder("wall");
    composeFeature(look("wall", { heightM: 50 }), { width: 800, height: 500 });
    expect(wall.calls).toEqual(["draw", "built", "extra", "shore", "flow"]);
    expect((wall.frames[1] as BuiltFrame).zScale).toBe(2.5);
    const grass = recorder("grass");
    composeFeature(look("grass"), { width: 800, height: 500 });
    expect(grass.calls).toEqual(["draw", "scatter", "extra", "shore", "flow"]);
  });

  it.each([
    [0, 1.05, "0.75"],
    [100, 2.45, "0.036"],
  ])("fades %s%% from %sR with its inner stop at %s", (fade, n, stop) => {
    recorder("peak");
    const pic = composeFeature(look("peak"), { width: 800, height: 500, fade });
    expect(pic.svg).toContain(` r="${Math.round(70 * n * 100) / 100}"`);
    expect(pic.svg).toContain(`<stop offset="${stop}" stop-color="#fff"/>`);
    const B = 0.55 + 0.45 * engineCos(D52);
    expect(pic.reach!.x1 - pic.reach!.x0).toBeCloseTo(2 * 70 * n, 9);
    expect(pic.reach!.y1 - pic.reach!.y0).toBeCloseTo(2 * 70 * n * B, 9);
  });

  it("refits a look whose fade would leave the frame", () => {
    recorder("peak");
    const wide = look("peak", { widthKm: 80 });
    const { pic, spanScale } = fitFeature(wide, 800, 500, 60);
    expect(spanScale).toBeLessThan(1);
    expect(pic.reach!.x0).toBeGreaterThanOrEqual(0);
    expect(pic.reach!.y1).toBeLessThanOrEqual(500);
    expect(fitFeature(look("peak"), 800, 500, 60).spanScale).toBe(1);
  });

  // A 300 m butte on a 300 m footprint is four radii tall, far above what its fade shows; a tall peak likewise.
  it.each<[string, Partial<PictureLook>, number]>([
    ["butte", {}, 52],
    ["butte", {}, 65],
    ["peak", { heightM: 8000, widthKm: 2 }, 52],
  ])("keeps the top of a %s many times taller than wide inside its fade (%o, tilt %i)", (kind, over, tilt) => {
    const rec = recorder(kind);
    const { pic } = fitFeature(look(kind, { ...over, tilt }), 800, 500, 2 * (over.widthKm ?? 0.3));
    const f = rec.frames.at(-1) as PainterFrame;
    const t = (tilt * Math.PI) / 180;
    // Drawn at its height it would stand 4 (butte) or 16 (peak) radii tall.
    expect(f.H / f.R).toBeLessThan(2);
    // The top, straight above the centre, stays within the fade's reach and so within the frame.
    const top = f.cy - f.H * engineSin(t);
    expect(top).toBeGreaterThan(pic.reach!.y0);
    expect(top).toBeGreaterThan(0);
  });

  it("draws an ordinary peak at its full height", () => {
    const rec = recorder("peak");
    composeFeature(look("peak", { tilt: 65 }), { width: 800, height: 500 });
    const f = rec.frames[0] as PainterFrame;
    expect(f.H).toBeCloseTo((3000 / 1000) * 11.2 * 2 * (70 / 67.2), 9);
  });

  it("never masks a star and reports no reach; flattens an asteroid belt's fade", () => {
    recorder("sunlike");
    const star = composeFeature(look("sunlike"), { width: 800, height: 500 });
    expect(star.svg).not.toContain("mask");
    expect(star.reach).toBeUndefined();
    recorder("belt");
    const belt = composeFeature(look("belt"), { width: 800, height: 500 });
    const B = Math.round((0.55 + 0.45 * engineCos(D52)) * 100) / 100;
    expect(belt.svg).toContain(`id="wfFadeB"`);
    expect(belt.svg).toContain(`scale(1 ${B})`);
    expect(belt.svg).toContain(`mask="url(#wfFade)"`);
    recorder("oort");
    expect(composeFeature(look("oort"), { width: 800, height: 500 }).svg).not.toContain("scale(1");
  });

  it("hands belts their field look, overlaid by the numeric choices", () => {
    recorder("ring");
    composeFeature(look("ring", { seed: 4, choices: { density: 80 } }), { width: 800, height: 500 });
    expect(state.fld).toEqual({ density: 80, rocks: 50, dust: 50, spread: 50, seed: 4, host: 1 });
  });

  it("composes nothing for an unknown kind or a kind without a painter", () => {
    expect(composeFeature(look("nothing"), { width: 800, height: 500 })).toEqual({ svg: "", live: "" });
    expect(composeFeature(look("volcano"), { width: 800, height: 500 })).toEqual({ svg: "", live: "" });
  });

  it("draws the writer's own picture exactly", () => {
    const pic = composeFeature(look("image", { choices: { img: "data:image/png;base64,AAAA" } }), { width: 800, height: 500 });
    const y = Math.round((300 - 99.75 * (0.35 + 0.6 * engineSin(D52))) * 100) / 100;
    const cy = Math.round((300 - 99.75 * (0.35 + 0.6 * engineSin(D52)) + 49.875) * 100) / 100;
    expect(pic).toEqual({
      svg:
        `<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="800" height="500" viewBox="0 0 800 500">` +
        `<defs><radialGradient id="wfFadeG" gradientUnits="userSpaceOnUse" cx="400" cy="${cy}" r="66.5" gradientTransform="translate(400 ${cy}) scale(1 0.75) translate(-400 -${cy})">` +
        `<stop offset="0" stop-color="#fff"/><stop offset="0.44" stop-color="#fff"/><stop offset="1" stop-color="#000"/></radialGradient>` +
        `<mask id="wfFade" maskUnits="userSpaceOnUse" x="0" y="0" width="800" height="500"><rect x="0" y="0" width="800" height="500" fill="url(#wfFadeG)"/></mask></defs>` +
        `<g mask="url(#wfFade)"><image x="333.5" y="${y}" width="133" height="99.75" preserveAspectRatio="xMidYMid slice" xlink:href="data:image/png;base64,AAAA"/></g></svg>`,
      live: "",
    });
    expect(y).toBe(217.93);
  });

  it.each([
    "data:image/svg+xml;base64,PHN2Zz4=",
    'data:image/png;base64,AA"/><script>',
    "https://example.org/a.png",
    "data:image/png,AAAA",
    42,
  ])("draws nothing for an own picture at %j", (img) => {
    expect(composeFeature(look("image", { choices: { img } as PictureLook["choices"] }), { width: 800, height: 500 }).svg).toBe("");
  });

  it("spans twice a kind's default width, an unknown kind as 10 km wide", () => {
    expect(defaultSpan(look("peak"))).toBe(24);
    expect(defaultSpan(look("nothing"))).toBe(20);
  });
});

describe("the layers' text", () => {
  it("lifts animated lines out in order and leaves the rest", () => {
    const layers =
      '<path d="M0 0" style="animation:flow 2s"/><polygon points="1"/><polyline points="2" style="animation:flash 1s"/><path d="M1 1"/>';
    expect(liftLiveLines(layers)).toEqual({
      still: '<polygon points="1"/><path d="M1 1"/>',
      live: '<path d="M0 0" style="animation:flow 2s"/><polyline points="2" style="animation:flash 1s"/>',
    });
  });

  it("strips strokes from faded polygons only", () => {
    const text = '<polygon points="1" opacity="0.6" stroke="#000" stroke-width="0.5"/><polygon points="2" stroke="#000"/>';
    expect(stripSeams(text)).toBe('<polygon points="1" opacity="0.6"/><polygon points="2" stroke="#000"/>');
  });
});
