// A studio card on a canvas: paper (or a clear ground), an optional photo
// under the paper, the footer rows stacked up from the bottom, and the line
// set as large as it fits the box above them.

import {
  ellipsise,
  fitFontSize,
  stemContext,
  stemTheme,
  wrapLines,
  type Measure,
  type PhotoCrop,
  type StemContext,
  type StemRecord,
  type StudioDesign,
} from "../model";
import { drawBackdrop, drawPaper, type Ctx } from "./paper";
import { canvasFace, chromeFace, type CanvasFace } from "./typefaceFont";

export interface LoadedImage {
  source: CanvasImageSource;
  width: number;
  height: number;
}

export interface CardArt {
  stem: StemRecord;
  design: StudioDesign;
  /** The brand items as they show (defaults filled in). */
  brand: { title: string; author: string; handle: string; mark: string };
  crop: PhotoCrop;
  backdrop: LoadedImage | null;
  portrait: LoadedImage | null;
}

const SEPARATOR = "  ·  ";

const FIT: Record<"quote" | "poster" | "minimal", { min: number; max: number; line: number }> = {
  quote: { min: 0.042, max: 0.17, line: 1 },
  poster: { min: 0.05, max: 0.26, line: 0.94 },
  minimal: { min: 0.032, max: 0.075, line: 1 },
};

function measurer(ctx: Ctx, face: CanvasFace, weight?: number): Measure {
  return (text, size) => {
    ctx.font = face.font(size, weight);
    return ctx.measureText(text).width + face.tracking * size * Math.max(0, text.length - 1);
  };
}

function setSpacing(ctx: Ctx, px: number): void {
  if ("letterSpacing" in ctx) (ctx as Ctx & { letterSpacing: string }).letterSpacing = `${px}px`;
}

function alignedX(align: StudioDesign["align"], left: number, right: number, width: number): number {
  return align === "center" ? (left + right - width) / 2 : align === "right" ? right - width : left;
}

/** The brand items in card order. */
export function brandItems(design: StudioDesign, brand: CardArt["brand"]): string[] {
  const out: string[] = [];
  if (design.show.title && brand.title.trim()) out.push(brand.title.trim().toUpperCase());
  if (design.show.author && brand.author.trim()) out.push(`BY ${brand.author.trim().toUpperCase()}`);
  if (design.show.handle && brand.handle.trim())
    out.push(brand.handle.trim().startsWith("@") ? brand.handle.trim() : `@${brand.handle.trim()}`);
  if (design.show.mark && brand.mark.trim()) out.push(brand.mark.trim().slice(0, 3).toUpperCase());
  return out;
}

/** The details line's items. */
export function detailItems(design: StudioDesign, stem: StemRecord): string[] {
  const out: string[] = [];
  if (design.show.chapter && (stem.chapter || stem.beatTitle)) out.push([stem.chapter, stem.beatTitle].filter(Boolean).join(", "));
  if (design.show.act && stem.act) out.push(stem.act);
  if (design.show.location && stem.location) out.push(stem.location);
  if (design.show.pov && stem.pov) out.push(`Told by ${stem.pov}`);
  return out;
}

function drawRound(ctx: Ctx, img: LoadedImage, cx: number, cy: number, r: number): void {
  ctx.save();
  ctx.beginPath();
  ctx.arc(cx, cy, r, 0, Math.PI * 2);
  ctx.clip();
  const s = Math.max((2 * r) / img.width, (2 * r) / img.height);
  ctx.drawImage(img.source, cx - (img.width * s) / 2, cy - (img.height * s) / 2, img.width * s, img.height * s);
  ctx.restore();
}

/** Draws the card. */
export function drawStemCard(ctx: Ctx, width: number, height: number, art: CardArt): void {
  const { design, stem } = art;
  const u = width / 100;
  const p = 0.09 * width;
  const transparent = design.format === "transparent";
  const theme = stemTheme(stem.color);
  const ink = transparent ? design.transparentInk : theme.ink;
  const soft = transparent ? `${design.transparentInk}b8` : theme.soft;

  ctx.clearRect(0, 0, width, height);
  if (!transparent) {
    if (art.backdrop) {
      ctx.fillStyle = theme.paper;
      ctx.fillRect(0, 0, width, height);
      drawBackdrop(ctx, width, height, art.backdrop, art.crop, design.cloudyEdges ? { seed: stem.id } : null);
      drawPaper(ctx, width, height, theme, 0.0213 * width, undefined, Math.min(0.95, Math.max(0.2, design.backdropDim)));
    } else drawPaper(ctx, width, height, theme, 0.0213 * width);
  }

  const ui = chromeFace();
  const align = design.layout === "context" ? "left" : design.align;
  ctx.textBaseline = "alphabetic";
  let bottom = height - p;
  const row = (text: string, size: number, weight: number, colour: string, lead = 0) => {
    const m = measurer(ctx, ui, weight);
    const t = ellipsise(text, size, width - 2 * p - lead, m);
    ctx.font = ui.font(size, weight);
    setSpacing(ctx, 0);
    ctx.fillStyle = colour;
    const w = m(t, size) + lead;
    const x = alignedX(align, p, width - p, w);
    ctx.fillText(t, x + lead, bottom);
    return x;
  };

  // Brand: in the footer unless it goes to the corners or the sides.
  const brand = brandItems(design, art.brand);
  if (brand.length > 0 && (design.brandStyle === "line" || design.brandStyle === "stack")) {
    const lines = design.brandStyle === "line" ? [brand.join("   ")] : [...brand].reverse();
    for (const line of lines) {
      row(line, 1.9 * u, 600, soft);
      bottom -= 1.9 * u + 1.6 * u;
    }
  } else if (brand.length > 0) drawBrandEdges(ctx, width, height, p, u, brand, design.brandStyle, soft, ui);

  const details = detailItems(design, stem);
  if (details.length > 0) {
    row(details.join(SEPARATOR), 2.2 * u, 450, soft);
    bottom -= 2.2 * u + 1.6 * u;
  }

  if (design.show.speaker && stem.speaker) {
    const portrait = design.show.portrait && art.portrait ? art.portrait : null;
    const mark = portrait ? 9 * u : 1.7 * u;
    const gap = 1.6 * u;
    const size = 2.7 * u;
    const rowHeight = Math.max(mark, size);
    // The name sits on the middle of its mark, the mark on the row's foot.
    const cy = bottom - rowHeight / 2;
    const baseline = bottom;
    bottom = cy + size * 0.36;
    const x = row(stem.speaker.toUpperCase(), size, 650, ink, mark + gap);
    bottom = baseline;
    if (portrait) drawRound(ctx, portrait, x + mark / 2, cy, mark / 2);
    else {
      ctx.fillStyle = stem.speakerColor ?? ink;
      ctx.beginPath();
      ctx.arc(x + mark / 2, cy, mark / 2, 0, Math.PI * 2);
      ctx.fill();
    }
    bottom -= rowHeight + 1.6 * u;
  }

  // The box of the line: from the top padding to the footer and 5u, at least 10u high.
  const top = p;
  const boxBottom = Math.max(top + 10 * u, bottom - 5 * u + 1.6 * u);
  const box = { left: p, right: width - p, top, bottom: boxBottom };
  const context = design.layout === "context" ? cardContext(stem) : null;
  if (context && design.context.style !== "fade") drawMarkedUp(ctx, stem, context, design, box, { ink, theme }, width);
  else if (context) drawInContext(ctx, stem, context, box, ink, width);
  else drawLine(ctx, stem, design, box, ink, width);
}

/** The writing around a stem placed in its beat's prose; null for a stem that is not (it shows on its own). */
export function cardContext(stem: StemRecord): StemContext | null {
  return stem.placement === "text" ? stemContext(stem.prose, stem.id, stem.text) : null;
}

const TOKENS = /\s+|\S+/g;
const nearest = (text: string, count: number, fromEnd: boolean) => {
  const tokens = text.match(TOKENS) ?? [];
  return (fromEnd ? tokens.slice(-count) : tokens.slice(0, count)).join("");
};

type Box = { left: number; right: number; top: number; bottom: number };

/** The stem's line in the middle, the writing before and after it set smaller and fading out towards the edges. */
function drawInContext(ctx: Ctx, stem: StemRecord, context: StemContext, box: Box, ink: string, width: number): void {
  const face = canvasFace(stem.font);
  const m = measurer(ctx, face);
  const w = box.right - box.left;
  const h = box.bottom - box.top;
  const line = context.line.replace(/\s+/g, " ").trim();
  const size = fitFontSize(
    line,
    { width: w, height: 0.42 * h, lineHeight: face.line, min: Math.max(8, 0.06 * width), max: 0.16 * width },
    m,
  );
  const lines = wrapLines(line, size, w, m);
  const step = size * face.line;
  const top = box.top + (h - lines.length * step) / 2;
  const bottom = top + lines.length * step;
  ctx.fillStyle = ink;
  ctx.textBaseline = "alphabetic";
  ctx.font = face.font(size);
  setSpacing(ctx, face.tracking * size);
  lines.forEach((l, i) => ctx.fillText(l, box.left, top + i * step + size * 0.8 + (step - size) / 2));

  const small = Math.min(size, Math.max(4.4 * (width / 100), size / 2));
  const smallStep = small * face.line;
  const fade = (distance: number, room: number) => 0.6 * Math.max(0, 1 - distance / room) ** 1.5;
  const flat = (t: string) => t.replace(/\s+/g, " ").trim();
  ctx.font = face.font(small);
  setSpacing(ctx, face.tracking * small);
  const before = wrapLines(flat(nearest(context.before, 800, true)), small, w, m).filter((l) => l !== "");
  const roomAbove = top - box.top;
  for (let i = 0; i < before.length; i++) {
    const distance = (i + 1) * smallStep;
    if (distance > roomAbove) break;
    ctx.globalAlpha = fade(distance, roomAbove);
    ctx.fillText(before[before.length - 1 - i], box.left, top - i * smallStep - smallStep + small * 0.8 + (smallStep - small) / 2);
  }
  const after = wrapLines(flat(nearest(context.after, 800, false)), small, w, m).filter((l) => l !== "");
  const roomBelow = box.bottom - bottom;
  for (let i = 0; i < after.length; i++) {
    const distance = (i + 1) * smallStep;
    if (distance > roomBelow) break;
    ctx.globalAlpha = fade(distance, roomBelow);
    ctx.fillText(after[i], box.left, bottom + i * smallStep + small * 0.8 + (smallStep - small) / 2);
  }
  ctx.globalAlpha = 1;
  setSpacing(ctx, 0);
}

function drawLine(
  ctx: Ctx,
  stem: StemRecord,
  design: StudioDesign,
  box: { left: number; right: number; top: number; bottom: number },
  ink: string,
  width: number,
): void {
  const face = canvasFace(stem.font);
  const kind = design.layout === "poster" || design.layout === "minimal" ? design.layout : "quote";
  const fit = FIT[kind];
  const raw = stem.text.trim();
  const text = face.caps ? raw.toUpperCase() : raw;
  if (text === "") return;
  const lineHeight = face.line * fit.line;
  const m = measurer(ctx, face);
  const boxWidth = box.right - box.left;
  const size = Math.max(
    8,
    fitFontSize(text, { width: boxWidth, height: box.bottom - box.top, lineHeight, min: fit.min * width, max: fit.max * width }, m),
  );
  const lines = wrapLines(text, size, boxWidth, m);
  const step = size * lineHeight;
  const blockTop = box.top + (box.bottom - box.top - lines.length * step) / 2;
  ctx.font = face.font(size);
  setSpacing(ctx, face.tracking * size);
  ctx.fillStyle = ink;
  ctx.textBaseline = "alphabetic";
  lines.forEach((line, i) => {
    const w = m(line, size);
    const x = alignedX(design.align, box.left, box.right, w);
    const y = blockTop + i * step + size * 0.8 + (step - size) / 2;
    ctx.fillText(line, x, y);
    if (design.quotes && i === 0) ctx.fillText("“", x - m("“", size), y);
    if (design.quotes && i === lines.length - 1) ctx.fillText("”", x + w, y);
  });
  setSpacing(ctx, 0);
}

function drawBrandEdges(
  ctx: Ctx,
  width: number,
  height: number,
  p: number,
  u: number,
  items: string[],
  style: string,
  soft: string,
  ui: CanvasFace,
): void {
  const size = 1.9 * u;
  ctx.font = ui.font(size, 600);
  ctx.fillStyle = soft;
  const inset = p / 2;
  if (style === "corners") {
    const spots: [number, number, CanvasTextAlign][] = [
      [inset, inset + size, "left"],
      [width - inset, inset + size, "right"],
      [width - inset, height - inset, "right"],
      [inset, height - inset, "left"],
    ];
    items.slice(0, 4).forEach((t, i) => {
      const [x, y, a] = spots[i];
      ctx.textAlign = a;
      ctx.fillText(t, x, y);
    });
    ctx.textAlign = "left";
    return;
  }
  // Sides: title and initials up the left edge, author and handle down the right.
  const byKind = { left: [] as string[], right: [] as string[] };
  items.forEach((t) => (t.startsWith("BY ") || t.startsWith("@") ? byKind.right : byKind.left).push(t));
  if (byKind.left.length === 0 || byKind.right.length === 0) {
    const half = Math.ceil(items.length / 2);
    byKind.left = items.slice(0, half);
    byKind.right = items.slice(half);
  }
  ctx.save();
  ctx.translate(inset + size * 0.2, height / 2);
  ctx.rotate(-Math.PI / 2);
  ctx.textAlign = "center";
  ctx.fillText(byKind.left.join(SEPARATOR), 0, 0);
  ctx.restore();
  if (byKind.right.length > 0) {
    ctx.save();
    ctx.translate(width - inset - size * 0.2, height / 2);
    ctx.rotate(Math.PI / 2);
    ctx.textAlign = "center";
    ctx.fillText(byKind.right.join(SEPARATOR), 0, 0);
    ctx.restore();
  }
}

interface Placed {
  word: string;
  x: number;
  w: number;
  stem: boolean;
}

/** The words laid out in lines at a size, each knowing whether it is one of the stem's. */
function flowWords(words: readonly { word: string; stem: boolean }[], size: number, width: number, m: Measure): Placed[][] {
  const lines: Placed[][] = [[]];
  const space = m(" ", size);
  let x = 0;
  for (const { word, stem } of words) {
    const w = m(word, size);
    if (x > 0 && x + w > width) {
      lines.push([]);
      x = 0;
    }
    lines[lines.length - 1].push({ word, x, w, stem });
    x += w + space;
  }
  return lines;
}

/** The stem's words shown among the writing around them: in a band ("highlight"), or with every other word blacked out. */
function drawMarkedUp(
  ctx: Ctx,
  stem: StemRecord,
  context: StemContext,
  design: StudioDesign,
  box: Box,
  colours: { ink: string; theme: ReturnType<typeof stemTheme> },
  width: number,
): void {
  const face = canvasFace(stem.font);
  const m = measurer(ctx, face);
  const split = (t: string) => t.split(/\s+/).filter((w) => w !== "");
  const words = [
    ...split(context.before)
      .slice(-600)
      .map((word) => ({ word, stem: false })),
    ...split(context.line).map((word) => ({ word, stem: true })),
    ...split(context.after)
      .slice(0, 600)
      .map((word) => ({ word, stem: false })),
  ];
  const w = box.right - box.left;
  const h = box.bottom - box.top;
  let size = 5.6 * (width / 100);
  let lines = flowWords(words, size, w, m);
  const stemRows = () => {
    const rows = lines.flatMap((l, i) => (l.some((p) => p.stem) ? [i] : []));
    return { first: rows[0] ?? 0, last: rows[rows.length - 1] ?? 0 };
  };
  for (let i = 0; i < 6; i++) {
    const { first, last } = stemRows();
    if ((last - first + 1) * size * face.line <= 0.6 * h) break;
    size *= 0.85;
    lines = flowWords(words, size, w, m);
  }
  const step = size * face.line;
  const { first, last } = stemRows();
  const around = design.context.lines;
  const from = Math.max(0, first - around);
  const to = Math.min(lines.length - 1, last + around);
  const fits = Math.max(1, Math.floor(h / step));
  const shown = lines.slice(from, Math.min(to + 1, from + fits));
  const top = box.top + (h - shown.length * step) / 2;
  const dark = colours.theme.ink === "#ffffff" || colours.theme.id === "blueprint";
  const band = dark && colours.theme.strip ? `${colours.theme.strip}52` : dark ? `${colours.ink}33` : "#fde04799";
  ctx.font = face.font(size);
  setSpacing(ctx, face.tracking * size);
  ctx.textBaseline = "alphabetic";
  shown.forEach((line, i) => {
    const y = top + i * step;
    const baseline = y + size * 0.8 + (step - size) / 2;
    for (const p of line) {
      const x = box.left + p.x;
      if (p.stem) {
        if (design.context.style === "highlight") {
          ctx.fillStyle = band;
          ctx.fillRect(x - size * 0.12, y + step * 0.08, p.w + size * 0.24, step * 0.86);
        }
        ctx.globalAlpha = 1;
        ctx.fillStyle = colours.ink;
        ctx.fillText(p.word, x, baseline);
      } else if (design.context.style === "blackout") {
        ctx.globalAlpha = 0.9;
        ctx.fillStyle = colours.ink;
        ctx.fillRect(x, y + step * 0.14, p.w, step * 0.74);
      } else {
        ctx.globalAlpha = 0.6;
        ctx.fillStyle = colours.ink;
        ctx.fillText(p.word, x, baseline);
      }
      ctx.globalAlpha = 1;
    }
  });
  setSpacing(ctx, 0);
}
