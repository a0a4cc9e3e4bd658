// A composed picture's SVG as a list of drawing steps for a 2D canvas. The
// web view draws thousands of small SVG elements slowly (each is styled and
// laid out on its own), while a canvas fills the same shapes many times
// faster and can be drawn a slice at a time. The plain shapes (polygons,
// lines, circles, ellipses, rectangles and paths with flat colours) become
// canvas steps; anything else (groups, gradients, masks, filters, text)
// stays SVG, drawn as an image in its place. Plain gradients and groups
// that only fade their shapes are drawn on the canvas too. The picture's own edge fade is
// read off its mask so it can be laid over the finished canvas.

import { plainGradients, type Gradient } from "./svgGradients";

export interface Paint {
  /** A CSS colour or a gradient, or null for none. */
  fill: string | Gradient | null;
  stroke: string | null;
  strokeWidth: number;
  /** The element's opacity times fill-opacity and stroke-opacity. */
  fillAlpha: number;
  strokeAlpha: number;
  cap: CanvasLineCap;
  join: CanvasLineJoin;
  dash: number[];
}

export type Outline =
  | { shape: "poly"; points: number[]; closed: boolean }
  | { shape: "ellipse"; cx: number; cy: number; rx: number; ry: number }
  | { shape: "rect"; x: number; y: number; w: number; h: number }
  | { shape: "path"; d: string };

export interface ShapeStep {
  kind: "shape";
  outline: Outline;
  paint: Paint;
}

/** Shapes faded together as one layer; `box` bounds them (strokes included) in user space. */
export interface GroupStep {
  kind: "group";
  alpha: number;
  steps: ShapeStep[];
  box: { x0: number; y0: number; x1: number; y1: number };
}

export type DrawStep = ShapeStep | GroupStep | { kind: "svg"; text: string };

export interface EdgeFade {
  cx: number;
  cy: number;
  r: number;
  /** The vertical scale about (cx, cy). */
  squash: number;
  /** Offsets and how much of the picture each keeps (the stop colour's brightness). */
  stops: { offset: number; keep: number }[];
}

export interface DrawList {
  /** The SVG's own user space. */
  width: number;
  height: number;
  steps: DrawStep[];
  fade: EdgeFade | null;
}

const NUM = String.raw`[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?`;
const ATTR = /\s([a-zA-Z][\w:-]*)="([^"]*)"/g;
const TAG = /<(\/?)([a-zA-Z][\w:-]*)((?:\s[a-zA-Z][\w:-]*="[^"]*")*)\s*(\/?)>/g;
const DEFINING = new Set(["defs", "linearGradient", "radialGradient", "clipPath", "mask", "filter", "pattern", "symbol", "marker"]);
const DEFINITIONS = /<(defs|linearGradient|radialGradient|clipPath|mask|filter|pattern|symbol|marker)\b[\s\S]*?<\/\1>/g;
const COLOUR = /^(?:none|#[0-9a-fA-F]{3,8}|rgba?\(\s*[\d.]+%?\s*(?:,\s*[\d.]+%?\s*){2,3}\)|[a-zA-Z]+)$/;

const SHAPE_ATTRS: Record<string, readonly string[]> = {
  polygon: ["points"],
  polyline: ["points"],
  line: ["x1", "y1", "x2", "y2"],
  circle: ["cx", "cy", "r"],
  ellipse: ["cx", "cy", "rx", "ry"],
  rect: ["x", "y", "width", "height"],
  path: ["d"],
};
const PAINT_ATTRS = new Set([
  "fill",
  "stroke",
  "stroke-width",
  "opacity",
  "fill-opacity",
  "stroke-opacity",
  "stroke-linecap",
  "stroke-linejoin",
  "stroke-dasharray",
]);
const CAPS = new Set(["butt", "round", "square"]);
const JOINS = new Set(["miter", "round", "bevel"]);

function attrsOf(text: string): Map<string, string> {
  const out = new Map<string, string>();
  for (const m of text.matchAll(ATTR)) out.set(m[1]!, m[2]!);
  return out;
}

/** A plain number as SVG writes it; anything else (units, percentages, words) is not plain. */
function plain(text: string | undefined, fallback?: number): number | undefined {
  if (text === undefined) return fallback;
  const t = text.trim();
  return new RegExp(`^${NUM}$`).test(t) ? Number(t) : undefined;
}

function numberList(text: string): number[] | undefined {
  const parts = text.trim().split(/[\s,]+/);
  if (parts.length === 1 && parts[0] === "") return [];
  const out: number[] = [];
  for (const p of parts) {
    const n = plain(p);
    if (n === undefined) return undefined;
    out.push(n);
  }
  return out;
}

const unit = (n: number) => Math.min(1, Math.max(0, n));

const URL_FILL = /^url\(#([\w-]+)\)$/;

function paintOf(a: Map<string, string>, area: boolean, gradients: ReadonlyMap<string, Gradient>): Paint | undefined {
  let fill: string | Gradient = area ? (a.get("fill") ?? "black") : "none";
  const stroke = a.get("stroke") ?? "none";
  const ref = URL_FILL.exec(fill)?.[1];
  if (ref !== undefined) {
    const g = gradients.get(ref);
    if (!g) return undefined;
    fill = g;
  } else if (!COLOUR.test(fill) || /^currentcolor$/i.test(fill)) return undefined;
  if (!COLOUR.test(stroke) || /^currentcolor$/i.test(stroke)) return undefined;
  const width = plain(a.get("stroke-width"), 1);
  const opacity = plain(a.get("opacity"), 1);
  const fo = plain(a.get("fill-opacity"), 1);
  const so = plain(a.get("stroke-opacity"), 1);
  const cap = a.get("stroke-linecap") ?? "butt";
  const join = a.get("stroke-linejoin") ?? "miter";
  const dash = a.has("stroke-dasharray") && a.get("stroke-dasharray") !== "none" ? numberList(a.get("stroke-dasharray")!) : [];
  if (width === undefined || opacity === undefined || fo === undefined || so === undefined || dash === undefined) return undefined;
  if (!CAPS.has(cap) || !JOINS.has(join) || dash.some((d) => d < 0)) return undefined;
  const hasFill = fill !== "none";
  const hasStroke = stroke !== "none" && width > 0;
  // An element's opacity fades its fill and stroke together; a canvas would fade them one over the other.
  if (hasFill && hasStroke && unit(opacity) < 1) return undefined;
  return {
    fill: hasFill ? fill : null,
    stroke: hasStroke ? stroke : null,
    strokeWidth: width,
    fillAlpha: unit(opacity) * unit(fo),
    strokeAlpha: unit(opacity) * unit(so),
    cap: cap as CanvasLineCap,
    join: join as CanvasLineJoin,
    dash: dash.reduce((s, d) => s + d, 0) > 0 ? dash : [],
  };
}

function outlineOf(name: string, a: Map<string, string>): Outline | null | undefined {
  const n = (key: string, fallback?: number) => plain(a.get(key), fallback);
  switch (name) {
    case "polygon":
    case "polyline": {
      const points = numberList(a.get("points") ?? "");
      if (!points || points.length % 2 !== 0) return undefined;
      return points.length < 4 ? null : { shape: "poly", points, closed: name === "polygon" };
    }
    case "line": {
      const [x1, y1, x2, y2] = [n("x1", 0), n("y1", 0), n("x2", 0), n("y2", 0)];
      if (x1 === undefined || y1 === undefined || x2 === undefined || y2 === undefined) return undefined;
      return { shape: "poly", points: [x1, y1, x2, y2], closed: false };
    }
    case "circle":
    case "ellipse": {
      const cx = n("cx", 0);
      const cy = n("cy", 0);
      const rx = name === "circle" ? n("r", 0) : n("rx");
      const ry = name === "circle" ? rx : n("ry");
      if (cx === undefined || cy === undefined || rx === undefined || ry === undefined) return undefined;
      return rx > 0 && ry > 0 ? { shape: "ellipse", cx, cy, rx, ry } : null;
    }
    case "rect": {
      const [x, y, w, h] = [n("x", 0), n("y", 0), n("width", 0), n("height", 0)];
      if (x === undefined || y === undefined || w === undefined || h === undefined) return undefined;
      return w > 0 && h > 0 ? { shape: "rect", x, y, w, h } : null;
    }
    case "path": {
      const d = a.get("d") ?? "";
      return d.trim() === "" ? null : { shape: "path", d };
    }
    default:
      return undefined;
  }
}

const NO_GRADIENTS: ReadonlyMap<string, Gradient> = new Map();

/** A self-closed element as a canvas step; null when it draws nothing; undefined when only SVG can draw it. */
export function shapeStep(name: string, attrs: string, gradients = NO_GRADIENTS): ShapeStep | null | undefined {
  const own = SHAPE_ATTRS[name];
  if (!own) return undefined;
  const a = attrsOf(attrs);
  for (const [key, value] of a) {
    if (!own.includes(key) && !PAINT_ATTRS.has(key)) return undefined;
    if (value.includes("url(") && key !== "fill") return undefined;
  }
  const paint = paintOf(a, name !== "line", gradients);
  if (!paint) return undefined;
  const outline = outlineOf(name, a);
  if (outline === undefined) return undefined;
  if (outline === null || (paint.fill === null && paint.stroke === null)) return null;
  // A path's box is not known here, so it cannot be filled with a gradient over its box.
  if (outline.shape === "path" && typeof paint.fill === "object" && paint.fill?.box) return undefined;
  return { kind: "shape", outline, paint };
}

/** The box of an outline in user space; null for a path, whose box is not worked out here. */
export function outlineBox(o: Outline): { x0: number; y0: number; x1: number; y1: number } | null {
  switch (o.shape) {
    case "poly": {
      let [x0, y0, x1, y1] = [Infinity, Infinity, -Infinity, -Infinity];
      for (let i = 0; i < o.points.length; i += 2) {
        x0 = Math.min(x0, o.points[i]!);
        x1 = Math.max(x1, o.points[i]!);
        y0 = Math.min(y0, o.points[i + 1]!);
        y1 = Math.max(y1, o.points[i + 1]!);
      }
      return { x0, y0, x1, y1 };
    }
    case "ellipse":
      return { x0: o.cx - o.rx, y0: o.cy - o.ry, x1: o.cx + o.rx, y1: o.cy + o.ry };
    case "rect":
      return { x0: o.x, y0: o.y, x1: o.x + o.w, y1: o.y + o.h };
    case "path":
      return null;
  }
}

/**
 * A group that holds only shapes and at most fades them, as one step; the
 * shapes themselves when it does not fade them; undefined when only SVG can
 * draw it.
 */
function groupStep(attrs: string, inner: string, gradients: ReadonlyMap<string, Gradient>): DrawStep[] | undefined {
  const a = attrsOf(attrs);
  if ([...a.keys()].some((k) => k !== "opacity")) return undefined;
  const alpha = plain(a.get("opacity"), 1);
  if (alpha === undefined) return undefined;
  const steps: ShapeStep[] = [];
  const tag = new RegExp(TAG.source, "g");
  let last = 0;
  for (let m = tag.exec(inner); m; m = tag.exec(inner)) {
    if (inner.slice(last, m.index).trim() !== "" || m[1] || !m[4]) return undefined;
    last = m.index + m[0].length;
    const step = shapeStep(m[2]!, m[3]!, gradients);
    if (step === undefined) return undefined;
    if (step !== null) steps.push(step);
  }
  if (inner.slice(last).trim() !== "") return undefined;
  if (unit(alpha) >= 1) return steps;
  if (unit(alpha) <= 0 || steps.length === 0) return [];
  let [x0, y0, x1, y1] = [Infinity, Infinity, -Infinity, -Infinity];
  for (const st of steps) {
    const b = outlineBox(st.outline);
    if (!b) return undefined;
    // Room for the stroke, its mitred corners included.
    const pad = st.paint.stroke === null ? 0 : 2 * st.paint.strokeWidth;
    x0 = Math.min(x0, b.x0 - pad);
    y0 = Math.min(y0, b.y0 - pad);
    x1 = Math.max(x1, b.x1 + pad);
    y1 = Math.max(y1, b.y1 + pad);
  }
  return [{ kind: "group", alpha: unit(alpha), steps, box: { x0, y0, x1, y1 } }];
}

function brightness(colour: string): number | undefined {
  const c = colour.trim().toLowerCase();
  const hex = /^#([0-9a-f]{3}|[0-9a-f]{6})$/.exec(c)?.[1];
  if (!hex) return c === "white" ? 1 : c === "black" ? 0 : undefined;
  const full = hex.length === 3 ? [...hex].map((d) => d + d).join("") : hex;
  const [r, g, b] = [0, 2, 4].map((i) => parseInt(full.slice(i, i + 2), 16) / 255);
  return 0.2125 * r! + 0.7154 * g! + 0.0721 * b!;
}

/** The fade the composer writes: a mask of one rectangle filled with a radial gradient. */
function edgeFadeOf(defs: string, maskId: string): EdgeFade | undefined {
  const mask = new RegExp(`<mask id="${maskId}"[^>]*>\\s*<rect[^>]*fill="url\\(#([\\w-]+)\\)"[^>]*/>\\s*</mask>`).exec(defs);
  if (!mask) return undefined;
  const grad = new RegExp(`<radialGradient id="${mask[1]}"([^>]*)>([\\s\\S]*?)</radialGradient>`).exec(defs);
  if (!grad) return undefined;
  const a = attrsOf(grad[1]!);
  if (a.get("gradientUnits") !== "userSpaceOnUse") return undefined;
  const cx = plain(a.get("cx"));
  const cy = plain(a.get("cy"));
  const r = plain(a.get("r"));
  if (cx === undefined || cy === undefined || r === undefined || !(r > 0)) return undefined;
  let squash = 1;
  const t = a.get("gradientTransform");
  if (t !== undefined) {
    const m = new RegExp(`^translate\\((${NUM}) (${NUM})\\) scale\\(1 (${NUM})\\) translate\\((${NUM}) (${NUM})\\)$`).exec(t);
    if (!m || Number(m[1]) !== cx || Number(m[2]) !== cy || Number(m[4]) !== -cx || Number(m[5]) !== -cy) return undefined;
    squash = Number(m[3]);
  }
  const stops: EdgeFade["stops"] = [];
  for (const s of grad[2]!.matchAll(/<stop([^>]*)\/>/g)) {
    const sa = attrsOf(s[1]!);
    const offset = plain(sa.get("offset"));
    const keep = brightness(sa.get("stop-color") ?? "black");
    if (offset === undefined || keep === undefined || sa.size !== 2) return undefined;
    stops.push({ offset: unit(offset), keep });
  }
  return stops.length > 0 ? { cx, cy, r, squash, stops } : undefined;
}

/** How many shapes drawn on the canvas make up for one SVG step. */
export const SHAPES_PER_IMAGE = 100;

const ROOT = /^<svg((?:\s[a-zA-Z][\w:-]*="[^"]*")*)>/;

/**
 * The drawing steps of a composed picture, or null when its text is not of
 * the composer's form, or (when `weigh`) when drawing the SVG whole is the
 * quicker: then it is drawn as one image.
 */
export function svgDrawList(svg: string, weigh = true): DrawList | null {
  const root = ROOT.exec(svg);
  if (!root || !svg.endsWith("</g></svg>")) return null;
  const ra = attrsOf(root[1]!);
  const width = plain(ra.get("width"));
  const height = plain(ra.get("height"));
  if (width === undefined || height === undefined || ra.get("viewBox") !== `0 0 ${ra.get("width")} ${ra.get("height")}`) return null;
  let at = root[0].length;
  let defs = "";
  if (svg.startsWith("<defs>", at)) {
    const end = svg.indexOf("</defs>", at);
    if (end < 0) return null;
    defs = svg.slice(at, end + 7);
    at = end + 7;
  }
  let fade: EdgeFade | null = null;
  let open: string;
  if (svg.startsWith('<g mask="url(#wfFade)">', at)) {
    const f = edgeFadeOf(defs, "wfFade");
    if (!f) return null;
    fade = f;
    open = '<g mask="url(#wfFade)">';
  } else if (svg.startsWith("<g>", at)) open = "<g>";
  else return null;
  const body = svg.slice(at + open.length, svg.length - "</g></svg>".length);

  // Every definition in the picture goes with each SVG step, so what one step refers to is there.
  const shared = [...body.matchAll(DEFINITIONS)].map((m) => (m[1] === "defs" ? m[0].slice(6, -7) : m[0])).join("");
  const head = `<svg${root[1]}>${shared === "" ? "" : `<defs>${shared}</defs>`}`;
  const gradients = plainGradients(defs + shared);
  const steps: DrawStep[] = [];
  let pending = "";
  const flush = () => {
    if (pending !== "") steps.push({ kind: "svg", text: `${head}${pending}</svg>` });
    pending = "";
  };

  let depth = 0;
  let start = 0;
  let top = "";
  TAG.lastIndex = 0;
  let last = 0;
  for (let m = TAG.exec(body); m; m = TAG.exec(body)) {
    const [text, closing, name, attrs, selfClosed] = m as unknown as [string, string, string, string, string];
    const between = body.slice(last, m.index);
    // Loose text beside the shapes, or a tag this reading missed: not the composer's form.
    if (between.includes("<") || (depth === 0 && between.trim() !== "")) return null;
    last = m.index + text.length;
    if (closing) {
      depth--;
      if (depth < 0) return null;
      // Definitions draw nothing themselves: every SVG step carries them.
      if (depth !== 0 || DEFINING.has(top)) continue;
      const whole = body.slice(start, last);
      const open = whole.indexOf(">") + 1;
      const group = top === "g" ? groupStep(whole.slice(2, open - 1), whole.slice(open, whole.length - 4), gradients) : undefined;
      if (group === undefined) pending += whole;
      else if (group.length > 0) {
        flush();
        steps.push(...group);
      }
      continue;
    }
    if (depth > 0) {
      if (!selfClosed) depth++;
      continue;
    }
    if (selfClosed) {
      if (DEFINING.has(name)) continue;
      const step = shapeStep(name, attrs, gradients);
      if (step === undefined) pending += text;
      else if (step !== null) {
        flush();
        steps.push(step);
      }
      continue;
    }
    start = m.index;
    top = name;
    depth = 1;
  }
  if (depth !== 0 || body.slice(last).trim() !== "") return null;
  flush();
  // Each SVG step is an image to load and lay over the whole canvas: with many
  // of them and few shapes, drawing the SVG whole is quicker.
  const images = steps.filter((st) => st.kind === "svg").length;
  if (weigh && images > 0 && steps.length - images < SHAPES_PER_IMAGE * images) return null;
  return { width, height, steps, fade };
}
