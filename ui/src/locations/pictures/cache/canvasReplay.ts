// Draws a picture's steps onto a canvas a slice at a time, so the window
// keeps drawing its own frames while a large picture is made: after each
// slice of about `sliceMs` the work waits until the page has drawn a frame.

import { outlineBox, type DrawList, type EdgeFade, type GroupStep, type Outline, type Paint } from "./svgDrawList";
import type { Gradient } from "./svgGradients";

export interface ReplayPage {
  /** Loads an SVG text as an image that a canvas can draw. */
  svgImage(svg: string): Promise<CanvasImageSource>;
  makeCanvas(width: number, height: number): HTMLCanvasElement;
  /** Resolves on a later turn of the page, after it has had the chance to draw a frame. */
  pause(): Promise<void>;
  now(): number;
}

/**
 * How a drawing's canvas is asked for: in memory rather than on the graphics card. Its pixels are
 * read back (in bands, and after every slice), and each read of a card's canvas waits for the card,
 * which may be drawing the window too or emulated in software: hundreds of milliseconds in a frame.
 */
export const DRAWING_CANVAS: CanvasRenderingContext2DSettings = { willReadFrequently: true };

/**
 * Short enough that a frame with a slice in it stays under 50 ms while the map draws its own frames
 * too; long enough that a picture takes few frames (8 ms cost a tenth more time a picture).
 */
export const SLICE_MS = 12;
/** Steps between looks at the clock. */
const CHECK_EVERY = 64;

/** A pause that waits for a frame only once `sliceMs` of work has gone by since the last one. */
export function slicedPause(page: Pick<ReplayPage, "pause" | "now">, sliceMs = SLICE_MS): () => Promise<void> {
  let began = page.now();
  return async () => {
    if (page.now() - began < sliceMs) return;
    await page.pause();
    began = page.now();
  };
}

function trace(ctx: CanvasRenderingContext2D, o: Outline): Path2D | null {
  ctx.beginPath();
  switch (o.shape) {
    case "poly": {
      const p = o.points;
      ctx.moveTo(p[0]!, p[1]!);
      for (let i = 2; i < p.length; i += 2) ctx.lineTo(p[i]!, p[i + 1]!);
      if (o.closed) ctx.closePath();
      return null;
    }
    case "ellipse":
      ctx.ellipse(o.cx, o.cy, o.rx, o.ry, 0, 0, 2 * Math.PI);
      ctx.closePath();
      return null;
    case "rect":
      ctx.rect(o.x, o.y, o.w, o.h);
      return null;
    case "path":
      return new Path2D(o.d);
  }
}

/** Fills the traced outline with a gradient, laid over the outline's box when it says so. */
function fillGradient(ctx: CanvasRenderingContext2D, outline: Outline, g: Gradient, path: Path2D | null): void {
  if (g.stops.length === 0) return;
  ctx.save();
  if (g.box) {
    const b = outlineBox(outline);
    // SVG draws nothing with a box gradient on a shape without width or height.
    if (!b || !(b.x1 > b.x0 && b.y1 > b.y0)) {
      ctx.restore();
      return;
    }
    ctx.transform(b.x1 - b.x0, 0, 0, b.y1 - b.y0, b.x0, b.y0);
  }
  const [a, b, c, d, e] = g.at as [number, number, number, number, number];
  const grad = g.type === "linear" ? ctx.createLinearGradient(a, b, c, d) : ctx.createRadialGradient(d, e, 0, a, b, c);
  for (const s of g.stops) grad.addColorStop(s.offset, s.colour);
  ctx.fillStyle = grad;
  // The outline was traced before the box's transform, so it stays where it is; only the gradient follows the box.
  if (path) ctx.fill(path);
  else ctx.fill();
  ctx.restore();
}

function paintShape(ctx: CanvasRenderingContext2D, outline: Outline, p: Paint): void {
  const path = trace(ctx, outline);
  if (p.fill !== null && p.fillAlpha > 0) {
    ctx.globalAlpha = p.fillAlpha;
    if (typeof p.fill === "string") {
      ctx.fillStyle = p.fill;
      if (path) ctx.fill(path);
      else ctx.fill();
    } else fillGradient(ctx, outline, p.fill, path);
  }
  if (p.stroke !== null && p.strokeAlpha > 0) {
    ctx.globalAlpha = p.strokeAlpha;
    ctx.strokeStyle = p.stroke;
    ctx.lineWidth = p.strokeWidth;
    ctx.lineCap = p.cap;
    ctx.lineJoin = p.join;
    ctx.setLineDash(p.dash);
    if (path) ctx.stroke(path);
    else ctx.stroke();
  }
}

/** Keeps only what the fade keeps: the picture's alpha times the fade's brightness there. */
export function applyFade(ctx: CanvasRenderingContext2D, fade: EdgeFade, width: number, height: number): void {
  ctx.save();
  ctx.globalAlpha = 1;
  ctx.globalCompositeOperation = "destination-in";
  ctx.translate(fade.cx, fade.cy);
  ctx.scale(1, fade.squash);
  ctx.translate(-fade.cx, -fade.cy);
  const g = ctx.createRadialGradient(fade.cx, fade.cy, 0, fade.cx, fade.cy, fade.r);
  for (const s of fade.stops) g.addColorStop(s.offset, `rgba(0,0,0,${s.keep})`);
  ctx.fillStyle = g;
  // The whole picture in the gradient's squashed space, wherever the squash puts it.
  const top = fade.cy - fade.cy / fade.squash;
  ctx.fillRect(0, Math.min(0, top), width, Math.max(height, (height - fade.cy) / fade.squash + fade.cy) - Math.min(0, top));
  ctx.restore();
}

/** A group faded as one: its shapes drawn on a spare canvas over the group's box, then laid on at the group's opacity. */
function paintGroup(ctx: CanvasRenderingContext2D, group: GroupStep, sx: number, sy: number, spare: () => CanvasRenderingContext2D): void {
  const x0 = Math.max(0, Math.floor(group.box.x0 * sx) - 1);
  const y0 = Math.max(0, Math.floor(group.box.y0 * sy) - 1);
  const x1 = Math.min(ctx.canvas.width, Math.ceil(group.box.x1 * sx) + 1);
  const y1 = Math.min(ctx.canvas.height, Math.ceil(group.box.y1 * sy) + 1);
  if (!(x1 > x0 && y1 > y0)) return;
  const layer = spare();
  if (layer.canvas.width < x1 - x0 || layer.canvas.height < y1 - y0) {
    layer.canvas.width = Math.max(layer.canvas.width, x1 - x0);
    layer.canvas.height = Math.max(layer.canvas.height, y1 - y0);
  }
  layer.setTransform(1, 0, 0, 1, 0, 0);
  layer.globalAlpha = 1;
  layer.clearRect(0, 0, x1 - x0, y1 - y0);
  // Whole-pixel offsets, so the shapes fall on the same pixels as on the picture itself.
  layer.setTransform(sx, 0, 0, sy, -x0, -y0);
  layer.miterLimit = 4;
  for (const st of group.steps) paintShape(layer, st.outline, st.paint);
  ctx.save();
  ctx.setTransform(1, 0, 0, 1, 0, 0);
  ctx.globalAlpha = group.alpha;
  ctx.drawImage(layer.canvas, 0, 0, x1 - x0, y1 - y0, x0, y0, x1 - x0, y1 - y0);
  ctx.restore();
}

/** Draws every step in order onto a canvas whose user space is the list's, scaled to the canvas. */
export async function replay(list: DrawList, canvas: HTMLCanvasElement, page: ReplayPage, sliceMs = SLICE_MS): Promise<void> {
  const ctx = canvas.getContext("2d", DRAWING_CANVAS);
  if (!ctx) throw new Error("no canvas");
  const sx = canvas.width / list.width;
  const sy = canvas.height / list.height;
  ctx.setTransform(sx, 0, 0, sy, 0, 0);
  ctx.miterLimit = 4;
  let layer: CanvasRenderingContext2D | null = null;
  const spare = () => {
    layer ??= page.makeCanvas(1, 1).getContext("2d", DRAWING_CANVAS);
    if (!layer) throw new Error("no canvas");
    return layer;
  };
  const slice = slicedPause(page, sliceMs);
  const breathe = async () => {
    // The canvas keeps what it is told and draws it when it must: reading a
    // pixel makes it draw now, so the time is that of the drawing itself and
    // none of it is left for the step after the last slice.
    ctx.getImageData(0, 0, 1, 1);
    await slice();
  };
  for (let i = 0; i < list.steps.length; i++) {
    const step = list.steps[i]!;
    if (step.kind === "shape" || step.kind === "group") {
      if (step.kind === "shape") paintShape(ctx, step.outline, step.paint);
      else paintGroup(ctx, step, sx, sy, spare);
      if (i % CHECK_EVERY === CHECK_EVERY - 1) await breathe();
      continue;
    }
    const image = await page.svgImage(step.text);
    ctx.save();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.drawImage(image, 0, 0, canvas.width, canvas.height);
    ctx.restore();
    await breathe();
  }
  ctx.globalAlpha = 1;
  if (list.fade) applyFade(ctx, list.fade, list.width, list.height);
  if (layer) {
    (layer as CanvasRenderingContext2D).canvas.width = 0;
    (layer as CanvasRenderingContext2D).canvas.height = 0;
  }
}
