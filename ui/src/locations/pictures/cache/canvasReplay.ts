// Draws a picture's steps onto a canvas a slice at a time, so the window
// keeps drawing its own frames while a large picture is made: after each
// slice of about `sliceMs` the work waits for the next turn of the page.

import type { DrawList, DrawStep, EdgeFade, Outline, Paint } from "./svgDrawList";

export interface ReplayPage {
  /** Loads an SVG text as an image that a canvas can draw. */
  svgImage(svg: string): Promise<CanvasImageSource>;
  /** Resolves on a later turn of the page, after it has had the chance to draw a frame. */
  pause(): Promise<void>;
  now(): number;
}

export const SLICE_MS = 12;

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

function paintShape(ctx: CanvasRenderingContext2D, outline: Outline, p: Paint): void {
  const path = trace(ctx, outline);
  if (p.fill !== null && p.fillAlpha > 0) {
    ctx.globalAlpha = p.fillAlpha;
    ctx.fillStyle = p.fill;
    if (path) ctx.fill(path);
    else ctx.fill();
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

/** Draws every step in order onto a canvas whose user space is the list's, scaled to the canvas. */
export async function replay(list: DrawList, canvas: HTMLCanvasElement, page: ReplayPage, sliceMs = SLICE_MS): Promise<void> {
  const ctx = canvas.getContext("2d");
  if (!ctx) throw new Error("no canvas");
  const sx = canvas.width / list.width;
  const sy = canvas.height / list.height;
  ctx.setTransform(sx, 0, 0, sy, 0, 0);
  ctx.miterLimit = 4;
  let began = page.now();
  const breathe = async () => {
    if (page.now() - began < sliceMs) return;
    await page.pause();
    began = page.now();
  };
  for (let i = 0; i < list.steps.length; i++) {
    const step: DrawStep = list.steps[i]!;
    if (step.kind === "shape") {
      paintShape(ctx, step.outline, step.paint);
      if ((i & 31) === 31) await breathe();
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
}
