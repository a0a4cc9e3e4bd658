// The plain gradients of a picture's definitions, read so a canvas can fill
// with them: linear and radial, over the shape's box or in user space, with
// stops of flat colours. Anything fancier (transforms, references to other
// gradients, repeats) is left to SVG.

export interface Gradient {
  type: "linear" | "radial";
  /** True when the coordinates are fractions of the filled shape's box. */
  box: boolean;
  /** Linear: x1, y1, x2, y2; radial: cx, cy, r, fx, fy. */
  at: number[];
  /** Offsets rising from 0 to 1, with CSS colours. */
  stops: { offset: number; colour: string }[];
}

const ATTR = /\s([a-zA-Z][\w:-]*)="([^"]*)"/g;
const NUMBER = /^[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?(%?)$/;
const GRADIENT = /<(linear|radial)Gradient((?:\s[a-zA-Z][\w:-]*="[^"]*")*)\s*(?:\/>|>([\s\S]*?)<\/\1Gradient>)/g;
const STOP = /<stop((?:\s[a-zA-Z][\w:-]*="[^"]*")*)\s*\/>/g;

const ALLOWED: Record<Gradient["type"], ReadonlySet<string>> = {
  linear: new Set(["id", "gradientUnits", "x1", "y1", "x2", "y2"]),
  radial: new Set(["id", "gradientUnits", "cx", "cy", "r", "fx", "fy"]),
};

function attrsOf(text: string): Map<string, string> {
  const out = new Map<string, string>();
  for (const m of text.matchAll(ATTR)) out.set(m[1]!, m[2]!);
  return out;
}

/** A number, or a percentage as a fraction. */
function amount(text: string | undefined, fallback: number): number | undefined {
  if (text === undefined) return fallback;
  const m = NUMBER.exec(text.trim());
  if (!m) return undefined;
  const n = parseFloat(text);
  return m[1] ? n / 100 : n;
}

/** A colour as its channels 0–255 and alpha 0–1; only the forms the painters write. */
export function colourChannels(text: string): [number, number, number, number] | undefined {
  const c = text.trim().toLowerCase();
  if (c === "white") return [255, 255, 255, 1];
  if (c === "black") return [0, 0, 0, 1];
  const hex = /^#([0-9a-f]{3}|[0-9a-f]{6})$/.exec(c)?.[1];
  if (hex) {
    const full = hex.length === 3 ? [...hex].map((d) => d + d).join("") : hex;
    return [parseInt(full.slice(0, 2), 16), parseInt(full.slice(2, 4), 16), parseInt(full.slice(4, 6), 16), 1];
  }
  const rgb = /^rgba?\(\s*([\d.]+)\s*,\s*([\d.]+)\s*,\s*([\d.]+)\s*(?:,\s*([\d.]+)\s*)?\)$/.exec(c);
  if (!rgb) return undefined;
  const ch = (v: string) => Math.min(255, Math.max(0, Math.round(Number(v))));
  return [ch(rgb[1]!), ch(rgb[2]!), ch(rgb[3]!), rgb[4] === undefined ? 1 : Math.min(1, Math.max(0, Number(rgb[4])))];
}

function gradientOf(type: Gradient["type"], attrs: string, body: string): Gradient | undefined {
  const a = attrsOf(attrs);
  for (const key of a.keys()) if (!ALLOWED[type].has(key)) return undefined;
  const units = a.get("gradientUnits") ?? "objectBoundingBox";
  if (units !== "objectBoundingBox" && units !== "userSpaceOnUse") return undefined;
  const box = units === "objectBoundingBox";
  // Percentages in user space are of the viewport; only the box's are read here.
  if (!box && [...a.values()].some((v) => v.trim().endsWith("%"))) return undefined;
  let at: (number | undefined)[];
  if (type === "linear") at = [amount(a.get("x1"), 0), amount(a.get("y1"), 0), amount(a.get("x2"), 1), amount(a.get("y2"), 0)];
  else {
    const cx = amount(a.get("cx"), 0.5);
    const cy = amount(a.get("cy"), 0.5);
    at = [cx, cy, amount(a.get("r"), 0.5), amount(a.get("fx"), cx ?? 0), amount(a.get("fy"), cy ?? 0)];
  }
  if (at.some((n) => n === undefined || !Number.isFinite(n))) return undefined;
  const nums = at as number[];
  // A focus outside its circle is drawn differently by a canvas.
  const [fdx, fdy] = [nums[3]! - nums[0]!, nums[4]! - nums[1]!];
  if (type === "radial" && (nums[2]! < 0 || Math.sqrt(fdx * fdx + fdy * fdy) >= nums[2]!)) return undefined;
  const stops: Gradient["stops"] = [];
  let last = 0;
  for (const s of (body ?? "").matchAll(STOP)) {
    const sa = attrsOf(s[1]!);
    for (const key of sa.keys()) if (key !== "offset" && key !== "stop-color" && key !== "stop-opacity") return undefined;
    const offset = amount(sa.get("offset"), 0);
    const ch = colourChannels(sa.get("stop-color") ?? "black");
    const opacity = amount(sa.get("stop-opacity"), 1);
    if (offset === undefined || !ch || opacity === undefined) return undefined;
    last = Math.max(last, Math.min(1, Math.max(0, offset)));
    const alpha = ch[3] * Math.min(1, Math.max(0, opacity));
    stops.push({ offset: last, colour: `rgba(${ch[0]},${ch[1]},${ch[2]},${alpha})` });
  }
  if ((body ?? "").replace(STOP, "").trim() !== "") return undefined;
  return { type, box, at: nums, stops };
}

/** The gradients of some definitions by id; a gradient that cannot be read plainly is left out. */
export function plainGradients(defs: string): Map<string, Gradient> {
  const out = new Map<string, Gradient>();
  // The first definition of an id is the one SVG uses.
  const seen = new Set<string>();
  for (const m of defs.matchAll(GRADIENT)) {
    const id = attrsOf(m[2]!).get("id");
    if (id === undefined || seen.has(id)) continue;
    seen.add(id);
    const g = gradientOf(m[1] as Gradient["type"], m[2]!, m[3] ?? "");
    if (g) out.set(id, g);
  }
  return out;
}
