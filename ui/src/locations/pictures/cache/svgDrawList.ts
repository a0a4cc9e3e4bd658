// A composed picture's SVG as a list of drawing steps for a 2D canvas. The
// web view draws thousands of small SVG elements slowly (each is styled and
// laid out on its own), while a canvas fills the same shapes many times
// faster and can be drawn a slice at a time. The plain shapes (polygons,
// lines, circles, ellipses, rectangles and paths with flat colours) become
// canvas steps; anything else (groups, gradients, masks, filters, text)
// stays SVG, drawn as an image in its place. The picture's own edge fade is
// read off its mask so it can be laid over the finished canvas.

export interface Paint {
  /** A CSS colour, or null for none. */
  fill: string | null;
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

export type DrawStep = { kind: "shape"; outline: Outline; paint: Paint } | { kind: "svg"; text: string };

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

function paintOf(a: Map<string, string>, area: boolean): Paint | undefined {
  const fill = area ? (a.get("fill") ?? "black") : "none";
  const stroke = a.get("stroke") ?? "none";
  if (!COLOUR.test(fill) || !COLOUR.test(stroke) || /^currentcolor$/i.test(fill) || /^currentcolor$/i.test(stroke)) return undefined;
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

/** A self-closed element as a canvas step; null when it draws nothing; undefined when only SVG can draw it. */
export function shapeStep(name: string, attrs: string): DrawStep | null | undefined {
  const own = SHAPE_ATTRS[name];
  if (!own) return undefined;
  const a = attrsOf(attrs);
  for (const [key, value] of a) {
    if (!own.includes(key) && !PAINT_ATTRS.has(key)) return undefined;
    if (value.includes("url(")) return undefined;
  }
  const paint = paintOf(a, name !== "line");
  if (!paint) return undefined;
  const outline = outlineOf(name, a);
  if (outline === undefined) return undefined;
  if (outline === null || (paint.fill === null && paint.stroke === null)) return null;
  return { kind: "shape", outline, paint };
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

const ROOT = /^<svg((?:\s[a-zA-Z][\w:-]*="[^"]*")*)>/;

/**
 * The drawing steps of a composed picture, or null when its text is not of
 * the composer's form (then the whole SVG is drawn as one image).
 */
export function svgDrawList(svg: string): DrawList | null {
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
      if (depth === 0 && !DEFINING.has(top)) pending += body.slice(start, last);
      continue;
    }
    if (depth > 0) {
      if (!selfClosed) depth++;
      continue;
    }
    if (selfClosed) {
      if (DEFINING.has(name)) continue;
      const step = shapeStep(name, attrs);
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
  return { width, height, steps, fade };
}
