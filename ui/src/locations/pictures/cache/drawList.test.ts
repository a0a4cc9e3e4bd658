import { readFileSync, readdirSync } from "node:fs";
import { fileURLToPath } from "node:url";
import { inflateSync, crc32 } from "node:zlib";
import { describe, expect, it } from "vitest";
import { fadeGradient, fadeMask, svgRoot } from "../compose/svgFrame";
import { replay, type ReplayPage } from "./canvasReplay";
import { base64, storedPng, unionBox, visibleBox } from "./storedPng";
import { shapeStep, svgDrawList, type DrawStep } from "./svgDrawList";

const paint = (over: Record<string, unknown> = {}) => ({
  fill: "black",
  stroke: null,
  strokeWidth: 1,
  fillAlpha: 1,
  strokeAlpha: 1,
  cap: "butt",
  join: "miter",
  dash: [],
  ...over,
});

describe("plain shapes become canvas steps with the SVG's own defaults", () => {
  it.each([
    [
      "a relief face",
      "polygon",
      ' points="1.5,2 3,4 5,6.5" fill="rgb(1,2,3)" stroke="rgb(1,2,3)" stroke-width="0.6"',
      {
        outline: { shape: "poly", points: [1.5, 2, 3, 4, 5, 6.5], closed: true },
        paint: paint({ fill: "rgb(1,2,3)", stroke: "rgb(1,2,3)", strokeWidth: 0.6 }),
      },
    ],
    [
      "a faded face without its stroke",
      "polygon",
      ' points="0,0 1,0 1,1" fill="#abc" opacity="0.35"',
      {
        outline: { shape: "poly", points: [0, 0, 1, 0, 1, 1], closed: true },
        paint: paint({ fill: "#abc", fillAlpha: 0.35, strokeAlpha: 0.35 }),
      },
    ],
    [
      "an open line is filled black unless told otherwise",
      "polyline",
      ' points="0,0 4,4 8,0" stroke="white" stroke-dasharray="4 20" stroke-linecap="round"',
      {
        outline: { shape: "poly", points: [0, 0, 4, 4, 8, 0], closed: false },
        paint: paint({ stroke: "white", dash: [4, 20], cap: "round" }),
      },
    ],
    [
      "a line has no fill",
      "line",
      ' x1="1" y1="2" x2="3" y2="4" stroke="red" opacity="0.5"',
      {
        outline: { shape: "poly", points: [1, 2, 3, 4], closed: false },
        paint: paint({ fill: null, stroke: "red", fillAlpha: 0.5, strokeAlpha: 0.5 }),
      },
    ],
    [
      "a circle",
      "circle",
      ' cx="5" cy="6" r="2" fill="rgba(1,2,3,0.5)" stroke-opacity="0.2"',
      { outline: { shape: "ellipse", cx: 5, cy: 6, rx: 2, ry: 2 }, paint: paint({ fill: "rgba(1,2,3,0.5)", strokeAlpha: 0.2 }) },
    ],
    [
      "a path",
      "path",
      ' d="M0 0 Q5 5 10 0" fill="none" stroke="#fff" stroke-width="2" stroke-linejoin="round"',
      { outline: { shape: "path", d: "M0 0 Q5 5 10 0" }, paint: paint({ fill: null, stroke: "#fff", strokeWidth: 2, join: "round" }) },
    ],
    [
      "a stroke of width 0 is no stroke",
      "rect",
      ' x="1" y="1" width="2" height="3" stroke="red" stroke-width="0"',
      { outline: { shape: "rect", x: 1, y: 1, w: 2, h: 3 }, paint: paint({ strokeWidth: 0 }) },
    ],
  ])("%s", (_name, tag, attrs, step) => {
    expect(shapeStep(tag, attrs)).toEqual({ kind: "shape", ...step });
  });

  it.each([
    ["a circle of radius 0", "circle", ' cx="1" cy="1" r="0" fill="red"'],
    ["an empty rectangle", "rect", ' x="1" y="1" width="0" height="3"'],
    ["a shape painted with nothing", "polygon", ' points="0,0 1,0 1,1" fill="none"'],
    ["a single point", "polyline", ' points="3,3" stroke="red"'],
  ])("draws nothing for %s", (_name, tag, attrs) => {
    expect(shapeStep(tag, attrs)).toBeNull();
  });

  it.each([
    ["a gradient fill", "circle", ' cx="1" cy="1" r="2" fill="url(#g)"'],
    ["a filter", "ellipse", ' cx="1" cy="1" rx="2" ry="1" filter="url(#f)"'],
    ["a transform", "ellipse", ' cx="1" cy="1" rx="2" ry="1" transform="rotate(30)"'],
    ["rounded corners", "rect", ' x="0" y="0" width="4" height="4" rx="1"'],
    ["a faded shape with both fill and stroke", "circle", ' cx="1" cy="1" r="2" fill="red" stroke="blue" opacity="0.5"'],
    ["a length with a unit", "circle", ' cx="1" cy="1" r="2px"'],
    ["points of an odd count", "polygon", ' points="0,0 1,0 1"'],
    ["a colour from the context", "circle", ' cx="1" cy="1" r="2" fill="currentColor"'],
    ["a text", "text", ' x="1" y="1"'],
  ])("leaves %s to SVG", (_name, tag, attrs) => {
    expect(shapeStep(tag, attrs)).toBeUndefined();
  });
});

const root = (body: string, defs = "") => svgRoot(100, 50, defs, `<g>${body}</g>`);
const kinds = (steps: readonly DrawStep[]) =>
  steps.map((s) => (s.kind === "shape" ? s.outline.shape : s.kind === "group" ? `group ${s.alpha} of ${s.steps.length}` : s.text));

describe("a picture's drawing steps", () => {
  const head =
    '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="100" height="50" viewBox="0 0 100 50">';

  it("keeps the order, joins neighbouring SVG parts, and gives each SVG part every definition", () => {
    const body =
      '<polygon points="0,0 1,0 1,1" fill="red"/>' +
      '<defs><radialGradient id="a"><stop offset="0" stop-color="#fff"/></radialGradient></defs>' +
      '<g mask="url(#m)"><circle cx="1" cy="1" r="1" fill="url(#a)"/></g>' +
      '<text x="1" y="2">A</text>' +
      '<circle cx="3" cy="3" r="1" fill="red"/>' +
      '<mask id="m"><rect x="0" y="0" width="9" height="9" fill="#fff"/></mask>' +
      '<ellipse cx="1" cy="1" rx="2" ry="1" fill="url(#a)" transform="rotate(5)"/>';
    const defs =
      '<defs><radialGradient id="a"><stop offset="0" stop-color="#fff"/></radialGradient><mask id="m"><rect x="0" y="0" width="9" height="9" fill="#fff"/></mask></defs>';
    expect(kinds(svgDrawList(root(body), false)!.steps)).toEqual([
      "poly",
      `${head}${defs}<g mask="url(#m)"><circle cx="1" cy="1" r="1" fill="url(#a)"/></g><text x="1" y="2">A</text></svg>`,
      "ellipse",
      `${head}${defs}<ellipse cx="1" cy="1" rx="2" ry="1" fill="url(#a)" transform="rotate(5)"/></svg>`,
    ]);
  });

  it("fades a group of shapes as one layer over their box, and opens a group that does not fade", () => {
    const tree =
      '<line x1="10" y1="20" x2="10" y2="14" stroke="brown" stroke-width="0.5"/><ellipse cx="10" cy="12" rx="3" ry="2" fill="green"/>';
    const steps = svgDrawList(root(`<g opacity="0.25">${tree}</g><g>${tree}</g><g opacity="0">${tree}</g>`))!.steps;
    expect(kinds(steps)).toEqual(["group 0.25 of 2", "poly", "ellipse"]);
    expect(steps[0]).toMatchObject({ box: { x0: 7, y0: 10, x1: 13, y1: 21 } });
  });

  it.each([
    ["a group holding text", '<g opacity="0.5"><text>A</text></g>'],
    ["a group with a transform", '<g transform="rotate(5)"><circle cx="1" cy="1" r="1" fill="red"/></g>'],
    ["a fading group holding a path, whose box is not known", '<g opacity="0.5"><path d="M0 0L5 5" stroke="red"/></g>'],
  ])("leaves %s to SVG", (_name, body) => {
    expect(svgDrawList(root(`${body}${'<polygon points="0,0 1,0 1,1" fill="red"/>'.repeat(100)}`))!.steps[0]!.kind).toBe("svg");
  });

  it("fills with a plain gradient of the picture's definitions, and leaves the rest to SVG", () => {
    const defs =
      '<defs><radialGradient id="lit" cx="0.3" cy="40%" r="0.8"><stop offset="0" stop-color="white" stop-opacity="0.30"/><stop offset="0.45" stop-color="rgb(10,20,30)"/></radialGradient>' +
      '<linearGradient id="turned" gradientTransform="rotate(9)"><stop offset="0" stop-color="#fff"/></linearGradient></defs>';
    const steps = svgDrawList(
      root(
        defs +
          '<polygon points="0,0 4,0 4,4" fill="url(#lit)"/><polygon points="0,0 4,0 4,4" fill="url(#turned)"/>' +
          '<circle cx="1" cy="1" r="1"/>'.repeat(100),
      ),
    )!.steps;
    expect(steps[0]).toMatchObject({
      kind: "shape",
      paint: {
        fill: {
          type: "radial",
          box: true,
          at: [0.3, 0.4, 0.8, 0.3, 0.4],
          stops: [
            { offset: 0, colour: "rgba(255,255,255,0.3)" },
            { offset: 0.45, colour: "rgba(10,20,30,1)" },
          ],
        },
      },
    });
    expect(steps[1]!.kind).toBe("svg");
  });

  it("draws the SVG whole when its SVG steps would outweigh the shapes drawn on the canvas", () => {
    const some = (n: number) => '<polygon points="0,0 1,0 1,1" fill="red"/>'.repeat(n) + "<text>A</text>";
    expect(svgDrawList(root(some(99) + some(100)))).toBeNull();
    expect(svgDrawList(root(some(100) + some(100)))).not.toBeNull();
  });

  it("reads the composer's edge fade off its mask, squashed or round", () => {
    const defs = fadeMask("wfFade", fadeGradient("wfFadeG", 400, 287.5, 210.25, 0.429, 0.8), "wfFadeG", 800, 500);
    const svg = svgRoot(800, 500, defs, '<g mask="url(#wfFade)"><polygon points="0,0 1,0 1,1" fill="red"/></g>');
    expect(svgDrawList(svg)).toEqual({
      width: 800,
      height: 500,
      steps: [{ kind: "shape", outline: { shape: "poly", points: [0, 0, 1, 0, 1, 1], closed: true }, paint: paint({ fill: "red" }) }],
      fade: {
        cx: 400,
        cy: 287.5,
        r: 210.25,
        squash: 0.8,
        stops: [
          { offset: 0, keep: 1 },
          { offset: 0.429, keep: 1 },
          { offset: 1, keep: 0 },
        ],
      },
    });
    const round = fadeMask("wfFade", fadeGradient("wfFadeB", 10, 20, 30, 0, 1), "wfFadeB", 800, 500);
    expect(svgDrawList(svgRoot(800, 500, round, '<g mask="url(#wfFade)"></g>'))?.fade).toMatchObject({ cx: 10, cy: 20, r: 30, squash: 1 });
  });

  it.each([
    ["loose text beside the shapes", root("hello<polygon points='0,0'/>")],
    ["a tag it cannot read", root("<polygon points='0,0 1,1 2,0'/>")],
    ["a comment", root('<!-- x --><polygon points="0,0 1,0 1,1"/>')],
    ["an element left open", root('<g><polygon points="0,0 1,0 1,1"/>')],
    [
      "a mask that is not the composer's fade",
      svgRoot(10, 10, '<defs><mask id="wfFade"><circle r="3"/></mask></defs>', '<g mask="url(#wfFade)"></g>'),
    ],
    ["a frame whose view box is not its size", head.replace('viewBox="0 0 100 50"', 'viewBox="0 0 10 5"') + "<g></g></svg>"],
  ])("is none for %s, so the SVG is drawn whole", (_name, svg) => {
    expect(svgDrawList(svg)).toBeNull();
  });

  it("draws every face outside a group of the painters' golden pictures as a canvas step", () => {
    const dir = fileURLToPath(new URL("../painters/goldens/", import.meta.url));
    const FACE =
      /<polygon points="[^"]*" fill="rgb\(\d+,\d+,\d+\)"( stroke="rgb\(\d+,\d+,\d+\)" stroke-width="0\.\d")?( opacity="0\.\d\d")?\/>/;
    const INNERMOST_GROUP = /<g\b[^>]*>(?:(?!<g\b)[\s\S])*?<\/g>/g;
    for (const file of readdirSync(dir).filter((f) => f.endsWith(".svg"))) {
      // Pictures not framed as the composer frames them are put in its frame.
      const svg = readFileSync(dir + file, "utf8");
      const list = svgDrawList(svg, false) ?? svgDrawList(root(svg.replace(/^<svg[^>]*>/, "").replace(/<\/svg>$/, "")), false);
      expect(list, file).not.toBeNull();
      for (const step of list!.steps) {
        if (step.kind !== "svg") continue;
        let body = step.text.replace(/^<svg[^>]*>(<defs>[\s\S]*?<\/defs>)?/, "");
        while (INNERMOST_GROUP.test(body)) body = body.replace(INNERMOST_GROUP, "");
        expect(body, file).not.toMatch(FACE);
      }
    }
  });
});

/** A 2D context that writes down what is done to it. */
function recordingCanvas(width: number, height: number, onCall: (name: string) => void = () => undefined) {
  const calls: string[] = [];
  const state: Record<string, unknown> = { globalAlpha: 1, globalCompositeOperation: "source-over" };
  const ctx = new Proxy(state, {
    get(target, key: string) {
      if (key in target) return target[key];
      if (key === "createRadialGradient")
        return (...a: number[]) => {
          calls.push(`gradient ${a.join(",")}`);
          return { addColorStop: (o: number, c: string) => calls.push(`stop ${o} ${c}`) };
        };
      return (...a: unknown[]) => (
        onCall(key),
        calls.push(
          `${key}${a.length ? " " + a.map((x) => (Array.isArray(x) ? `[${x.join(" ")}]` : typeof x === "object" ? "image" : String(x))).join(",") : ""}`,
        )
      );
    },
    set(target, key: string, value) {
      target[key] = value;
      calls.push(`${key}=${String(value)}`);
      return true;
    },
  });
  const canvas = { width, height, getContext: () => ctx } as unknown as HTMLCanvasElement;
  state.canvas = canvas;
  return { canvas, calls };
}

describe("drawing the steps onto a canvas", () => {
  it("paints fills and strokes in order at the canvas's scale, then lays the fade over all of it", async () => {
    const defs = fadeMask("wfFade", fadeGradient("wfFadeG", 50, 25, 40, 0.5, 0.5), "wfFadeG", 100, 50);
    const svg = svgRoot(
      100,
      50,
      defs,
      '<g mask="url(#wfFade)"><polygon points="0,0 4,0 4,4" fill="red" stroke="red" stroke-width="0.6"/><g><text>A</text></g><line x1="0" y1="0" x2="9" y2="9" stroke="blue" opacity="0.5"/></g>',
    );
    const { canvas, calls } = recordingCanvas(200, 100);
    const loaded: string[] = [];
    const page: ReplayPage = {
      svgImage: async (t) => (loaded.push(t), {} as CanvasImageSource),
      makeCanvas: () => recordingCanvas(1, 1).canvas,
      pause: async () => undefined,
      now: () => 0,
    };
    await replay(svgDrawList(svg, false)!, canvas, page);
    expect(loaded).toHaveLength(1);
    expect(calls).toEqual([
      "setTransform 2,0,0,2,0,0",
      "miterLimit=4",
      "beginPath",
      "moveTo 0,0",
      "lineTo 4,0",
      "lineTo 4,4",
      "closePath",
      "globalAlpha=1",
      "fillStyle=red",
      "fill",
      "globalAlpha=1",
      "strokeStyle=red",
      "lineWidth=0.6",
      "lineCap=butt",
      "lineJoin=miter",
      "setLineDash []",
      "stroke",
      "save",
      "setTransform 1,0,0,1,0,0",
      "globalAlpha=1",
      "drawImage image,0,0,200,100",
      "restore",
      "getImageData 0,0,1,1",
      "beginPath",
      "moveTo 0,0",
      "lineTo 9,9",
      "globalAlpha=0.5",
      "strokeStyle=blue",
      "lineWidth=1",
      "lineCap=butt",
      "lineJoin=miter",
      "setLineDash []",
      "stroke",
      "globalAlpha=1",
      "save",
      "globalAlpha=1",
      "globalCompositeOperation=destination-in",
      "translate 50,25",
      "scale 1,0.5",
      "translate -50,-25",
      "gradient 50,25,0,50,25,40",
      "stop 0 rgba(0,0,0,1)",
      "stop 0.5 rgba(0,0,0,1)",
      "stop 1 rgba(0,0,0,0)",
      "fillStyle=[object Object]",
      "fillRect 0,-25,100,100",
      "restore",
    ]);
  });

  it("draws a fading group on a spare canvas at whole-pixel offsets and lays it on at the group's opacity", async () => {
    const { canvas, calls } = recordingCanvas(200, 100);
    const spare = recordingCanvas(1, 1);
    const page: ReplayPage = {
      svgImage: async () => ({}) as CanvasImageSource,
      makeCanvas: () => spare.canvas,
      pause: async () => undefined,
      now: () => 0,
    };
    await replay(svgDrawList(root('<g opacity="0.4"><rect x="10.2" y="5" width="4" height="3" fill="red"/></g>'), false)!, canvas, page);
    // The spare canvas is let go once the picture is drawn.
    expect([spare.canvas.width, spare.canvas.height]).toEqual([0, 0]);
    expect(spare.calls.filter((c) => /^(setTransform|clearRect|rect)/.test(c))).toEqual([
      "setTransform 1,0,0,1,0,0",
      "clearRect 0,0,11,8",
      "setTransform 2,0,0,2,-19,-9",
      "rect 10.2,5,4,3",
    ]);
    expect(calls.slice(2)).toEqual([
      "save",
      "setTransform 1,0,0,1,0,0",
      "globalAlpha=0.4",
      "drawImage image,0,0,11,8,19,9,11,8",
      "restore",
      "globalAlpha=1",
    ]);
  });

  it.each([
    [100, 2],
    [12, 5],
  ])("gives the page a turn once a slice has run %i ms", async (sliceMs, turns) => {
    // Each face takes 1 ms; the clock is looked at every 64 faces, once the canvas has drawn them.
    const faces = Array.from({ length: 320 }, (_, i) => `<polygon points="${i},0 ${i + 1},0 ${i},1" fill="red"/>`).join("");
    let clock = 0;
    let pauses = 0;
    const { canvas } = recordingCanvas(100, 50, (name) => void (name === "fill" && clock++));
    const page: ReplayPage = {
      svgImage: async () => ({}) as CanvasImageSource,
      makeCanvas: () => canvas,
      pause: async () => void pauses++,
      now: () => clock,
    };
    await replay(svgDrawList(root(faces))!, canvas, page, sliceMs);
    expect(pauses).toBe(turns);
  });
});

function chunks(png: Uint8Array) {
  const view = new DataView(png.buffer, png.byteOffset);
  const out: { type: string; data: Uint8Array; crcOk: boolean }[] = [];
  for (let at = 8; at < png.length;) {
    const length = view.getUint32(at);
    const type = String.fromCharCode(...png.subarray(at + 4, at + 8));
    const data = png.subarray(at + 8, at + 8 + length);
    out.push({ type, data, crcOk: crc32(png.subarray(at + 4, at + 8 + length)) === view.getUint32(at + 8 + length) });
    at += 12 + length;
  }
  return out;
}

describe("the visible part as an uncompressed PNG", () => {
  it.each([
    ["a small picture", 3, 2],
    ["rows over several stored blocks", 200, 100],
  ])("%s decodes to its own pixels", async (_name, width, height) => {
    const rgba = Uint8Array.from({ length: width * height * 4 }, (_, i) => (i * 7 + (i >> 5)) & 255);
    const png = await storedPng(rgba, width, height);
    expect([...png.subarray(0, 8)]).toEqual([137, 80, 78, 71, 13, 10, 26, 10]);
    const parts = chunks(png);
    expect(parts.map((c) => [c.type, c.crcOk])).toEqual([
      ["IHDR", true],
      ["IDAT", true],
      ["IEND", true],
    ]);
    const ihdr = new DataView(parts[0]!.data.buffer, parts[0]!.data.byteOffset);
    expect([ihdr.getUint32(0), ihdr.getUint32(4), ...parts[0]!.data.subarray(8)]).toEqual([width, height, 8, 6, 0, 0, 0]);
    const raw = inflateSync(parts[1]!.data);
    for (let y = 0; y < height; y++) {
      const row = raw.subarray(y * (1 + 4 * width), (y + 1) * (1 + 4 * width));
      expect(row[0]).toBe(0);
      expect(Buffer.from(row.subarray(1)).equals(Buffer.from(rgba.subarray(y * 4 * width, (y + 1) * 4 * width)))).toBe(true);
    }
  });

  it("finds the box of the pixels that show, band by band", () => {
    const width = 6;
    const band = (rows: number, dots: [number, number][]) => {
      const a = new Uint8Array(width * rows * 4);
      for (const [x, y] of dots) a[(y * width + x) * 4 + 3] = 1;
      return a;
    };
    expect(visibleBox(band(3, []), width, 3)).toBeNull();
    expect(visibleBox(band(3, [[2, 1]]), width, 3, 10)).toEqual({ x: 2, y: 11, width: 1, height: 1 });
    const top = visibleBox(band(3, [[4, 2]]), width, 3, 0);
    const bottom = visibleBox(
      band(3, [
        [1, 0],
        [0, 1],
      ]),
      width,
      3,
      3,
    );
    expect(unionBox(unionBox(null, top), bottom)).toEqual({ x: 0, y: 2, width: 5, height: 3 });
  });

  it.each([0, 1, 2, 3, 70000, 3 * 65536 + 1, 3 * 65536 + 2])("writes %i bytes as base64, slice after slice", async (length) => {
    const bytes = Uint8Array.from({ length }, (_, i) => (i * 31) % 251);
    let pauses = 0;
    expect(await base64(bytes, async () => void pauses++)).toBe(Buffer.from(bytes).toString("base64"));
    expect(pauses).toBe(Math.max(0, Math.ceil(length / (3 * 65536)) - 1));
  });
});
